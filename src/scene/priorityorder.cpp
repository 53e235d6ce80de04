#include "scene/priorityorder.h"

#include <limits>

namespace nuvo {

// In buckets, of two layers together; 0 if both are empty.
int priorityorder::averagedepth(int first, int second) const {
    const int count = prioritycounts[first] + prioritycounts[second];
    return count > 0 ? (prioritydepthsums[first] + prioritydepthsums[second]) / count : 0;
}

// Floating entries farther than this are drawn before the layer.
int priorityorder::floatinglimit(int layer) const {
    switch (layer) {
    case 0: return averagedepth(1, 2);
    case 3: return averagedepth(3, 4);
    case 5: return averagedepth(6, 8);
    default: return std::numeric_limits<int>::max();
    }
}

void priorityorder::interleave(std::span<drawentry> entries) const {
    // The last two lists are one queue: all of priority 10, and only then priority 11.
    const drawentry* list = prioritylists.data();
    const drawentry* const queueend = list + entries.size();
    const drawentry* queue = queueend - prioritycounts[layers] - prioritycounts[layers + 1];
    drawentry* out = entries.data();
    for (int layer = 0; layer < layers; ++layer) {
        for (const int limit = floatinglimit(layer); queue != queueend && queue->bucket > limit;) {
            *out++ = *queue++;
        }
        out = std::copy_n(list, prioritycounts[layer], out);
        list += prioritycounts[layer];
    }
    std::copy(queue, queueend, out);
}

} // namespace nuvo

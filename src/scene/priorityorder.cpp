#include "scene/priorityorder.h"

#include <limits>

namespace nuvo {

priorityorder::priorityorder(int capacity) {
    for (SIA<drawentry>& list : prioritylists) {
        list = SIA<drawentry>(capacity);
    }
}

std::span<const drawentry> priorityorder::list(int priority) const {
    return prioritylists[priority].span().first(prioritycounts[priority]);
}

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

void priorityorder::interleave(drawentry* out) {
    // One queue: all of priority 10, and only then priority 11.
    drawentry* queue = prioritylists[layers].data();
    drawentry* const queueend =
        std::ranges::copy(list(layers + 1), queue + list(layers).size()).out;
    for (int layer = 0; layer < layers; ++layer) {
        for (const int limit = floatinglimit(layer); queue != queueend && queue->bucket > limit;) {
            *out++ = *queue++;
        }
        out = std::ranges::copy(list(layer), out).out;
    }
    std::copy(queue, queueend, out);
}

} // namespace nuvo

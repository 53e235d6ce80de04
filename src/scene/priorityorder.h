// The order of a model whose faces have priorities. Priorities 0 to 9 are layers, drawn one after
// the other. Those of 10 and 11 float: they go between the layers, according to their depth.
#pragma once

#include "scene/depthbuckets.h"

#include <algorithm>

namespace nuvo {

class priorityorder {
public:
    explicit priorityorder(int capacity);

    // Rearranges entries that run from far to near. A priority is limited to 0..11.
    template <class function>
    void arrange(std::span<drawentry> entries, function priorityof) {
        prioritycounts = {};
        prioritydepthsums = {};
        for (const drawentry entry : entries) {
            const int priority = std::clamp<int>(priorityof(entry.index), 0, priorities - 1);
            prioritylists[priority][prioritycounts[priority]++] = entry;
            prioritydepthsums[priority] += entry.bucket;
        }
        interleave(entries.data());
    }

private:
    static constexpr int layers = 10;
    static constexpr int priorities = 12;

    std::span<const drawentry> list(int priority) const;
    int averagedepth(int first, int second) const;
    int floatinglimit(int layer) const;
    void interleave(drawentry* out);

    std::array<SIA<drawentry>, priorities> prioritylists;
    std::array<int, priorities> prioritycounts{};
    std::array<int, priorities> prioritydepthsums{};
};

} // namespace nuvo

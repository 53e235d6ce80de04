// The order of a model whose faces have priorities. Priorities 0 to 9 are layers, drawn one after
// the other. Those of 10 and 11 float: they go between the layers, according to their depth.
#pragma once

#include "scene/depthbuckets.h"

#include <algorithm>
#include <numeric>

namespace nuvo {

class priorityorder {
public:
    explicit priorityorder(int capacity) : prioritylists(capacity) {}

    // Rearranges entries that run from far to near. A priority is limited to 0..11.
    template <class function>
    void arrange(std::span<drawentry> entries, function priorityof) {
        const auto listof = [&](drawentry entry) {
            return std::clamp<int>(priorityof(entry.index), 0, priorities - 1);
        };
        prioritycounts = {};
        prioritydepthsums = {};
        for (const drawentry entry : entries) {
            ++prioritycounts[listof(entry)];
            prioritydepthsums[listof(entry)] += entry.bucket;
        }
        std::array<int, priorities> ends{};
        std::exclusive_scan(prioritycounts.begin(), prioritycounts.end(), ends.begin(), 0);
        for (const drawentry entry : entries) {
            prioritylists[ends[listof(entry)]++] = entry;
        }
        interleave(entries);
    }

private:
    static constexpr int layers = 10;
    static constexpr int priorities = 12;

    int averagedepth(int first, int second) const;
    int floatinglimit(int layer) const;
    void interleave(std::span<drawentry> entries) const;

    SIA<drawentry> prioritylists; // one after the other
    std::array<int, priorities> prioritycounts{};
    std::array<int, priorities> prioritydepthsums{};
};

} // namespace nuvo

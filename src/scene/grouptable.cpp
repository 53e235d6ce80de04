/*
 * Groups elements by label in two passes, one to count and one to place them.
 */
#include "scene/grouptable.h"

#include <array>

namespace nuvo {

// A counting sort by label.
grouptable buildgrouptable(memorymanager& pool, std::span<const groupmember> members) {
    std::array<i32, grouptable::maxgroups> counts{};
    int groupcount = 1;
    int total = 0;
    for (const groupmember& member : members) {
        if (member.label >= 0) {
            checkindex("label", member.label, grouptable::maxgroups);
            ++counts[member.label];
            ++total;
            groupcount = std::max(groupcount, member.label + 1);
        }
    }

    grouptable table{{pool, groupcount}, {pool, total}};
    // This needs entries that begin as zero. Labels 2, 0, 2 give counts 1, 0, 2 and starts 0, 1,
    // 1.
    for (int label = 1; label < groupcount; ++label) {
        table.entries[label].start = table.entries[label - 1].start + counts[label - 1];
    }
    for (const groupmember& member : members) {
        if (member.label >= 0) {
            groupentry& group = table.entries[member.label];
            // The group's count doubles as its write position, and ends as its size.
            table.indices[group.start + group.count++] = member.element;
        }
    }
    return table;
}

} // namespace nuvo

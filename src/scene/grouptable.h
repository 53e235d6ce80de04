#pragma once

#include "util/memorymanager/allocatedmemory.h"

#include <span>

namespace nuvo {

// A vertex, face or billboard, and the group that it belongs to: none if the label is negative.
struct groupmember {
    i32 label;
    u16 element;
};

struct groupentry {
    i32 start, count; // in indices
};

// The elements of each labelled group, for animations to act on. It never changes, so copies share
// it.
struct grouptable {
    static constexpr int maxgroups = 256;

    allocatedmemory<groupentry> entries; // by label
    allocatedmemory<u16> indices;        // group after group

    bool isnull() const { return entries.isnull(); }
    bool has(i32 label) const { return label >= 0 && label < entries.count(); }

    // None for a label that the table does not have.
    std::span<const u16> members(i32 label) const {
        return has(label) ? indices.span().subspan(entries[label].start, entries[label].count)
                          : std::span<const u16>();
    }
};

// Within a group the members keep their order. Refuses a label of maxgroups or more.
grouptable buildgrouptable(memorymanager& pool, std::span<const groupmember> members);

} // namespace nuvo

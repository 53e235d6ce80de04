#pragma once

#include "toolkit/placedspans.h"
#include "util/memorymanager/allocatedmemory.h"

namespace nuvo {

// The peer of Java class g: a shape, one run of columns per row, outside which nothing is drawn.
struct spanclip {
    int valuea; // these two are kept for Java, not used
    int valueb;
    allocatedmemory<i32> starts;
    allocatedmemory<i32> lengths;

    // The shape has as many rows as the shorter array, and none once its pool is emptied.
    placedspans placedat(i64 x, i64 y) const {
        const auto rows = static_cast<std::size_t>(std::min(starts.count(), lengths.count()));
        return {starts.span().first(rows), lengths.span().first(rows), x, y};
    }
};

} // namespace nuvo

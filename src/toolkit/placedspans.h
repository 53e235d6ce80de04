#pragma once

#include "util/rectangle.h"

#include <span>

namespace nuvo {

// Columns begin <= x < end of one row.
struct run {
    int begin, end;

    bool empty() const { return end <= begin; }
    int length() const { return end - begin; }
};

// The runs of a span clip, laid on the target with row 0 at y and column 0 at x.
struct placedspans {
    std::span<const i32> starts, lengths; // equally long
    i64 x, y;

    // The part of the area whose rows have a run.
    rectangle rowswithin(const rectangle& area) const {
        return area.intersect({area.left, saturatetoint(y), area.right,
                               saturatetoint(y + static_cast<i64>(starts.size()))});
    }

    // The run of one of those rows, cut to the columns of the area.
    run runwithin(int row, const rectangle& area) const {
        const auto index = static_cast<std::size_t>(row - y);
        const i64 begin = x + starts[index];
        return {std::max(saturatetoint(begin), area.left),
                std::min(saturatetoint(begin + lengths[index]), area.right)};
    }
};

} // namespace nuvo

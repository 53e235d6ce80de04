// The mapping from the target's pixels back to those of a sprite that lies on a parallelogram.
#pragma once

#include "toolkit/placedspans.h"

namespace nuvo {

// Where the top-left, top-right and bottom-left corners of a sprite's frame go, in target pixels.
struct parallelogram {
    float x0, y0, x1, y1, x2, y2;
};

// Positions in a transformed sprite are 20.12 fixed point.
inline constexpr int affineshift = 12;

// The sprite's column u, or its row v, as a function of the column and row in the box.
struct affinecoordinate {
    i32 first; // at the box's top-left pixel
    i32 percolumn, perrow;
    u32 limit; // the stored pixels are 0 <= coordinate < limit, which is 1 to 2^28

    // The box's columns begin <= i < end; either may lie far outside it.
    struct columns {
        i64 begin, end;
    };

    i32 at(int column, int row) const {
        return wrapadd(first, wrapadd(wrapmultiply(column, percolumn), wrapmultiply(row, perrow)));
    }

    // The columns of a row at which the coordinate lies in the stored pixels.
    columns inside(int row) const {
        const i64 start = at(0, row);
        if (percolumn == 0) {
            return {0, start >= 0 && start < limit ? std::numeric_limits<i32>::max() : 0};
        }
        // Seen from the sprite's other edge, a falling coordinate rises.
        const i64 from = percolumn > 0 ? start : i64{limit} - 1 - start;
        const auto step = static_cast<u32>(percolumn > 0 ? i64{percolumn} : -i64{percolumn});
        const auto stepsto = [&](i64 edge) -> i64 {
            return from < edge ? i64{static_cast<u32>(edge - from - 1) / step} + 1 : 0;
        };
        return {stepsto(0), stepsto(limit)};
    }
};

struct spritetransform {
    int left, top;  // the target pixel that is the box's top-left one
    int drift;      // how far rounding has moved the box to the right; nearly always 0
    rectangle area; // the box, inside the clip and not empty
    affinecoordinate u, v;

    // The part of a run of target row y that shows stored pixels.
    run covered(int y, run within) const {
        const auto byu = u.inside(y - top);
        const auto byv = v.inside(y - top);
        const i64 begin = std::max({left + byu.begin, left + byv.begin, i64{within.begin}});
        const i64 end = std::min({left + byu.end, left + byv.end, i64{within.end}});
        return begin < end ? run{static_cast<int>(begin), static_cast<int>(end)} : run{0, 0};
    }
};

} // namespace nuvo

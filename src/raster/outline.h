// Scan conversion: which rows of the clip window a triangle covers, and which columns of each.
#pragma once

#include "raster/rastercontext.h"
#include "toolkit/rendertarget.h"

#include <utility>

namespace nuvo::raster {

// What decides which vertex is the top, the middle and the bottom one.
enum class vertexorder { byexactrow, byroundedrow };

// A vertex on the pixel grid.
struct corner {
    int row;
    int column;
    int vertex; // its number in the raster context
};

// An edge's 16.16 column as a function of the row. The sums wrap round, but on the edge's own rows
// the result lies between its two ends and so is exact.
struct edge {
    u32 atrowzero;
    u32 slope;

    int column(int row) const {
        return static_cast<i32>(atrowzero + static_cast<u32>(row) * slope) >> fixedshift;
    }
};

struct outline {
    corner top;
    corner middle;
    corner bottom;
    bool middleonleft;

    // 16.16 columns per row, rounded toward zero; up to 33 bits. A level edge counts as one row.
    i64 slopetopmid;
    i64 slopemidbottom;
    i64 slopetopbottom;

    edge straight;            // from top to bottom
    std::array<edge, 2> bent; // through the middle corner: the upper half and the lower
    int firstrow;             // inside the clip window
    int endrow;

    // False, leaving the members undefined, if the triangle covers no row of the window.
    bool scan(const rastercontext& context, vertexorder order, const clipwindow& window);

    // Looking the half up, instead of walking the two in turn, saves a small triangle a branch that
    // could not be predicted.
    int halfof(int row) const { return row >= middle.row ? 1 : 0; }

    // The first column that a row covers and the first that it does not, before clipping.
    std::pair<int, int> columnsof(int row) const {
        const int one = straight.column(row);
        const int other = bent[halfof(row)].column(row);
        const int swap = (other - one) & -int{middleonleft};
        return {one + swap, other - swap};
    }
};

} // namespace nuvo::raster

// Scan conversion: which rows of the clip window a triangle covers, and which columns of each.
#pragma once

#include "raster/rastercontext.h"
#include "toolkit/rendertarget.h"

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
    // The rows above the middle corner, or those from it on.
    struct half {
        edge left;
        edge right; // the first column that is not covered
    };

    corner top;
    corner middle;
    corner bottom;
    bool middleonleft;

    // 16.16 columns per row, rounded toward zero; up to 33 bits. A level edge counts as one row.
    i64 slopetopmid;
    i64 slopemidbottom;
    i64 slopetopbottom;

    std::array<half, 2> halves;
    int firstrow; // inside the clip window
    int endrow;

    // False, leaving the members undefined, if the triangle covers no row of the window.
    bool scan(const rastercontext& context, vertexorder order, const clipwindow& window);

    // 0 for the upper half and 1 for the lower. Looking a half up by this, instead of walking the
    // two in turn, saves a small triangle one branch that cannot be predicted.
    int halfof(int row) const { return row >= middle.row ? 1 : 0; }
};

} // namespace nuvo::raster

// What changes linearly across a triangle. Each starts on the outline's first row.
#pragma once

#include "raster/outline.h"

namespace nuvo::raster {

enum class rounding { towardzero, tonearest };

// Blue, green, red and the fourth channel in 8.8 fixed point, modulo 65536, in both halves of a
// register. A pixel gets the colour that the plane has one column to its right.
struct colourplane {
    words8 colourdx;
    words8 colourdy;
    words8 rowcolour; // at column 0

    colourplane(const rastercontext& context, const outline& shape, rounding gradients);

    words8 at(int column) const { return rowcolour + words8::all(column) * colourdx; }
    void nextrow() { rowcolour = rowcolour + colourdy; }
};

// With w = 1 / depth, it is u * w, v * w and w that are linear on the screen. They are kept for two
// columns at once: (u * w, v * w) and (w, w) in lanes 0 and 1, and the same for the column
// runlength further right in lanes 2 and 3.
struct textureplanes {
    static constexpr int runlength = 8;

    floats4 texdx;
    floats4 texdy;
    floats4 wdx;
    floats4 wdy;
    floats4 rowtex; // at column 0
    floats4 roww;

    textureplanes(const rastercontext& context, const outline& shape);

    void nextrow() {
        rowtex = rowtex + texdy;
        roww = roww + wdy;
    }
};

// How much each vertex counts: 32767 at the vertex, 0 along the opposite edge. The floats have
// vertex i in lane i, the signed words in lanes 2i and 2i + 1.
struct weightplanes {
    words8 weightstep;  // per column
    words8 weightstep2; // per pair of columns
    floats4 upperstep;  // per row down the left edge
    floats4 lowerstep;
    floats4 edgeweights; // on the left edge
    bool hasarea;        // if not, the rest means nothing

    weightplanes(const rastercontext& context, const outline& shape);

    // At a row's first pixel, which is in column 0 if the left edge lies outside the window.
    words8 atfirstpixel(int leftedge) const {
        const words8 weights = repeatlow(saturatetowords(roundtoint(edgeweights)));
        return leftedge >= 0 ? weights : advanced(weights, weightstep, -leftedge);
    }

    void nextrow(int half) {
        edgeweights = edgeweights + select(ints4::all(-half), lowerstep, upperstep);
    }

private:
    static words8 advanced(words8 weights, words8 step, int columns);
};

} // namespace nuvo::raster

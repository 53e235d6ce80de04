// The ground as a small flat map: x runs to the right and z up the screen.
#pragma once

#include "ground/tile.h"

namespace nuvo {

// The tiles from one place up to, but not including, another; they lie inside the map.
struct groundarea {
    gridplace from, to;
    int left, top; // counted from the clip's top-left corner
    int scale;     // pixels a tile, in 256ths
    // A byte for each of the tiles, z running fastest; 0 leaves it out.
    std::span<const u8> marks;
};

void drawgroundarea(renderer& with, const groundmap& map, const groundarea& area);

} // namespace nuvo

#pragma once

#include "ground/tile.h"
#include "util/rectangle.h"

namespace nuvo {

// How many masks cover each cell of a ground map, modulo 256, and the intensity maps that darken
// the tiles accordingly. Cells keep the size that they had when the map was made.
class shadowmap {
public:
    explicit shadowmap(const groundmap& map);

    // Exact inverses. What falls outside the map is dropped.
    void add(const footprintmask& mask, cell at) { stamp(mask, at, 1); }
    void subtract(const footprintmask& mask, cell at) { stamp(mask, at, -1); }

    // Brings the tile's intensity map up to date, if a stamp has touched the tile since.
    void prepareshadow(genericground& tile, gridplace at);

    // From a texel's column or row to that of an intensity map.
    int intensityshift() const;

private:
    static constexpr int border = 1; // cells of 0 all round, so that every cell has neighbours

    void stamp(const footprintmask& mask, cell at, int sign);
    void markdirty(const rectangle& changed);
    void allocshadowslot(genericground& tile);
    int cellindex(int column, int row) const { return (row + border) * width + column + border; }

    const groundmap& map;
    const int detailshift;
    const int cellspertile; // along a side; 0 if a cell is larger than a tile
    const int slotsize;     // the side of an intensity map: a byte per cell, but 1 to one per texel
    const int width;        // with the border; also the distance from one row to the next
    const int depth;
    allocatedmemory<u8> cells;
    allocatedmemory<u8> shadowdirty; // per tile

    // Intensity maps lie side by side in strips, which gives them the pitch that the spans need.
    allocatedmemory<u8> intensitystrip; // the one that has room left, if any
    int stripcursor = 0;
};

} // namespace nuvo

#pragma once

#include "util/memorymanager/allocatedmemory.h"

#include <array>
#include <memory>

namespace nuvo {

// A place on the grid of shadow cells.
struct cell {
    int column; // along x
    int row;    // along z
};

using celltriangle = std::array<cell, 3>;

// The cells that a tile or a model covers from above, and the peer of Java class d.
class footprintmask {
public:
    footprintmask(memorymanager& pool, i64 bytecount) : bytes(pool, bytecount) {}

    int width = 0; // also the distance from one row to the next
    int height = 0;
    int left = 0; // the cell of the first byte, counted from where the mask is stamped
    int top = 0;
    allocatedmemory<u8> bytes; // each 0 or 1; at least width * height

    void clear();
    void fillspan(int row, int start, int end);
};

// The answer to a request for a mask: none, the one offered for reuse, or a new one to own.
struct footprint {
    footprintmask* mask = nullptr;
    std::unique_ptr<footprintmask> created;

    // An empty mask of at least this many bytes: reuse, unless that is null or too small.
    static footprint blank(memorymanager& pool, i64 bytecount, footprintmask* reuse);
};

// Sets the cells of a triangle that faces up, without its last row and its right edge. Coordinates
// are taken as 16 bits, and what lies outside the mask is left out.
void filltriangle(footprintmask& mask, celltriangle corners);

} // namespace nuvo

// A view lights the ground round a point. How much of its light reaches each corner of a tile is
// worked out once, when it is added; its intensity may then change from frame to frame.
#pragma once

#include "ground/groundscratch.h"
#include "util/memorymanager/intrusivelist.h"

namespace nuvo {

class groundmap;

// Which part of a tile a view lights, or a triangle lies in; x and z count from the tile's origin.
enum class tilehalf : u8 {
    none = 0,
    whole = 1,    // of a triangle: it lies across the line
    rightof = 2,  // x >= z
    nearside = 3, // x + z <= antidiagonalsum
    leftof = 4,   // z >= x
    farside = 5,  // x + z >= antidiagonalsum
};

enum class diagonal { main, anti };

// Whatever the tile's size.
inline constexpr float antidiagonalsum = 128;

inline constexpr int fullintensity = 256;

struct groundview : listlink {
    i32 key = 0;
    u16 intensity = 0; // 0 to fullintensity
    pixel colour = 0;
};

// The views that light one tile, in the order of their arrival.
struct alignas(8) groundviewrecord {
    static constexpr int capacity = 4;

    struct entry {
        u8 view; // its place among the map's views
        tilehalf mask;
        // 0 to fullintensity at the tile's origin, then at (0, S), (S, S) and (S, 0).
        std::array<u16, tilecorners> values;
    };

    std::array<entry, capacity> entries;
    u8 count;
    std::array<u8, 23> spare; // not used

    // A full record stays as it is.
    void add(const entry& added);
    void remove(u8 view);

    // A vertex's colour with the light of the views added; x and z count from the tile's origin.
    pixel relight(const groundmap& map, pixel colour, u16 x, u16 z, tilehalf half) const;
};

static_assert(sizeof(groundviewrecord) == 64, "Java counts the same bytes on every platform");

} // namespace nuvo

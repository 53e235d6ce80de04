// A tile keeps its triangles in six groups, by how they are textured. The group decides how many
// texture ids and scale records a triangle has, and so where those of the next one begin.
#pragma once

#include "util/numbers.h"

#include <array>

namespace nuvo {

// In storage order.
enum class trianglegroup {
    threescaled, // a texture and a scale for each corner
    three,       // a texture for each corner, once across the tile
    onescaled,   // one texture at one scale
    one,         // one texture, once across the tile
    untextured,
    hidden, // seen only in the top view
};

inline constexpr int groupcount = 6;
using trianglecounts = std::array<u8, groupcount>;

// What each triangle of a group stores. One with texture ids also has texture coordinates.
struct grouplayout {
    int ids;
    int scales;
};

constexpr grouplayout layoutof(trianglegroup group) {
    constexpr std::array<grouplayout, groupcount> layouts{
        {{3, 3}, {3, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 0}}};
    return layouts[static_cast<int>(group)];
}

// Where a triangle's data lie. These are indices, not pointers, so they outlast a moving pool.
struct storedtriangle {
    trianglegroup group;
    int index; // of its vertex indices, its texture coordinates and its tilehalf
    int firstid;
    int firstscale;

    grouplayout layout() const { return layoutof(group); }
    bool textured() const { return layout().ids > 0; }
    int colourindex(int corner) const { return 3 * index + corner; }
};

// Calls visit(storedtriangle) for the triangles of all groups up to the last, in storage order.
template <class visitor>
void walktriangles(const trianglecounts& counts, trianglegroup last, visitor&& visit) {
    storedtriangle at{};
    for (int group = 0; group <= static_cast<int>(last); ++group) {
        at.group = static_cast<trianglegroup>(group);
        for (int left = counts[group]; left > 0; --left) {
            visit(at);
            at.index += 1;
            at.firstid += at.layout().ids;
            at.firstscale += at.layout().scales;
        }
    }
}

} // namespace nuvo

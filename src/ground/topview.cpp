/*
 * Paints a rectangle of the map's tiles flat, as seen from above. drawgroundarea walks the area
 * and gives each marked tile the square of pixels it fills; the tile then visits its triangles,
 * hidden ones included. Each triangle puts its colours and then its positions into the renderer's
 * shared raster context, overwriting the last one's, and is submitted at once. Vertices are scaled
 * straight from the world to the screen, so no camera is needed.
 */
#include "ground/topview.h"

#include "ground/groundmap.h"
#include "raster/submission.h"
#include "scene/renderer.h"
#include "toolkit/tables.h"

namespace nuvo {
namespace {

constexpr int scaleshift = 8;

// A texture stands for itself with one colour, unless it has texel alpha. False if the triangle
// has no colours at all.
bool choosecolours(const complexground& tile, const storedtriangle& triangle, renderer& with) {
    // The first corner's texture speaks for the whole triangle, even if the others differ.
    const texturerecord* record =
        triangle.textured() ? with.toolkit.getrecord(tile.textureids[triangle.firstid]) : nullptr;
    if (record != nullptr && !record->texelalpha) {
        with.raster.colour.fill(hsltable[static_cast<u16>(record->flatcolour)]);
        return true;
    }
    const auto& colours = tile.mapcolours.isnull() ? tile.colours : tile.mapcolours;
    if (colours.isnull()) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        with.raster.colour[i] = colours[triangle.colourindex(i)];
    }
    return true;
}

void drawtriangle(const complexground& tile, const storedtriangle& triangle, renderer& with,
                  const groundmap& map, gridplace at, const topviewsquare& square) {
    if (!choosecolours(tile, triangle, with)) {
        return;
    }
    const vector3 origin = map.originof(at);
    const float pertile = 1 / static_cast<float>(map.tilesize);
    for (int i = 0; i < 3; ++i) {
        const vector4& vertex = tile.vertexof(triangle, i);
        // With a size of 4, a tile size of 128 and square.row at 100, a vertex 64 into the tile
        // along z lands on row 98.
        const float row = square.row - (vertex.z - origin.z) * square.size * pertile;
        const float column = square.column + (vertex.x - origin.x) * square.size * pertile;
        with.raster.position[i] = floats4::of(row, column, 0, 0);
    }
    submit(triangle_gouraudexact, with.raster);
}

} // namespace

void complexground::drawtriangles(renderer& with, const groundmap& map, gridplace at,
                                  const topviewsquare& square) const {
    walktriangles(groupcounts, trianglegroup::hidden, [&](const storedtriangle& triangle) {
        drawtriangle(*this, triangle, with, map, at, square);
    });
}

// Tiles step by whole pixels, but the bottom edge is placed with the scale's fraction too.
void drawgroundarea(renderer& with, const groundmap& map, const groundarea& area) {
    // Ten tiles at a scale of 1100 give a height of 11000 / 256 = 42, but each steps by 1100 >> 8
    // = 4 pixels, so the top two rows stay bare.
    const int height = wrapmultiply(area.to.z - area.from.z, area.scale) / (1 << scaleshift);
    const float bottom = static_cast<float>(area.top) + static_cast<float>(height);
    const auto size = static_cast<float>(area.scale >> scaleshift);
    topviewsquare square{static_cast<float>(area.left), bottom, size};
    auto mark = area.marks.begin();
    for (int x = area.from.x; x < area.to.x; ++x, square.column += size) {
        square.row = bottom;
        for (int z = area.from.z; z < area.to.z; ++z, square.row -= size) {
            const complexground* tile = map.tileat({x, z});
            // The mark is read first so that it moves on even where there is no tile; otherwise
            // the later marks would slip.
            if (*mark++ != 0 && tile != nullptr) {
                tile->drawtriangles(with, map, {x, z}, square);
            }
        }
    }
}

} // namespace nuvo

/*
 * Keeps a count of covering masks for each cell and turns the counts into a small intensity map
 * per tile. Stamping changes only the counts and marks the tiles beneath as dirty; the intensities
 * are worked out later, when prepareshadow is called for a dirty tile. A tile gets its place in a
 * shared strip the first time that this happens, and keeps it from then on.
 */
#include "ground/shadowmap.h"

#include "ground/groundmap.h"
#include "raster/rastercontext.h"

#include <bit>

namespace nuvo {
namespace {

constexpr int firstslotcolumn = 4;
constexpr int unshadowed = 255;
constexpr int darkeningpercell = 9; // of a cell and its four neighbours

// Enough to cover the tiles, where the last cell may reach beyond them.
i64 cellsacross(int tiles, int tileshift, int detailshift) {
    // Rounds up: 3 tiles of 128 units are 384 units, which take (383 >> 8) + 1 = 2 cells of 256.
    return (((i64{tiles} << tileshift) - 1) >> detailshift) + 1;
}

} // namespace

shadowmap::shadowmap(const groundmap& map)
    : map(map), detailshift(map.toolkit.detailshift), cellspertile(map.tilesize >> detailshift),
      slotsize(std::clamp(cellspertile, 1, texturesize)),
      width(saturatetoint(cellsacross(map.width, map.tileshift, detailshift) + 2 * border)),
      depth(saturatetoint(cellsacross(map.depth, map.tileshift, detailshift) + 2 * border)),
      cells(*map.pool, i64{width} * depth), shadowdirty(*map.pool, map.tiles.count()) {}

void shadowmap::stamp(const footprintmask& mask, cell at, int sign) {
    const i64 left = i64{at.column} + mask.left;
    const i64 top = i64{at.row} + mask.top;
    // Clipped to the cells inside the border, which therefore keeps its value.
    const rectangle covered = rectangle::sized(left, top, mask.width, mask.height)
                                  .intersect({0, 0, width - 2 * border, depth - 2 * border});
    if (covered.empty()) {
        return;
    }
    for (int row = covered.top; row < covered.bottom; ++row) {
        const u8* from = &mask.bytes[(row - top) * mask.width + (covered.left - left)];
        u8* to = &cells[cellindex(covered.left, row)];
        for (int i = 0; i < covered.width(); ++i) {
            // The byte wraps, which is what makes the two stamps inverses: 255 + 1 gives 0, and 0
            // - 1 gives 255 again.
            to[i] += sign * from[i];
        }
    }
    markdirty(covered);
}

void shadowmap::markdirty(const rectangle& changed) {
    const auto firsttile = [&](i64 cell) { return (cell << detailshift) >> map.tileshift; };
    const auto endtile = [&](i64 endcell, i64 tiles) {
        // Tests the last unit covered, not the one after it. With cells of 32 and tiles of 128,
        // cells 2 and 3 end at 128, and 127 >> 7 leaves tile 1 out.
        return std::min((((endcell << detailshift) - 1) >> map.tileshift) + 1, tiles);
    };
    for (int x = firsttile(changed.left); x < endtile(changed.right, map.width); ++x) {
        for (int z = firsttile(changed.top); z < endtile(changed.bottom, map.depth); ++z) {
            shadowdirty[map.tileindex({x, z})] = 1;
        }
    }
}

void shadowmap::prepareshadow(genericground& tile, gridplace at) {
    if (shadowdirty[map.tileindex(at)] == 0) {
        return;
    }
    if (tile.intensity.isnull()) {
        allocshadowslot(tile);
    }
    shadowdirty[map.tileindex(at)] = 0;

    const int firstcolumn = (i64{at.x} << map.tileshift) >> detailshift;
    const int firstrow = (i64{at.z} << map.tileshift) >> detailshift;
    // Is 0 if a cell is larger than a tile, but then the slot is a single texel. Above 1, cells
    // are skipped.
    const int step = cellspertile / slotsize;
    for (int row = 0; row < slotsize; ++row) {
        const u8* from = &cells[cellindex(firstcolumn, firstrow + row * step)];
        u8* to = &tile.intensity[row * intensitypitch + tile.intensitycolumn];
        for (int column = 0; column < slotsize; ++column, from += step) {
            const int covered = (from[0] != 0) + (from[-1] != 0) + (from[1] != 0) +
                                (from[-width] != 0) + (from[width] != 0);
            // From 255 with nothing covered down to 255 - 9 * 5 = 210.
            to[column] = unshadowed - darkeningpercell * covered;
        }
    }
}

void shadowmap::allocshadowslot(genericground& tile) {
    if (intensitystrip.isnull()) {
        intensitystrip = allocatedmemory<u8>(*map.pool, intensitypitch * slotsize + 1);
        stripcursor = firstslotcolumn;
    }
    tile.intensity = intensitystrip;
    tile.intensitycolumn = stripcursor;
    stripcursor += slotsize;
    if (stripcursor + slotsize > intensitypitch) {
        // Only the map lets go of the full strip, so that the next call allocates another; the
        // tiles keep theirs.
        intensitystrip.release();
    }
}

int shadowmap::intensityshift() const {
    // The base 2 logarithm, if the quotient is a power of two: 4 texels per entry give 2.
    return std::countr_zero(static_cast<u32>(texturesize / slotsize));
}

} // namespace nuvo

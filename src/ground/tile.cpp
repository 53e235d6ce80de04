/*
 * Turns the lists of a scratch mesh into a tile's arrays in a pool, and works out the tile's
 * footprint from them. makefootprint sets up a square mask and calls the virtual
 * rasterizefootprint, which complexground answers by filling in its drawable triangles one at a
 * time. The mask's side and the triangles' corners are shifted down by the same detailshift, so
 * the two must change together.
 */
#include "ground/tile.h"

#include "ground/groundmap.h"

#include <numeric>

namespace nuvo {
namespace {

// An empty list becomes null memory, which later isnull tests rely on, such as the one for sink
// weights in projecttile.
template <class element, int capacity>
allocatedmemory<element> inpool(memorymanager& pool, const boundedlist<element, capacity>& list) {
    return list.count() > 0 ? allocatedmemory<element>(pool, list.span())
                            : allocatedmemory<element>();
}

} // namespace

genericground::genericground(memorymanager& pool, const groundscratch& mesh, u8 flags)
    : vertices(inpool(pool, mesh.vertices)), sinkweights(inpool(pool, mesh.sinkweights)),
      colours(inpool(pool, mesh.colours)), mapcolours(inpool(pool, mesh.mapcolours)),
      textureids(inpool(pool, mesh.textureids)), texturescales(inpool(pool, mesh.texturescales)),
      flags(flags) {}

footprint genericground::makefootprint(const groundmap& map, gridplace at,
                                       footprintmask* reuse) const {
    if (flags == 0) {
        return {};
    }
    // With a tile size of 512 and a detailshift of 2, the mask is 128 cells by 128.
    const int side = map.tilesize >> map.toolkit.detailshift;
    footprint made = footprint::blank(*map.pool, i64{side} * side, reuse);
    made.mask->left = made.mask->top = 0;
    made.mask->width = made.mask->height = side;
    rasterizefootprint(map, at, *made.mask);
    return made;
}

complexground::complexground(memorymanager& pool, const groundscratch& mesh, u8 flags)
    : genericground(pool, mesh, flags), triangles(inpool(pool, mesh.triangles)),
      texcoords(inpool(pool, mesh.texcoords)), groupcounts(mesh.groupcounts) {}

int complexground::drawablecount() const {
    // The hidden group comes last, so its count is left out.
    return std::accumulate(groupcounts.begin(), groupcounts.end() - 1, 0);
}

void complexground::rasterizefootprint(const groundmap& map, gridplace at,
                                       footprintmask& mask) const {
    const int shift = map.toolkit.detailshift;
    walkdrawable([&](const storedtriangle& triangle) {
        celltriangle corners;
        for (int i = 0; i < 3; ++i) {
            // Modulo 256, so the far edges of a tile of that size or more fold back.
            const auto [x, z] = map.withintile(at, vertexof(triangle, i));
            corners[i] = {static_cast<u8>(x) >> shift, static_cast<u8>(z) >> shift};
        }
        filltriangle(mask, corners);
    });
}

} // namespace nuvo

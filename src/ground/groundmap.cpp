/*
 * Holds the heights, normals and shade of a map's corners and answers height queries. The
 * constructor makes the normals from the separate lighting heights; raiseshade works until
 * freebuilddata drops normals and shade. Height queries read only the heights and so outlast that.
 * Footprints reach the shadow map by way of shadowcell.
 */
#include "ground/groundmap.h"

#include <cmath>

namespace nuvo {
namespace {

// Normals take a corner's two neighbours to lie this far apart, whatever the tile size.
constexpr float normalbase = 256;

// y grows downward, so the negative y points up. Level ground gives (0, -1, 0), and a rise of 256
// along x alone gives about (0.707, -0.707, 0).
vector4 normalofslope(int risealongx, int risealongz) {
    const auto squared = [](int rise) { return static_cast<float>(wrapmultiply(rise, rise)); };
    const float scale =
        1 / std::sqrt(squared(risealongz) + squared(risealongx) + normalbase * normalbase);
    return {static_cast<float>(risealongx) * scale, -normalbase * scale,
            static_cast<float>(risealongz) * scale, 1};
}

} // namespace

// The members are initialised in the order of their declaration: tilesize needs tileshift, and
// normals and shade need the count of heights. A tile size of 100 gives a shift of 6 and so
// becomes 64.
groundmap::groundmap(nuvo::toolkit& toolkit, memorymanager& pool, const groundshape& shape,
                     u32 flags)
    : toolkit(toolkit), pool(pool.shared_from_this()), width(shape.width), depth(shape.depth),
      tileshift(log2ofsize(shape.tilesize)), tilesize(1 << tileshift), flags(flags),
      tiles(i64{width} * depth), heights(pool, shape.heights), normals(pool, heights.count()),
      shade(pool, heights.count()) {
    for (groundview& view : views) {
        view.linkinto(freeviews);
    }
    if ((flags & (GF_SHADOWS | GF_NOTEXELALPHA)) == GF_SHADOWS) {
        shadowmap = std::make_unique<nuvo::shadowmap>(*this);
    }
    computenormals(shape.lightingheights);
}

void groundmap::computenormals(std::span<const i32> lightingheights) {
    const auto rise = [&](gridplace from, gridplace to) {
        return wrapsubtract(lightingheights[cornerindex(to)], lightingheights[cornerindex(from)]);
    };
    for (int x = 0; x <= width; ++x) {
        for (int z = 0; z <= depth; ++z) {
            // A corner on the border lacks a neighbour, so its normal stays zero.
            const bool inside = x > 0 && x < width && z > 0 && z < depth;
            normals[cornerindex({x, z})] =
                inside ? normalofslope(rise({x - 1, z}, {x + 1, z}), rise({x, z - 1}, {x, z + 1}))
                       : vector4{0, 0, 0, 1};
        }
    }
}

void groundmap::checktile(gridplace at) const {
    checkindex("x", at.x, width);
    checkindex("z", at.z, depth);
}

// There is one more corner than tiles each way: a map 3 tiles wide has corners 0 to 3.
void groundmap::checkcorner(gridplace at) const {
    checkrange("x", at.x, 0, width);
    checkrange("z", at.z, 0, depth);
}

vector4 groundmap::standingat(float x, float z, int yoffset) const {
    const int y = wrapadd(groundheight(*this, truncatetoint(x), truncatetoint(z)), yoffset);
    return {x, static_cast<float>(y), z, 1};
}

bool groundmap::iswater(const texturerecord& record) const {
    return (flags & GF_WATER) != 0 &&
           (record.kind == waterkinds[0] || record.kind == waterkinds[1]);
}

void groundmap::checkmemory() const {
    if (heights.iscleared()) {
        throw IllegalStateException("the ground map's pool has been emptied");
    }
}

void groundmap::needbuilddata() const {
    // The normals stand for the shade too, as both are released together.
    if (normals.isnull()) {
        throw IllegalStateException("the ground map's build data has been freed");
    }
}

void groundmap::raiseshade(gridplace corner, int value) {
    needbuilddata();
    checkcorner(corner);
    u8& stored = shade[cornerindex(corner)];
    // The stored value is the lower bound, so shade never falls: at 100, a value of 40 leaves 100
    // and 300 gives 255.
    stored = std::clamp<int>(value, stored, 255);
}

void groundmap::freebuilddata() {
    normals.release();
    shade.release();
}

void groundmap::addfootprint(const footprintmask& mask, worldpoint from) {
    shadowmap->add(mask, shadowcell(toolkit, from));
}

// Takes back an earlier add only if mask and point are the same as then.
void groundmap::subtractfootprint(const footprintmask& mask, worldpoint from) {
    shadowmap->subtract(mask, shadowcell(toolkit, from));
}

int groundheight(const groundmap& map, int x, int z) {
    // The shift rounds down, so -1 falls in tile -1 and is outside, not in tile 0.
    const gridplace at{x >> map.tileshift, z >> map.tileshift};
    if (at.x < 0 || at.z < 0 || at.x >= map.width || at.z >= map.depth) {
        return 0;
    }
    const auto mix = [&](int from, int to, int coordinate) {
        const int part = coordinate & (map.tilesize - 1);
        // The weights add up to the tile size, which the shift divides out. With tiles of 128, a
        // quarter of the way from -100 to -228 is (-100 * 96 - 228 * 32) >> 7, or -132.
        return wrapadd(wrapmultiply(from, map.tilesize - part), wrapmultiply(to, part)) >>
               map.tileshift;
    };
    const auto alongx = [&](int gridz) {
        return mix(map.heights[map.cornerindex({at.x, gridz})],
                   map.heights[map.cornerindex({at.x + 1, gridz})], x);
    };
    // Mixes along x on both grid lines first, then between them along z.
    return mix(alongx(at.z), alongx(at.z + 1), z);
}

// Slides the point along the light to height 0; the shadow shifts are in 256ths per unit of
// height. With x 1000, y -200, a shift of 64 and a detailshift of 4, x becomes 1050 and the column
// 65.
cell shadowcell(const toolkit& toolkit, worldpoint from) {
    const auto cast = [&](int coordinate, int shadowshift) {
        return wrapsubtract(coordinate, wrapmultiply(shadowshift, from.y) >> 8) >>
               toolkit.detailshift;
    };
    return {cast(from.x, toolkit.shadowshiftx), cast(from.z, toolkit.shadowshiftz)};
}

} // namespace nuvo

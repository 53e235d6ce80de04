// From Java's description of a tile to its mesh: find the vertices, sort the triangles into their
// groups, and light their corners.
#include "ground/groundmap.h"
#include "raster/submission.h"
#include "scene/shading.h"

namespace nuvo {
namespace {

constexpr i32 nocolour = -1;
constexpr i32 notextureid = -1;
constexpr int unshadedlightness = 74; // in 128ths of a colour's own; the shade is taken off this

// How much of a vertex's colour is lost to height fog, out of 255. It is never none, unless the
// tile has no weight scale.
constexpr u32 thinnestfog = 16;
constexpr u32 thickestfog = 255;

// The light that falls on a place within a tile.
struct surface {
    vector4 normal;
    int shade;
};

i32 entryof(std::span<const i32> optional, int index, i32 absent = 0) {
    return optional.empty() ? absent : optional[index];
}

u16 hslof(i32 colour) {
    return colour == nocolour ? 0 : static_cast<u16>(colour);
}

// The first kind of water keeps its colour: it may be brightened, but not moved toward grey.
texturetint tintof(const texturerecord& record) {
    return {record.kind == waterkinds[0] ? u8{0} : record.colourblend, record.brighten};
}

pixel withvisibility(pixel rgb, u32 visibility) {
    return visibility / 2 << 24 | rgb;
}

class tilebuilder {
public:
    tilebuilder(const groundmap& map, gridplace at, const tiledescription& input)
        : map(map), at(at), input(input), origin(map.originof(at)) {
        const auto weights = input.sinkweights;
        mesh.hassinkweights =
            input.weightscale != 0 &&
            std::any_of(weights.begin(), weights.end(), [](i32 weight) { return weight > 0; });
        mesh.hascolours = std::any_of(input.colours.begin(), input.colours.end(),
                                      [](i32 colour) { return colour != nocolour; });
        flags = (input.footprint ? TF_FOOTPRINT : 0) | (mesh.hascolours ? 0 : TF_HIDDEN);
        addtilecorners();

        const int count = static_cast<int>(input.x.size()) / 3;
        std::array<plannedtriangle, maxbuilttriangles> planned;
        for (int i = 0; i < count; ++i) {
            planned[i] = plan(3 * i);
        }
        for (int group = 0; group < groupcount; ++group) {
            for (int i = 0; i < count; ++i) {
                if (planned[i].group == static_cast<trianglegroup>(group)) {
                    store(3 * i, planned[i]);
                }
            }
        }
    }

    groundscratch mesh;
    u8 flags;

private:
    struct plannedtriangle {
        trianglegroup group;
        vertexindices vertices;
        bool textured; // a hidden triangle may be, which shows in the top view
        // Its corners take their textures' tints, and don't fade. A triangle with a texture that
        // has no record is drawn untextured, but its other corners keep their tints.
        bool tinted;
        std::array<texturetint, 3> tints; // none for a texture without a record
    };

    // ---- First pass, over the triangles as they are given; first is the index of a first corner

    void addtilecorners() {
        const auto size = static_cast<float>(map.tilesize);
        mesh.addvertex({origin.x, 0, origin.z, 1}, 0);
        mesh.addvertex({origin.x + size, 0, origin.z, 1}, 0);
        mesh.addvertex({origin.x + size, 0, origin.z + size, 1}, 0);
        mesh.addvertex({origin.x, 0, origin.z + size, 1}, 0);
    }

    plannedtriangle plan(int first) {
        const bool textured = mesh.hascolours && !anyis(input.textureids, first, notextureid);
        plannedtriangle triangle{
            .group = trianglegroup::hidden,
            .vertices = {addtilevertex(first), addtilevertex(first + 1), addtilevertex(first + 2)},
            .textured = textured,
            .tinted = textured,
            .tints = {}};
        bool water = false;
        // Each corner asks for its own record, until one with texel alpha that counts as none.
        for (int i = 0; i < 3 && triangle.tinted; ++i) {
            const texturerecord* record = map.toolkit.getrecord(input.textureids[first + i]);
            if (record == nullptr) {
                triangle.textured = false;
            } else if (record->texelalpha && (map.flags & GF_NOTEXELALPHA) != 0) {
                triangle.textured = triangle.tinted = false;
            } else {
                triangle.tints[i] = tintof(*record);
                water = water || (i == 0 && map.iswater(*record));
            }
        }
        if (!allare(input.colours, first, nocolour)) {
            triangle.group = triangle.textured ? texturedgroup(first) : trianglegroup::untextured;
            flags |= triangle.textured && water ? TF_WATER : 0;
        }
        return triangle;
    }

    // A corner of the tile takes the height and weight given last, any other vertex the first.
    u8 addtilevertex(int corner) {
        const auto x = static_cast<float>(input.x[corner]);
        const auto z = static_cast<float>(input.z[corner]);
        const auto size = static_cast<float>(map.tilesize);
        const vector4 position =
            map.standingat(origin.x + x, origin.z + z, entryof(input.yoffsets, corner));
        if ((x == 0 || x == size) && (z == 0 || z == size)) {
            const int index = z == 0 ? (x == 0 ? 0 : 1) : (x == 0 ? 3 : 2);
            mesh.vertices[index] = position;
            if (mesh.hassinkweights) {
                mesh.sinkweights[index] = sinkweightof(corner);
            }
            return index;
        }
        const std::optional<u8> index = mesh.findoraddvertex(position, sinkweightof(corner));
        if (!index) {
            throw IllegalArgumentException(
                message::format("a tile may have at most %d vertices", maxtilevertices));
        }
        return *index;
    }

    trianglegroup texturedgroup(int first) const {
        const auto scales = input.texturescales;
        const bool onetexture = allare(input.textureids, first, input.textureids[first]);
        if (scales.empty() || allare(scales, first, map.tilesize)) {
            return onetexture ? trianglegroup::one : trianglegroup::three;
        }
        return onetexture && allare(scales, first, scales[first]) ? trianglegroup::onescaled
                                                                  : trianglegroup::threescaled;
    }

    static bool allare(std::span<const i32> values, int first, i32 value) {
        return values[first] == value && values[first + 1] == value && values[first + 2] == value;
    }

    static bool anyis(std::span<const i32> values, int first, i32 value) {
        return values[first] == value || values[first + 1] == value || values[first + 2] == value;
    }

    u16 sinkweightof(int corner) const {
        return mesh.hassinkweights ? static_cast<u16>(input.sinkweights[corner]) : 0;
    }

    // ---- Second pass, in storage order

    void store(int first, const plannedtriangle& triangle) {
        const float unitsperstep = lasttexelcoordinate / static_cast<float>(map.tilesize);
        trianglecorners corners;
        for (int i = 0; i < 3; ++i) {
            const int corner = first + i;
            const surface lit = surfaceat(input.x[corner], input.z[corner]);
            const texturetint* texture = triangle.tinted ? &triangle.tints[i] : nullptr;
            corners[i] = {.vertex = triangle.vertices[i],
                          .colour = shadetilevertex(corner, lit, texture),
                          .u = static_cast<float>(input.x[corner]) * unitsperstep,
                          .v = static_cast<float>(input.z[corner]) * unitsperstep,
                          .textureid = static_cast<u16>(input.textureids[corner]),
                          .scale = scalerecord(entryof(input.texturescales, corner))};
            if (!input.mapcolours.empty()) {
                mesh.mapcolours.append(
                    withvisibility(lightcolour(input.mapcolours[corner], lit, {}), fullvisibility));
            }
        }
        mesh.addtriangle(triangle.group, corners);
    }

    surface surfaceat(int x, int z) const {
        const auto places = groundmap::cornersof(at);
        const auto corner = [&](int i) {
            const int index = map.cornerindex(places[i]);
            return surface{map.normals[index], map.shade[index]};
        };
        const int size = map.tilesize;
        if ((x == 0 || x == size) && (z == 0 || z == size)) {
            return corner(x == 0 ? (z == 0 ? 0 : 1) : (z == 0 ? 3 : 2));
        }
        surface inside = mix(mix(corner(0), corner(3), x), mix(corner(1), corner(2), x), z);
        inside.shade &= 0xff;
        return inside;
    }

    // The surface at a distance from one toward another that is a tile's side away.
    surface mix(const surface& from, const surface& to, int distance) const {
        const float share = static_cast<float>(distance) / static_cast<float>(map.tilesize);
        const auto along = [share](float a, float b) { return a + (b - a) * share; };
        const vector4& a = from.normal;
        const vector4& b = to.normal;
        return {{along(a.x, b.x), along(a.y, b.y), along(a.z, b.z), 1},
                from.shade + (wrapmultiply(to.shade - from.shade, distance) >> map.tileshift)};
    }

    pixel lightcolour(i32 colour, const surface& lit, texturetint texture) const {
        const int lightness = unshadedlightness - lit.shade;
        const pixel rgb = texture.apply(scaledhsl(hslof(colour), lightness), lightness);
        return directionallight(map.toolkit, lit.normal, rgb);
    }

    // The rasterizer fogs a textured corner by its visibility; an untextured one is fogged here.
    pixel shadetilevertex(int corner, const surface& lit, const texturetint* texture) const {
        const u32 weight = std::min<u32>(sinkweightof(corner), 255);
        const auto scale = static_cast<u32>(input.weightscale);
        const u32 fog = scale == 0 ? 0 : std::clamp(weight * 255 / scale, thinnestfog, thickestfog);
        const pixel rgb =
            lightcolour(input.colours[corner], lit, texture ? *texture : texturetint{});
        return withvisibility(texture != nullptr ? rgb : lerpcolour(rgb, input.weightcolour, fog),
                              std::min<u32>(leastvisibility + thickestfog - fog, fullvisibility));
    }

    // The offsets carry the texture on from where the neighbouring tiles left it.
    texturescale scalerecord(i32 span) const {
        const i64 units = span != 0 ? span : map.tilesize;
        const auto texels = static_cast<u32>(wrapmultiply(map.tilesize, texturesize) / units);
        const auto repeats = static_cast<u32>(map.tilesize / units);
        return {static_cast<u16>((repeats * texturesize | texels % texturesize) * 4),
                static_cast<u8>(texels * at.x), static_cast<u8>(texels * at.z)};
    }

    const groundmap& map;
    const gridplace at;
    const tiledescription& input;
    const vector3 origin;
};

} // namespace

void groundmap::buildtile(gridplace at, const tiledescription& description) {
    needbuilddata();
    checktile(at);
    const auto corners = static_cast<int>(description.x.size());
    checkrange("x.length", corners, 0, 3 * maxbuilttriangles);
    if (corners % 3 != 0) {
        throw IllegalArgumentException("x.length must be a multiple of 3");
    }
    for (int i = 0; i < corners; ++i) {
        checkrange("x[i]", description.x[i], 0, tilesize);
        checkrange("z[i]", description.z[i], 0, tilesize);
    }
    const tilebuilder built(*this, at, description);
    tiles[tileindex(at)] = std::make_unique<complexground>(*pool, built.mesh, built.flags);
}

} // namespace nuvo

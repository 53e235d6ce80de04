/*
 * Computes texture coordinates for the textured faces of a built model, either by projection onto
 * a reference triangle or by wrapping a cylinder, box or sphere round an axis. checkmappings tests
 * the kinds, indices and array lengths that the mapping code relies on, so it has to come first.
 * maketexturecoordinates then makes one facemapper, which measures the faces of each mapping to
 * find the centres, and maps face by face. Coordinates are counted in repeats of the texture until
 * the last step scales them to the units of the spans.
 */
#include "scene/texturemapping.h"

#include "raster/submission.h"
#include "scene/model.h"
#include "scene/modelsource.h"
#include "toolkit/tables.h"
#include "toolkit/toolkit.h"

#include <cmath>
#include <vector>

namespace nuvo {
namespace {

// The source's kind bytes are converted straight to these, so their order is part of the model
// data.
enum class mappingkind : u8 { planar, cylindrical, box, spherical };
constexpr int mappingkinds = 4;
// As this value means none, a face can name only mappings 0 to 254.
constexpr u8 nomapping = 0xff; // in place of a face's mapping

// One repeat of the texture, as the spans count it.
constexpr float wrappedrepeat = 65536;
constexpr float clampedrepeat = (texturesize - 1) * texturesize;

// These bring an arc tangent of -pi..pi, and an arc sine of -pi/2..pi/2, to -0.5..0.5.
constexpr float turnsperradian = 0.15915494F;
constexpr float halfturnsperradian = 0.31830987F;

using triangle = std::array<vector3, 3>;
using facecoordinates = std::array<texcoord, 3>; // in repeats

// Half of the texture, cut along the diagonal from (0, 0) to (1, 1).
constexpr facecoordinates unmapped{{{0, 1}, {1, 1}, {0, 0}}};

template <class function>
facecoordinates eachcorner(const triangle& corners, function map) {
    return {map(corners[0]), map(corners[1]), map(corners[2])};
}

// ---- Planar

// The reference points go to (0, 0), (1, 0) and (0, 1); others are projected onto their plane.
facecoordinates mapplanar(const triangle& reference, const triangle& corners) {
    const vector3 uedge = reference[1] - reference[0];
    const vector3 vedge = reference[2] - reference[0];
    // Each axis is at right angles to the other edge, so moving along vedge leaves u alone. The
    // divisions below cancel the length and sign of the normal: with edges (2, 0, 0) and (0, 4,
    // 0), an offset of (1, 2, 0) gives u = 1/2 and v = 2/4.
    const vector3 uaxis = cross(vedge, normalof(reference));
    const vector3 vaxis = cross(uedge, normalof(reference));
    return eachcorner(corners, [&](vector3 corner) {
        const vector3 offset = corner - reference[0];
        return texcoord{dot(offset, uaxis) / dot(uedge, uaxis),
                        dot(offset, vaxis) / dot(vedge, vaxis)};
    });
}

// ---- About an axis

// The box round the faces that use a mapping.
struct extent {
    // The box starts inside out, so the first point sets both ends. One that gets no point has its
    // centre at 0, as the two values cancel.
    static constexpr float beyond = 2e9F;
    vector3 least{beyond, beyond, beyond};
    vector3 most{-beyond, -beyond, -beyond};

    void include(vector3 p) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z)};
    }

    vector3 centre() const { return (least + most) * 0.5F; }
};

// The basis: three unit rows, the middle one along the axis (p, m, n), the others turned round it.
triangle mapcoordinates1(i16 p, i16 m, i16 n, u8 angle) {
    // The tilt that takes y to the axis, about the level line (az, 0, ax).
    const float c = static_cast<float>(m) * (1.0F / 32767);
    // The tilt comes from m alone, where 32767 is a whole unit; p and n give only the direction to
    // lean in.
    const float s = -std::sqrt(1 - c * c);
    const float t = 1 - c;
    // Two squares of -32768 add up to 2^31, one more than a signed 32-bit sum can hold, hence i64.
    const auto length = static_cast<float>(std::sqrt(static_cast<double>(i64{p} * p + i64{n} * n)));
    const float ax = length != 0 ? static_cast<float>(p) / length : 0;
    // An upright axis has no direction to lean in, so any level unit vector will do; this one
    // keeps the divisions from a zero length.
    const float az = length != 0 ? static_cast<float>(-n) / length : 1;
    const float ka = t * az * az + c;
    const float kb = t * ax * az;
    const float kc = t * ax * ax + c;

    // The angle has 256 steps to a turn, so 64 is a quarter. With an upright axis it gives the
    // rows (0, 0, 1), (0, 1, 0) and (-1, 0, 0).
    const auto [sg, cg] = sincosof(angle * (fullturn / 256));
    return {{{kb * sg + ka * cg, s * ax * cg - s * az * sg, kc * sg + kb * cg},
             {-s * ax, c, s * az},
             {kb * cg - ka * sg, -s * ax * sg - s * az * cg, kc * cg - kb * sg}}};
}

// A cylinder, box or sphere round the centre of its faces.
class axialmapping {
public:
    // Lets facemapper size its vector before it fills in the mappings that are not planar.
    axialmapping() = default;
    axialmapping(const mappingsource& source, int index, vector3 centre);

    facecoordinates mapcoordinates(const triangle& corners) const;

private:
    // The rows already carry their scales, so a box's result is in repeats along each row.
    vector3 alongrows(vector3 v) const {
        return {dot(basis[0], v), dot(basis[1], v), dot(basis[2], v)};
    }

    texcoord mapcoordinates2(vector3 q) const;
    texcoord mapcoordinates3(vector3 q) const;
    texcoord mapcoordinates4(vector3 q, vector3 facing) const;
    texcoord orient(texcoord point) const;
    void closeseam(facecoordinates& face) const;

    mappingkind kind{};
    vector3 centre;
    // Kept although basis includes them, because a box has to divide them out of its normals
    // again.
    vector3 rowscales;
    triangle basis{};
    vector3 offsets;
    float period = 1; // repeats in one turn round the axis
    u8 orientation = 0;
};

axialmapping::axialmapping(const mappingsource& source, int index, vector3 centre)
    : kind(mappingkind{source.kinds[index]}), centre(centre),
      orientation(source.orientations[index]) {
    // A scale of 1024 is a factor of 1, and a size of 64 is one model unit: a box size of 8192
    // makes a repeat 128 units long.
    constexpr float unitscale = 1024;
    constexpr float unitsize = 64;
    const auto offset = [&](int i) { return static_cast<float>(source.offsets[i][index]) / 256; };
    const auto [first, second, third] =
        vector3::of(source.scales[0][index], source.scales[1][index], source.scales[2][index]);

    // Only a box may read the other two offsets, since checkmapping requires them for no other
    // kind.
    offsets.x = offset(0);
    if (kind == mappingkind::cylindrical) {
        // The first scale squeezes the cross-section, along the row that its sign picks.
        rowscales = {first < 0 ? -first / unitscale : 1, unitsize / second,
                     first > 0 ? first / unitscale : 1};
        // A third scale of 2048 repeats the texture twice round the cylinder.
        period = third / unitscale;
    } else if (kind == mappingkind::box) {
        rowscales = {unitsize / first, unitsize / second, unitsize / third};
        offsets = {offset(0), offset(1), offset(2)};
    } else {
        rowscales = {first / unitscale, second / unitscale, third / unitscale};
    }

    // The same arrays hold vertex numbers for planar mappings; here the 16 bits are read as signed
    // parts of the axis.
    const triangle rows =
        mapcoordinates1(static_cast<i16>(source.p[index]), static_cast<i16>(source.m[index]),
                        static_cast<i16>(source.n[index]), source.angles[index]);
    basis = {rows[0] * rowscales.x, rows[1] * rowscales.y, rows[2] * rowscales.z};
}

facecoordinates axialmapping::mapcoordinates(const triangle& corners) const {
    if (kind == mappingkind::box) {
        // The scales are taken out again so that the side is chosen by the face's direction, not
        // by the box's proportions.
        const vector3 scaled = alongrows(normalof(corners));
        const vector3 facing{scaled.x / rowscales.x, scaled.y / rowscales.y,
                             scaled.z / rowscales.z};
        return eachcorner(corners, [&](vector3 corner) {
            return orient(mapcoordinates4(alongrows(corner - centre), facing));
        });
    }
    facecoordinates face = eachcorner(corners, [&](vector3 corner) {
        const vector3 q = alongrows(corner - centre);
        return orient(kind == mappingkind::spherical ? mapcoordinates2(q) : mapcoordinates3(q));
    });
    // Comes after orient, which may have moved the longitude from u to v.
    closeseam(face);
    return face;
}

// 0 to 1 round the axis. Arc functions are taken in double: the float ones differ between C
// libraries in their last bit.
float longitude(vector3 q) {
    // The seam lies toward negative z: positive z gives 0.5 and positive x 0.75.
    return static_cast<float>(std::atan2(double{q.x}, double{q.z})) * turnsperradian + 0.5F;
}

// On a sphere.
texcoord axialmapping::mapcoordinates2(vector3 q) const {
    const float sine = q.y / std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const auto latitude = static_cast<float>(std::asin(double{sine}));
    // Before the offset, this runs from 0 at one pole through 0.5 at the equator to 1 at the
    // other.
    return {longitude(q), latitude * halfturnsperradian + offsets.x + 0.5F};
}

// On a cylinder.
texcoord axialmapping::mapcoordinates3(vector3 q) const {
    return {longitude(q) * period, q.y + offsets.x + 0.5F};
}

// On the side of a box that the face looks toward most.
texcoord axialmapping::mapcoordinates4(vector3 q, vector3 facing) const {
    // backward mirrors the point but not the offset: with no offset, 0.25 becomes 0.75 forward and
    // 0.25 backward. Opposite sides use different ones, so that the texture is mirrored between
    // them.
    const vector3 forward = q + offsets + vector3{0.5F, 0.5F, 0.5F};
    const vector3 backward = offsets - q + vector3{0.5F, 0.5F, 0.5F};
    const vector3 size{std::abs(facing.x), std::abs(facing.y), std::abs(facing.z)};
    // Both comparisons are strict, so a tie for the largest falls through to the x sides.
    if (size.y > size.x && size.y > size.z) {
        return {forward.x, facing.y > 0 ? backward.z : forward.z};
    }
    if (size.z > size.x && size.z > size.y) {
        return {facing.z > 0 ? backward.x : forward.x, backward.y};
    }
    return {facing.x > 0 ? forward.z : backward.z, backward.y};
}

// Quarter turns about (0, 0): orientation 1 takes (1, 0) to (0, 1). Results may be negative.
texcoord axialmapping::orient(texcoord point) const {
    switch (orientation) {
    case 1: return {-point.v, point.u};
    case 2: return {-point.u, -point.v};
    case 3: return {point.v, -point.u};
    default: return point;
    }
}

// A face across the line where the longitude starts again would get the whole texture, backwards.
// Its other corners go to the side of the first.
void axialmapping::closeseam(facecoordinates& face) const {
    // Orientations 1 and 3 have put the longitude in v.
    const auto around = orientation % 2 == 0 ? &texcoord::u : &texcoord::v;
    const float first = face[0].*around;
    for (texcoord& corner : std::span(face).last<2>()) {
        // More than half a turn apart is taken to mean across the seam. With a period of 1 and a
        // first corner at 0.95, a corner at 0.05 moves to 1.05.
        if (corner.*around - first > period / 2) {
            corner.*around -= period;
        } else if (first - corner.*around > period / 2) {
            corner.*around += period;
        }
    }
}

// ---- A model's mappings

class facemapper {
public:
    // Keeps references, so the model and the source must outlive the mapper, and the model's
    // points must be in place already.
    facemapper(const model& made, const modelsource& source)
        : made(made), faces(source.faces), mappings(source.mappings) {
        if (faces.mappings.given) {
            prepareaxial();
        }
    }

    facecoordinates map(int face) const {
        const u8 index = faces.mappings.given ? faces.mappings[face] : nomapping;
        if (index == nomapping) {
            return unmapped;
        }
        // The vertex numbers are the source's but the points are the model's, so both must number
        // their vertices alike.
        const triangle corners = made.pointsat(faces.corners(face));
        if (!isplanar(index)) {
            return axial[index].mapcoordinates(corners);
        }
        return mapplanar(made.pointsat({mappings.p[index], mappings.m[index], mappings.n[index]}),
                         corners);
    }

private:
    bool isplanar(int index) const {
        return mappingkind{mappings.kinds[index]} == mappingkind::planar;
    }

    void prepareaxial() {
        const int count = std::min<int>(mappings.count, nomapping); // no face can name more
        std::vector<extent> extents(count);
        // Goes through all of the source's faces, so one that gets no coordinates still helps to
        // place the centre of its mapping.
        for (int face = 0; face < faces.count; ++face) {
            if (const u8 index = faces.mappings[face]; index != nomapping) {
                for (const vector3 corner : made.pointsat(faces.corners(face))) {
                    extents[index].include(corner);
                }
            }
        }
        axial.resize(count);
        for (int index = 0; index < count; ++index) {
            if (!isplanar(index)) {
                axial[index] = {mappings, index, extents[index].centre()};
            }
        }
    }

    const model& made;
    const facesource& faces;
    const mappingsource& mappings;
    std::vector<axialmapping> axial; // by mapping; those of planar ones are not used
};

// Whether the face will be drawn by a span that wraps both ways. Every translucent one does.
bool wraps(const texturerecord* record, u8 alpha) {
    // A texture that wraps only one way does not pass by that, and then gets the clamped scale in
    // both directions.
    return record == nullptr || alpha != 0 || (record->wrapu && record->wrapv) ||
           (!record->opaque && kindallowstransparency(*record));
}

// An array needs to reach only as far as the last mapping whose kind reads it.
void checkmapping(const mappingsource& mappings, int index, int vertexcount) {
    // Has to precede the conversion to mappingkind, which accepts any byte.
    checkindex("mapping kind", mappings.kinds[index], mappingkinds);
    const mappingkind kind{mappings.kinds[index]};
    if (kind == mappingkind::planar) {
        for (const u16 vertex : {mappings.p[index], mappings.m[index], mappings.n[index]}) {
            checkindex("mapping vertex", vertex, vertexcount);
        }
        return;
    }
    mappings.angles.checkrequired(index + 1, "mappingAngles");
    mappings.orientations.checkrequired(index + 1, "mappingOrientations");
    for (const auto& scales : mappings.scales) {
        scales.checkrequired(index + 1, "mappingScales");
    }
    // Matches the constructor of axialmapping, which reads three offsets for a box and one
    // otherwise.
    for (const auto& offsets :
         std::span(mappings.offsets).first(kind == mappingkind::box ? 3 : 1)) {
        offsets.checkrequired(index + 1, "mappingOffsets");
    }
}

} // namespace

void checkmappings(const modelsource& source) {
    const facesource& faces = source.faces;
    const mappingsource& mappings = source.mappings;
    if (!faces.textureids.given || !faces.mappings.given) {
        return;
    }
    // The count is tested before it serves as the required length of the arrays and as the bound
    // of the loop.
    checkrange("mappingCount", mappings.count, 0);
    mappings.kinds.checkrequired(mappings.count, "mappingKinds");
    mappings.p.checkrequired(mappings.count, "mappingP");
    mappings.m.checkrequired(mappings.count, "mappingM");
    mappings.n.checkrequired(mappings.count, "mappingN");
    for (int index = 0; index < mappings.count; ++index) {
        checkmapping(mappings, index, source.vertices.count);
    }
    faces.mappings.checkrequired(faces.count, "faceMappings");
    for (const u8 index : faces.mappings.first(faces.count)) {
        if (index != nomapping) {
            checkindex("face mapping", index, mappings.count);
        }
    }
}

void maketexturecoordinates(model& made, const modelsource& source,
                            std::span<const i32> facetable) {
    // facetable gives the model's face for each source face, or droppedface. Textured faces have
    // the lowest numbers, so the arrays need only texturedfacecount entries.
    if (made.texturedfacecount == 0) {
        return;
    }
    made.textureids = {*made.memorymanager, made.texturedfacecount};
    const std::array outputs{&made.texcoorda, &made.texcoordb, &made.texcoordc};
    for (auto* output : outputs) {
        *output = {*made.memorymanager, made.texturedfacecount};
    }

    const facemapper mapper(made, source);
    for (int face = 0; face < source.faces.count; ++face) {
        const i32 index = facetable[face];
        if (index == droppedface || index >= made.texturedfacecount) {
            continue;
        }
        const u16 id = source.faces.textureids[face];
        const texturerecord* record = made.toolkit->getrecord(id);
        // Alpha goes by the model's face number, while the texture id and the mapping go by the
        // source's.
        const float repeat = wraps(record, made.alpha(index)) ? wrappedrepeat : clampedrepeat;
        const facecoordinates mapped = mapper.map(face);
        made.textureids[index] = id;
        for (int corner = 0; corner < 3; ++corner) {
            (*outputs[corner])[index] = {repeat * mapped[corner].u, repeat * mapped[corner].v};
        }
    }
}

} // namespace nuvo

// A matrix applied to whole arrays of points, one point to a vector register.
#include "scene/matrix.h"
#include "scene/projectedvertex.h"

#include <bit>

namespace nuvo {
namespace {

// The shift rounds down, so 6144 becomes 1 and -1 becomes -1. The fraction is lost before the
// matrix is applied.
constexpr int worldpointshift = 12;

// The rows of a matrix, loaded once for a whole array.
struct vectortransform {
    floats4 row0, row1, row2, row3;

    explicit vectortransform(const matrix& m)
        : row0(floats4::load(m.rows[0].data())), row1(floats4::load(m.rows[1].data())),
          row2(floats4::load(m.rows[2].data())), row3(floats4::load(m.rows[3].data())) {}

    floats4 operator()(const vector4& point) const {
        // Reads four floats from x on, so the members of vector4 must stay adjacent and in order.
        const floats4 p = floats4::load(&point.x);
        // The shuffles turn the point to match how the factors are spread over the registers: lane
        // 0 becomes row0[0] * x + row1[0] * z + row2[0] * y + row3[0]. Change the layout of the
        // rows and the shuffles only together.
        return row0 * p + row1 * shuffle<2, 0, 1, 3>(p) + row2 * shuffle<1, 2, 0, 3>(p) + row3;
    }
};

// Compares bit patterns. For a positive near that is the floats' order, with -0 counted as nearer.
bool nearerthan(float near, floats4 camera) {
    // A negative depth has its sign bit set, so as an integer it is below any positive near. A
    // depth equal to near is not nearer.
    return std::bit_cast<i32>(camera[2]) < std::bit_cast<i32>(near);
}

// With bydepth the scale is multiplied by each vertex's reciprocal depth; with inscale it is used
// as it stands, so depth does not change the size.
enum class division { bydepth, inscale };

// Fills in the screen position and reciprocal of a vertex that is in camera space.
template <division kind>
struct projector {
    floats4 centre, scale;
    float near;

    explicit projector(const projection& view)
        : centre(floats4::of(view.centrex, view.centrey, 0, 0)),
          scale(floats4::of(view.scalex, view.scaley, 0, 0)), near(view.near) {}

    // False if the vertex is too near for that.
    bool operator()(floats4 camera, projectedvertex& out) const {
        // Returns before anything is written, so a refused vertex keeps its old screen position
        // and reciprocal.
        if (nearerthan(near, camera)) {
            return false;
        }
        const floats4 reciprocal = approximatereciprocal(shuffle<2, 2, 3, 3>(camera));
        const floats4 factor = kind == division::bydepth ? reciprocal * scale : scale;
        // Swaps the first two lanes, so y comes before x, and rounds both to whole pixels.
        out.screen = tofloat(roundtoint(shuffle<1, 0, 2, 3>(factor * camera + centre)));
        out.reciprocal = reciprocal;
        return true;
    }
};

// The output needs room for as many vertices as there are points. Each camera position is stored
// even if project then refuses the vertex, and the loop goes on after a refusal. True means that
// at least one was refused.
template <class finish>
bool transformeach(const matrix& m, std::span<const vector4> points, projectedvertex* out,
                   const finish project) {
    const vectortransform transform(m);
    bool anytoonear = false;
    for (const vector4& point : points) {
        const floats4 camera = transform(point);
        out->camera = camera;
        anytoonear |= !project(camera, *out++);
    }
    return anytoonear;
}

} // namespace

bool matrix::transformpoints(std::span<const vector4> points, projectedvertex* out,
                             float near) const {
    // Only tests the depth. The screen positions stay unset until projectpoints is run over the
    // same vertices.
    return transformeach(*this, points, out, [near](floats4 camera, projectedvertex&) {
        return !nearerthan(near, camera);
    });
}

void matrix::projectpoints(std::span<projectedvertex> vertices, const projection& view) {
    const projector<division::bydepth> project(view);
    for (projectedvertex& vertex : vertices) {
        // The result is dropped: a vertex that is too near simply keeps the screen position it
        // had.
        project(vertex.camera, vertex);
    }
}

bool matrix::transformproject(std::span<const vector4> points, projectedvertex* out,
                              const projection& view) const {
    return transformeach(*this, points, out, projector<division::bydepth>(view));
}

bool matrix::transformprojectscaled(std::span<const vector4> points, projectedvertex* out,
                                    const projection& view, int divisor) const {
    const float reciprocal = 1 / static_cast<float>(divisor);
    projection divided = view;
    // One scale now serves every depth: a scalex of 512 and a divisor of 256 give 2 pixels to a
    // unit. The near test still applies.
    divided.scalex *= reciprocal;
    divided.scaley *= reciprocal;
    return transformeach(*this, points, out, projector<division::inscale>(divided));
}

bool matrix::transformfixedpoints(std::span<const i32> coordinates, projectedpoint* out,
                                  const projection& view, depthrange& depths) const {
    bool anytoonear = false;
    // One or two coordinates left over at the end are ignored.
    for (; coordinates.size() >= 3; coordinates = coordinates.subspan(3), ++out) {
        const vector3 p =
            vector3::of(coordinates[0] >> worldpointshift, coordinates[1] >> worldpointshift,
                        coordinates[2] >> worldpointshift);
        // Not transform(p), which sums y in another order.
        const vector3 seen{((a(0, 2) * p.z + a(0, 1) * p.y) + a(0, 0) * p.x) + t(0),
                           ((a(1, 0) * p.x + a(1, 2) * p.z) + a(1, 1) * p.y) + t(1),
                           ((a(2, 2) * p.z + a(2, 1) * p.y) + a(2, 0) * p.x) + t(2)};
        out->camera = seen;
        // Done before the near test, so points too near to be projected widen the range as well.
        if (depths.nearest > seen.z) {
            depths.nearest = seen.z;
        } else if (seen.z > depths.farthest) {
            depths.farthest = seen.z;
        }
        // Below near, only the camera position is written; row and column keep their old values.
        // Unlike projector's, these are not rounded.
        if (seen.z >= view.near) {
            const float reciprocal = 1 / seen.z;
            out->row = reciprocal * seen.y * view.scaley + view.centrey;
            out->column = reciprocal * seen.x * view.scalex + view.centrex;
        } else {
            anytoonear = true;
        }
    }
    return anytoonear;
}

} // namespace nuvo

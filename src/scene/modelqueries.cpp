// What Java asks about a model through the renderer: the hit test and the export.
#include "scene/model.h"
#include "scene/renderer.h"

namespace nuvo {
namespace {

// The least and greatest of some screen positions along one axis.
struct extent {
    static constexpr float remote = 100000;

    float least = remote, most = -remote;

    void include(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    bool surrounds(float value) const { return least < value && value < most; }
};

// Whether the pixel lies strictly inside the rectangle round those corners of the bounds that are
// not too near.
bool hitsbounds(const modelbounds& bounds, const matrix& modelview, const projection& view, float x,
                float y) {
    constexpr int cornercount = 8;
    std::array<vector4, cornercount> corners;
    for (int i = 0; i < cornercount; ++i) {
        corners[i].setxyz(vector3::of((i & 1) != 0 ? bounds.maxx : bounds.minx,
                                      (i & 2) != 0 ? bounds.maxy : bounds.miny,
                                      (i & 4) != 0 ? bounds.maxz : bounds.minz));
    }
    std::array<projectedvertex, cornercount> projected{};
    modelview.transformproject(corners, projected.data(), view);

    extent columns;
    extent rows;
    for (const projectedvertex& corner : projected) {
        if (corner.z() >= view.near) {
            columns.include(corner.column());
            rows.include(corner.row());
        }
    }
    return columns.surrounds(x) && rows.surrounds(y);
}

// Whether the value lies in the range of the three, ends included.
bool among(float value, float a, float b, float c) {
    return std::min({a, b, c}) <= value && value <= std::max({a, b, c});
}

} // namespace

bool model::hittest(const matrix& instance, renderer& scratch, int x, int y, bool boxonly) {
    if (facecount == 0) {
        return false;
    }
    const matrix modelview = matrix::multiply(toolkit->needcamera(), instance);
    const projection view = projection::intarget(*toolkit);
    const auto column = static_cast<float>(x);
    const auto row = static_cast<float>(y);
    if (!hitsbounds(needbounds(), modelview, view, column, row)) {
        return false;
    }
    if (boxonly) {
        return true;
    }

    const std::span<projectedvertex> projected = scratch.reservevertices(drawnvertexcount);
    modelview.transformproject(drawnpositions(), projected.data(), view);
    for (int face = 0; face < facecount; ++face) {
        const projectedvertex& a = projected[facea[face]];
        const projectedvertex& b = projected[faceb[face]];
        const projectedvertex& c = projected[facec[face]];
        if (among(column, a.column(), b.column(), c.column()) &&
            among(row, a.row(), b.row(), c.row()) && a.z() >= view.near && b.z() >= view.near &&
            c.z() >= view.near) {
            return true;
        }
    }
    return false;
}

// Not matrix::transform: x and y are summed in another order, which can show after truncation.
void model::exporttriangles(const matrix& transform, std::span<i32> out) const {
    const matrix& m = transform;
    auto next = out.begin();
    for (const i32 vertex : exportindices.span().first(exportedvertices())) {
        const vector4& p = positions[vertex];
        *next++ = truncatetoint(((m.a(0, 1) * p.y + m.a(0, 0) * p.x) + m.a(0, 2) * p.z) + m.t(0));
        *next++ = truncatetoint(((m.a(1, 0) * p.x + m.a(1, 2) * p.z) + m.a(1, 1) * p.y) + m.t(1));
        *next++ = truncatetoint(((m.a(2, 2) * p.z + m.a(2, 1) * p.y) + m.a(2, 0) * p.x) + m.t(2));
    }
}

} // namespace nuvo

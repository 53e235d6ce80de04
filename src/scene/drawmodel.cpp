// The entry of every model draw: what is decided from a model's bounds, before any vertex is
// touched.
#include "scene/model.h"
#include "scene/renderer.h"
#include "toolkit/counters.h"

namespace nuvo {
namespace {

// The model counts as an upright cylinder. Gives its depths, unless it is out of view.
std::optional<depthrange> viewtest(const toolkit& kit, const matrix& modelview,
                                   const modelbounds& bounds) {
    const vector3 low = modelview.transform(vector3::of(0, bounds.miny, 0));
    const vector3 high = modelview.transform(vector3::of(0, bounds.maxy, 0));
    const float radius = bounds.radiusxz;
    const depthrange depths{std::min(low.z, high.z) - radius, std::max(low.z, high.z) + radius};

    // Seen at its greatest depth, where it is closest to the centre of the view.
    const float shrink = 1 / depths.farthest;
    const auto overlaps = [&](float a, float b, float scale, float least, float most) {
        return (std::min(a, b) - radius) * scale * shrink < most &&
               least < (std::max(a, b) + radius) * scale * shrink;
    };
    const bool inview = depths.nearest < kit.far && kit.near < depths.farthest &&
                        overlaps(low.x, high.x, kit.scalex, kit.clipleftrel, kit.cliprightrel) &&
                        overlaps(low.y, high.y, kit.scaley, kit.cliptoprel, kit.clipbottomrel);
    return inview ? std::optional(depths) : std::nullopt;
}

// Where a line from a visible point to one that is too near meets the near plane.
vector3 cutatnear(vector3 visible, vector3 hidden, float near) {
    const vector3 cut =
        visible + (hidden - visible) * ((visible.z - near) / (visible.z - hidden.z));
    return {cut.x, cut.y, near};
}

// None if the whole centre line is too near.
std::optional<screenbox> outline(const projection& view, const matrix& modelview,
                                 const modelbounds& bounds, int divisor) {
    const int x = (bounds.minx + bounds.maxx) >> 1;
    const int z = (bounds.minz + bounds.maxz) >> 1;
    const vector3 low = modelview.transform(vector3::of(x, bounds.miny, z));
    const vector3 high = modelview.transform(vector3::of(x, bounds.maxy, z));
    if (low.z < view.near && high.z < view.near) {
        return std::nullopt;
    }
    const vector3 first = low.z < view.near ? cutatnear(high, low, view.near) : low;
    const vector3 second = high.z < view.near ? cutatnear(low, high, view.near) : high;

    const auto depth = [&](vector3 end) {
        return divisor == perspective ? end.z : static_cast<float>(divisor);
    };
    const auto column = [&](vector3 end) { return view.column(end.x, depth(end)); };
    const auto row = [&](vector3 end) { return view.row(end.y, depth(end)); };
    const vector3 farther = low.z > high.z ? low : high;
    const float radius = view.column(bounds.radiusxz + farther.x, depth(farther)) - column(farther);
    // An end projected at a depth of 0 or less can be infinite, and stops at the int range.
    return screenbox{truncatesaturated(column(first)), truncatesaturated(row(first)),
                     truncatesaturated(column(second)), truncatesaturated(row(second)),
                     truncatesaturated(radius)};
}

} // namespace

void renderer::drawmodel(model& mesh, const modeldraw& how) {
    if (mesh.facecount == 0) {
        return;
    }
    const matrix modelview = matrix::multiply(toolkit.needcamera(), how.instance);
    const modelbounds& bounds = mesh.needbounds();
    const std::optional<depthrange> depths = viewtest(toolkit, modelview, bounds);
    if (!depths) {
        return;
    }
    if (how.box != nullptr) {
        *how.box = outline(projection::intarget(toolkit), modelview, bounds, how.divisor);
    }

    mesh.needlight();
    pointlights = {};
    if ((mesh.flags & MF_POINTLIGHTS) != 0 && toolkit.pointlightcount > 0) {
        mesh.neednormals();
        pointlights = pointlightset(toolkit, how.instance);
    }

    ++modelcount;
    const bool fog = toolkit.heightfog ||
                     (toolkit.fogdepth > 0 && depths->farthest > toolkit.far - toolkit.fogdepth);
    rendermodel(mesh, how, {modelview, *depths, fog});
}

} // namespace nuvo

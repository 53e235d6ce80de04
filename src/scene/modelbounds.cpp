// How far a model reaches, in its own space and on the screen.
#include "scene/model.h"
#include "toolkit/toolkit.h"

#include <cmath>

namespace nuvo {
namespace {

// The values seen so far, of which any that is not a number is passed over. It starts inside out.
template <class whole>
struct interval {
    float least = static_cast<float>(std::numeric_limits<whole>::max());
    float most = static_cast<float>(std::numeric_limits<whole>::min());

    void include(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

i16 low16(float value) {
    return static_cast<i16>(truncatetoint(value));
}

// Rounded up, unless it is less than a hundredth above a whole number.
i16 radiusof(float squared) {
    return static_cast<i16>(truncatetoint(std::sqrt(double{squared}) + 0.99));
}

} // namespace

void model::computebounds() {
    interval<i16> x, y, z;
    float squaredxz = 0;
    float squaredxyz = 0;
    for (const vector4& p : drawnpositions()) {
        x.include(p.x);
        y.include(p.y);
        z.include(p.z);
        const float level = p.z * p.z + p.x * p.x;
        squaredxz = std::max(squaredxz, level);
        squaredxyz = std::max(squaredxyz, p.y * p.y + level);
    }
    bounds = {radiusof(squaredxz), radiusof(squaredxyz), low16(y.least), low16(y.most),
              low16(x.least),      low16(x.most),        low16(z.least), low16(z.most)};
    boundsvalid = true;
}

std::optional<std::array<i32, 6>> model::screenbounds(const matrix& instance, int divisor) const {
    if (drawnvertexcount == 0) {
        return std::nullopt;
    }
    const matrix& camera = toolkit->needcamera();
    interval<i32> x, y, depth;
    for (const vector4& position : drawnpositions()) {
        const vector3 seen = camera.transform(instance.transform(position.xyz()));
        if (seen.z < toolkit->near) {
            continue;
        }
        const auto project = [&](float scaled) {
            return divisor > 0 ? scaled / static_cast<float>(divisor) : scaled * (1 / seen.z);
        };
        x.include(project(seen.x * toolkit->scalex) - toolkit->clipleftrel);
        y.include(project(seen.y * toolkit->scaley) - toolkit->cliptoprel);
        depth.include(seen.z);
    }
    return std::array{truncatesaturated(x.least),     truncatesaturated(x.most),
                      truncatesaturated(y.least),     truncatesaturated(y.most),
                      truncatesaturated(depth.least), truncatesaturated(depth.most)};
}

} // namespace nuvo

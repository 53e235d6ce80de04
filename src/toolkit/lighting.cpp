/*
 * Converts light settings from Java into the form that lighting stores: a unit direction with
 * shadow offsets derived from it, and point lights with a scaled, squared range.
 */
#include "toolkit/lighting.h"

#include <cmath>

namespace nuvo {
namespace {

// A level light casts no shadow that could be placed; it gets one straight below.
int shadowshift(float across, float down) {
    // Direction (1, 2, 0) gives 128, half a unit sideways per unit of height. A zero direction
    // gives 0 / 0, which isn't finite either.
    const float shift = across * 256 / down;
    return std::isfinite(shift) ? truncatetoint(shift) : 0;
}

} // namespace

void lighting::setlight(pixel colour, float factor, float backfactor, vector3 direction) {
    const auto [x, y, z] = direction;
    const float length = std::sqrt(x * x + y * y + z * z);
    const float scale = length > 0 ? 1 / length : 0;
    lightdirection = {x * scale, y * scale, z * scale};
    lightcolour = {static_cast<u8>(redof(colour)), static_cast<u8>(greenof(colour)),
                   static_cast<u8>(blueof(colour))};
    lightfactor = factor;
    backlightfactor = backfactor;
    shadowshiftx = shadowshift(lightdirection.x, lightdirection.y);
    shadowshiftz = shadowshift(lightdirection.z, lightdirection.y);
}

void lighting::setpointlights(int count, std::span<const i32> lights,
                              std::span<const float> factors) {
    pointlightcount = count;
    for (int i = 0; i < count; ++i) {
        const auto light = lights.subspan(i * intsperpointlight, intsperpointlight);
        // A factor above 1 counts as 1, and so does NaN, since its comparison fails.
        const float strength = factors[i] < 1 ? factors[i] : 1;
        pointlightposition[i] = vector3::of(light[0], light[1], light[2]);
        // Radius 100 at strength 0.5 gives 10000 * 0.5 * 256 = 1280000.
        pointlightrange[i] = static_cast<float>(wrapmultiply(light[3], light[3])) * strength * 256;
        pointlightcolour[i] = light[4];
    }
}

} // namespace nuvo

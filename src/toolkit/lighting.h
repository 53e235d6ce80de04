#pragma once

#include "scene/matrix.h"
#include "util/pixel.h"

#include <array>
#include <span>

namespace nuvo {

inline constexpr int maxpointlights = 4;

// The toolkit's lights. The directional light is baked into models and tiles when they are lit;
// the point lights apply at each draw.
struct lighting {
    vector3 lightdirection;          // of length 1, or 0
    std::array<u8, 3> lightcolour{}; // red, green, blue
    float lightfactor = 0.69921875F; // for normals that face the light
    float backlightfactor = 1.2F;    // for those that face away
    float ambient = 1.15234375F;

    // How far a shadow falls per unit of height, in 256ths.
    int shadowshiftx = 0;
    int shadowshiftz = 0;

    int pointlightcount = 0; // at most maxpointlights; 0 or less for none
    std::array<vector3, maxpointlights> pointlightposition{};
    std::array<float, maxpointlights> pointlightrange{};
    std::array<pixel, maxpointlights> pointlightcolour{};

    static constexpr int intsperpointlight = 5; // x, y, z, radius, colour

    void setlight(pixel colour, float factor, float backfactor, vector3 direction);
    // The count is at most maxpointlights, and the arrays hold that many lights.
    void setpointlights(int count, std::span<const i32> lights, std::span<const float> factors);
};

} // namespace nuvo

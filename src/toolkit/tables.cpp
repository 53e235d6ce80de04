/*
 * Fills the global lookup tables for HSL colours and for sines and cosines. They hold zeros until
 * their build function has run, so that has to happen before anything reads them. For a colour,
 * lightness and saturation give the lowest and highest channel values, and the hue then places
 * red, green and blue between these, a third of the wheel apart.
 */
#include "toolkit/tables.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace nuvo {

std::array<pixel, 65536> hsltable;
std::array<float, fullturn> sintable;
std::array<float, fullturn> costable;

namespace {

constexpr float third = 1.0F / 3;
constexpr float twothirds = 2.0F / 3;
constexpr float gammaexponent = 0.7F;

// A channel's value, from low to high, at a place 0 to 1 on the colour wheel.
float wheel(float place, float low, float high) {
    // The channel rises over the first sixth of the wheel, stays high until a half, falls until
    // two thirds and then stays low. At 7/12 it is halfway down.
    if (place * 6 < 1) {
        return (high - low) * place * 6 + low;
    }
    if (place * 2 < 1) {
        return high;
    }
    if (place * 3 < 2) {
        return (high - low) * (twothirds - place) * 6 + low;
    }
    return low;
}

pixel hsltorgb(u32 hsl) {
    // Hue and saturation get half a step more, so hue 0 becomes 1/128 and saturation 0 still has a
    // little colour. Lightness gets none, so 0 is exactly black.
    const float hue = static_cast<float>(hsl >> hueshift) / 64 + 1.0F / 128;
    const float saturation =
        static_cast<float>(hsl >> saturationshift & saturationmask) / 8 + 1.0F / 16;
    const float lightness = static_cast<float>(hsl & lightnessmask) / 128;

    const float high = lightness < 0.5F ? (saturation + 1) * lightness
                                        : (lightness + saturation) - lightness * saturation;
    const float low = lightness * 2 - high;
    const auto channel = [&](float place) {
        // The exponent lifts the middle tones: 0.5 becomes 157 instead of 128. The wheel stays
        // below 1 for every input, so the result never exceeds 255.
        return truncatetoint(256 *
                             std::pow(double{wheel(place, low, high)}, double{gammaexponent}));
    };

    const float red = hue + third;
    const float blue = hue - third;
    return makepixel(0, channel(red > 1 ? red - 1 : red), channel(hue),
                     channel(blue < 0 ? blue + 1 : blue));
}

} // namespace

void buildhsltable() {
    static bool built = false;
    if (std::exchange(built, true)) {
        return;
    }
    for (u32 hsl = 0; hsl < hsltable.size(); ++hsl) {
        hsltable[hsl] = hsltorgb(hsl);
    }
}

void buildsincostables() {
    static bool built = false;
    if (std::exchange(built, true)) {
        return;
    }
    // The step is rounded to a float, so the cosine of a quarter turn is not quite 0.
    constexpr double step = static_cast<float>(2 * std::numbers::pi / fullturn);
    for (int angle = 0; angle < fullturn; ++angle) {
        sintable[angle] = static_cast<float>(std::sin(angle * step));
        costable[angle] = static_cast<float>(std::cos(angle * step));
    }
}

} // namespace nuvo

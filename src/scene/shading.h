// From an HSL colour to a lit one, for models and the ground alike: scale the lightness, tint by
// the texture, apply the directional light. Colours here are 0x00RRGGBB.
#pragma once

#include "scene/vectors.h"
#include "toolkit/lighting.h"
#include "toolkit/tables.h"
#include "toolkit/texture.h"

#include <algorithm>

namespace nuvo {

// The colour with its lightness multiplied by scale / 128, short of black and white. A negative
// scale counts as a very large one.
inline pixel scaledhsl(u16 hsl, i32 scale) {
    constexpr u32 darkest = 2;
    constexpr u32 lightest = 126;
    const u32 lightness = (hsl & lightnessmask) * static_cast<u32>(scale) >> 7;
    return hsltable[(hsl & ~lightnessmask) | std::clamp(lightness, darkest, lightest)];
}

// What a texture does to the colours that modulate it.
struct texturetint {
    u8 colourblend = 0;
    u8 brighten = 0;

    // No record, no tint.
    static texturetint of(const texturerecord* record) {
        return record != nullptr ? texturetint{record->colourblend, record->brighten}
                                 : texturetint{};
    }

    bool operator==(const texturetint&) const = default;

    // Moves the colour toward the grey that stands for the lightness scale, then brightens it.
    pixel apply(pixel rgb, i32 lightnessscale) const {
        const auto scale = static_cast<u32>(lightnessscale);
        const u32 grey = scale < 128 ? 2 * scale : 255;
        const auto channel = [&](u32 value) {
            const u32 blended = (value * (256 - colourblend) + grey * colourblend) >> 8;
            return std::min<u32>(blended * (256 + brighten) >> 8, 255);
        };
        return makepixel(0, channel(redof(rgb)), channel(greenof(rgb)), channel(blueof(rgb)));
    }
};

// No light takes a channel out of this range, so interpolating across a face can't wrap it.
inline constexpr i32 darkestlit = 4;
inline constexpr i32 brightestlit = 252;

constexpr u32 limitlitchannel(i32 value) {
    return static_cast<u32>(std::clamp(value, darkestlit, brightestlit));
}

// colour * light colour * (ambient + factor * contrast * (direction . normal))
inline pixel directionallight(const lighting& light, const vector4& normal, pixel rgb,
                              float contrast = 1) {
    const float facing = dot(light.lightdirection, normal.xyz()) / normal.w;
    const float factor = facing > 0 ? light.lightfactor : light.backlightfactor;
    const i32 intensity = truncatetoint((factor * facing * contrast + light.ambient) * 256);
    const auto channel = [&](u32 value, u32 lightvalue) {
        const auto filtered = static_cast<i32>(lightvalue * value >> 8);
        return limitlitchannel(wrapmultiply(filtered, intensity) >> 8);
    };
    const auto [red, green, blue] = light.lightcolour;
    return makepixel(0, channel(redof(rgb), red), channel(greenof(rgb), green),
                     channel(blueof(rgb), blue));
}

} // namespace nuvo

// Lookup tables, so that no draw converts a colour or computes a sine.
#pragma once

#include "util/pixel.h"

#include <array>

namespace nuvo {

// An HSL colour has its hue in the top 6 of its 16 bits, then 3 of saturation and 7 of lightness.
inline constexpr int hueshift = 10;
inline constexpr int saturationshift = 7;
inline constexpr u32 huemask = 0x3f;
inline constexpr u32 saturationmask = 0x07;
inline constexpr u32 lightnessmask = 0x7f;

// 0x00RRGGBB for every HSL colour.
extern std::array<pixel, 65536> hsltable;

inline constexpr int fullturn = 16384;
extern std::array<float, fullturn> sintable;
extern std::array<float, fullturn> costable;

// Only the first call of each does any work.
void buildhsltable();
void buildsincostables();

struct sinecosine {
    float sine, cosine;

    // Rotates a point in a plane, from its first axis toward its second.
    void turn(float& first, float& second) const {
        const float turned = first * cosine - second * sine;
        second = second * cosine + first * sine;
        first = turned;
    }
};

// Of any angle, in 16384ths of a turn.
inline sinecosine sincosof(int angle) {
    return {sintable[angle & (fullturn - 1)], costable[angle & (fullturn - 1)]};
}

} // namespace nuvo

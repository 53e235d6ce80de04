// One pixel, or colour: 0xAARRGGBB.
#pragma once

#include "util/numbers.h"

namespace nuvo {

using pixel = u32;

inline constexpr pixel alphamask = 0xff000000;
inline constexpr pixel rgbmask = 0x00ffffff;

constexpr u32 alphaof(pixel colour) {
    return colour >> 24;
}

constexpr u32 redof(pixel colour) {
    return (colour >> 16) & 0xff;
}

constexpr u32 greenof(pixel colour) {
    return (colour >> 8) & 0xff;
}

constexpr u32 blueof(pixel colour) {
    return colour & 0xff;
}

// Each channel 0 to 255.
constexpr pixel makepixel(u32 alpha, u32 red, u32 green, u32 blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// (channel * weight) >> 8 on red, green and blue, for a weight of 0 to 256. Alpha becomes 0.
constexpr pixel scalergb(pixel colour, u32 weight) {
    const u32 redblue = (colour & 0xff00ff) * weight & 0xff00ff00;
    const u32 green = (colour & 0x00ff00) * weight & 0x00ff0000;
    return (redblue | green) >> 8;
}

} // namespace nuvo

// What the drawing code knows of a texture.
#pragma once

#include "util/pixel.h"

#include <array>

namespace nuvo {

inline constexpr u16 notexture = 0xffff; // in place of a texture id
inline constexpr int texturesize = 128;  // texels each way
inline constexpr int texturepitch = 256; // texels from one row to the next

struct texturerecord {
    u8 colourblend = 0;      // how far, out of 256, lit colours move toward grey
    u8 brighten = 0;         // lit colours are then multiplied by (256 + brighten) / 256
    bool opaque = false;     // texels of 0 are holes to be filled, not transparent
    bool texelalpha = false; // transparency is each texel's alpha, not the key 0
    bool hidden = false;     // faces with this texture are not drawn
    i8 scrollu = 0;          // texels per 20 units of time
    i8 scrollv = 0;
    u8 kind = 0;        // of surface; a few kinds are drawn in special ways
    i32 flatcolour = 0; // HSL in the low 16 bits; stands for the texture in the top view
    i32 rastermode = 0; // 0 to 2 modulate, 3 add, 4 subtract
    bool wrapu = false; // else clamped
    bool wrapv = false;
};

struct textureentry {
    texturerecord record;
    // How far the texture has scrolled, 65536 being its width, once for each lane of u and v.
    alignas(16) std::array<float, 4> uoffset{};
    alignas(16) std::array<float, 4> voffset{};
    bool animated = false;   // waiting for the next animate
    pixel* texels = nullptr; // texel (u, v) is texels[u + texturepitch * v]
};

} // namespace nuvo

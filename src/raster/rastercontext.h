// All that a triangle setup is told about a triangle. A caller writes what its variant reads; the
// rest keeps its value from earlier triangles. No setup changes it.
#pragma once

#include "util/lanes.h"

#include <array>
#include <span>

namespace nuvo {

// Texture coordinates are taken modulo 65536. Under wrap addressing that is once round the texture;
// under every other kind a texel is 128 units, and this is where the last one starts.
inline constexpr i16 lasttexelcoordinate = 0x3f80;

inline constexpr int intensitypitch = 256; // bytes from one row of an intensity map to the next

template <class value>
struct uvpair {
    value u;
    value v;
};

struct rastercontext {
    // ---- The vertices, in any order and either winding

    // Lane 0 is the row and lane 1 the column, counted from the clip window's top-left pixel.
    std::array<floats4, 3> position{};
    // The top byte is a fourth channel: visibility (0 to 127) with fog, opacity with texel alpha.
    std::array<pixel, 3> colour{};
    // Lane 0 is 1 / depth.
    std::array<floats4, 3> perspective{};
    // The lanes belong to vertices 2, 1, 0 and 0.
    floats4 u{};
    floats4 v{};

    // ---- Textures

    // Texel (0, 0) of a texture of texturesize and texturepitch; no coordinate reads outside it.
    // Only the three-texture variants read 1 and 2. If a needed one is null, nothing is drawn.
    std::array<const pixel*, 3> texels{};
    // What clamp and mixed addressing, and the intensity lookup, limit coordinates to.
    uvpair<i16> clampmin{0, 0};
    uvpair<i16> clampmax{lasttexelcoordinate, lasttexelcoordinate};
    // Each texture's atlas cell: how many texels 65536 units cover, and the texel where it begins.
    std::array<u16, 3> atlasscale{};
    std::array<uvpair<u16>, 3> atlasoffset{};

    // The intensity map, from its first byte to the end of the buffer that holds it; empty for
    // none, and then the intensity variants draw nothing. Texel (u, v), each 0 to 127, is scaled by
    // byte (u >> intensityshift) + intensitypitch * (v >> intensityshift), or by the span's last
    // byte if it has no such byte. No other byte is read.
    std::span<const u8> intensitymap;
    u8 intensityshift = 3;

    // ---- Fog and constant blending

    pixel fogcolour = 0;
    u16 sourceweight = 0xff00; // of the new pixel, out of 65536
    u16 destweight = 0;        // of the pixel already in the target

    void setpositions(floats4 a, floats4 b, floats4 c) { position = {a, b, c}; }

    void settexturedvertices(const std::array<floats4, 3>& positions,
                             const std::array<floats4, 3>& perspectives, const pixel* texture,
                             floats4 ulanes, floats4 vlanes) {
        position = positions;
        perspective = perspectives;
        texels[0] = texture;
        u = ulanes;
        v = vlanes;
    }

    // A shade runs from 0, all fog, to 255; half of it becomes the colour's top byte.
    void setvertexcolours(pixel rgb0, int shade0, pixel rgb1, int shade1, pixel rgb2, int shade2) {
        constexpr auto shaded = [](pixel rgb, u32 shade) {
            return (shade & 0xfe) << 23 | (rgb & rgbmask);
        };
        colour = {shaded(rgb0, shade0), shaded(rgb1, shade1), shaded(rgb2, shade2)};
    }

    void setfogcolour(pixel fog) { fogcolour = fog; }

    // Alpha is the share of the pixel already in the target: 0 draws opaque.
    void setblendalpha(u8 alpha) {
        destweight = static_cast<u16>(alpha << 8);
        sourceweight = static_cast<u16>((255 - alpha) << 8);
    }

    // The weight of a new pixel that is in 8.8 fixed point, as a gouraud colour is.
    u16 blendsource() const { return sourceweight >> 8; }

    // Clamps an axis to the texture, or lets it run so that mixed addressing repeats it.
    void setclampbounds(bool wrapu = false, bool wrapv = false) {
        constexpr i16 unbounded = 0x7fff;
        clampmin = {wrapu ? i16{-unbounded} : i16{0}, wrapv ? i16{-unbounded} : i16{0}};
        clampmax = {wrapu ? unbounded : lasttexelcoordinate,
                    wrapv ? unbounded : lasttexelcoordinate};
    }

    void setatlascell(int texture, u16 scale, u16 column, u16 row) {
        atlasscale[texture] = scale;
        atlasoffset[texture] = {column, row};
    }
};

} // namespace nuvo

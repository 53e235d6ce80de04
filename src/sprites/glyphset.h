// Fonts: one byte mask per glyph, stored into the target without blending.
#pragma once

#include "native/sia.h"
#include "sprites/spanclip.h"
#include "toolkit/toolkit.h"

namespace nuvo {

// A font as Java gave it. Nothing in it is checked until a glyph is drawn: a code without an entry
// in every table, or with too short a mask, draws nothing.
struct glyphtables {
    allocatedmemory<i32> widths, heights;
    allocatedmemory<i32> yoffsets, xoffsets; // added to the position of an upright glyph
    SIA<allocatedmemory<u8>> masks;          // row after row; a byte of 0 is transparent
};

// Which glyph, where, and in what colour unless a palette gives the colours.
struct glyphdraw {
    int code; // its low 16 bits, signed, are the glyph's index
    int x, y;
    pixel colour;
};

// The peer of Java class b: glyphs in one colour.
class glyphset {
public:
    glyphset(const nuvo::toolkit& toolkit, glyphtables tables)
        : toolkit(toolkit), tables(std::move(tables)) {}

    void draw(const glyphdraw& glyph) const;
    // A null clip limits nothing.
    void drawclipped(const glyphdraw& glyph, const spanclip* clip, int clipx, int clipy) const;
    // A quarter turn anticlockwise, for text that runs upward. The offsets don't apply.
    void drawrotated(const glyphdraw& glyph) const;

private:
    const nuvo::toolkit& toolkit;
    glyphtables tables;
};

// The peer of Java class h: glyphs whose bytes index a palette, or, if mono, in one colour.
class indexedglyphset {
public:
    indexedglyphset(const nuvo::toolkit& toolkit, allocatedmemory<pixel> palette,
                    glyphtables tables);

    void draw(const glyphdraw& glyph, bool mono) const;
    // Unlike glyphset's, this clip's columns count from the left edge of the toolkit's clip.
    void drawclipped(const glyphdraw& glyph, bool mono, const spanclip* clip, int clipx,
                     int clipy) const;
    void drawrotated(const glyphdraw& glyph, bool mono) const;

private:
    const nuvo::toolkit& toolkit;
    allocatedmemory<pixel> palette;   // as Java gave it; it counts towards the pool's use
    std::array<pixel, 256> colours{}; // what the draws read: padded so that every byte has an entry
    glyphtables tables;
};

} // namespace nuvo

// What a model permits, and how it is drawn. Bits that have no name here are kept and do nothing.
#pragma once

#include "util/numbers.h"

namespace nuvo {

// The function mask: the edits that a model still permits. It only ever loses bits, so what no
// remaining edit needs can be shared with other models or thrown away.
inline constexpr u32 FM_CHANGE_X = 0x1;
inline constexpr u32 FM_CHANGE_Y = 0x2;
inline constexpr u32 FM_CHANGE_Z = 0x4;
inline constexpr u32 FM_CHANGE_NORMALS = 0x8;
inline constexpr u32 FM_MIRROR = 0x10;
inline constexpr u32 FM_ANIMATE_VERTICES = 0x20;
inline constexpr u32 FM_ANIMATE_COLOURS = 0x80;
inline constexpr u32 FM_ANIMATE_ALPHA = 0x100;
inline constexpr u32 FM_ANIMATE_NORMALS = 0x200;
inline constexpr u32 FM_ANIMATE_BILLBOARDS = 0x400;
inline constexpr u32 FM_RELIGHT_A = 0x1000;
inline constexpr u32 FM_RELIGHT_B = 0x2000;
inline constexpr u32 FM_RECOLOUR = 0x4000;
inline constexpr u32 FM_RETEXTURE = 0x8000;
inline constexpr u32 FM_SHARELIGHT = 0x10000;
inline constexpr u32 FM_GETSHADOW = 0x40000;

// With any of these a model may have to be lit again, and so keeps its HSL colours.
inline constexpr u32 relightmask = FM_CHANGE_NORMALS | FM_MIRROR | FM_ANIMATE_COLOURS |
                                   FM_ANIMATE_NORMALS | FM_RELIGHT_A | FM_RELIGHT_B | FM_RECOLOUR |
                                   FM_SHARELIGHT;

// The model's flags.
inline constexpr u32 MF_POINTLIGHTS = 0x10;  // takes the toolkit's point lights at each draw
inline constexpr u32 MF_NOTEXELALPHA = 0x40; // does without the textures that have texel alpha

} // namespace nuvo

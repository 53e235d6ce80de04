/*
 * Sets a sprite's alphas from what the target shows where it lies, and gives the loops its pixels,
 * from its own memory or from a texture's texels.
 */
#include "sprites/sprite_32.h"

namespace nuvo {
namespace {

u32 valueof(sprite_32::channel from, pixel colour) {
    switch (from) {
    case sprite_32::channel::red: return redof(colour);
    case sprite_32::channel::green: return greenof(colour);
    case sprite_32::channel::blue: return blueof(colour);
    // For nonzero the whole stored value counts, its top byte included: 0x01000000 gives 255.
    default: return colour != 0 ? 255 : 0;
    }
}

} // namespace

void sprite_32::alphafromframe(int x, int y, channel from) {
    if (from < channel::red || from > channel::nonzero || width == 0 || height == 0) {
        return;
    }
    // The loop reads the target by bare position, so the whole sprite must lie inside it. Neither
    // the clip nor the pads play a part.
    checkinside(x, y, width, height, toolkit.width, toolkit.height);
    pixel* to = needpixels();
    for (int row = 0; row < height; ++row) {
        for (const pixel shown : std::span(toolkit.pixelat(x, y + row), width)) {
            *to = (*to & rgbmask) | makepixel(valueof(from, shown), 0, 0, 0);
            ++to;
        }
    }
}

spriteimage sprite_32::image() const {
    return {externalpixels != nullptr ? externalpixels : pixels.data(), nullptr, externalpitch};
}

void toolkit::targetsprite32(sprite_32& target) {
    selectsprite(target.pixels, target.width, target.height);
}

} // namespace nuvo

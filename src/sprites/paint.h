#pragma once

#include "toolkit/toolkit.h"

namespace nuvo {

// What a draw's colour does to each source pixel before it meets the target, by Java's numbers.
enum class preblendmode { tint = 0, none = 1, mix = 2 };

// How a sprite is drawn: its pixels are pre-blended with the colour, then blended with the target.
struct spritepaint {
    preblendmode preblend;
    pixel colour;
    blendmode blend;

    // From Java's numbers, valid or not: each draw has its own moment for testing them. The colour
    // may be a pixel or a Java int.
    constexpr spritepaint(int preblend, i64 colour, int blend)
        : preblend(preblendmode{preblend}), colour(static_cast<pixel>(colour)),
          blend(blendmode{blend}) {}

    bool knownblend() const { return blend >= blendmode::store && blend <= blendmode::add; }
    bool knownpreblend() const {
        return preblend >= preblendmode::tint && preblend <= preblendmode::mix;
    }

    void checkmodes() const {
        if (!knownblend()) {
            throw IllegalArgumentException("Invalid blend mode");
        }
        if (!knownpreblend()) {
            throw IllegalArgumentException("Invalid preblend mode");
        }
    }
};

} // namespace nuvo

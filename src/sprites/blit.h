#pragma once

#include "sprites/image.h"
#include "util/rectangle.h"

namespace nuvo {

// What every loop is given: a sprite's pixels, and the part of the target that it may change.
struct blit {
    spriteimage image;
    rectangle area; // inside the clip, and not empty
    pixel* target;
    int targetpitch;

    pixel* targetat(int x, int y) const { return target + (y * targetpitch + x); }
};

// The target position of the sprite's first stored pixel, in a draw that is not scaled.
struct placement {
    int x, y;
};

} // namespace nuvo

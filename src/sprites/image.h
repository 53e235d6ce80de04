#pragma once

#include "util/pixel.h"

namespace nuvo {

// Where a sprite's pixels are at the moment.
struct spriteimage {
    const pixel* colours; // the pixels, or the palette; null once the pool has been emptied
    const u8* indices;    // only with a palette
    int pitch;            // pixels from one row to the next

    bool exists() const { return colours != nullptr; }
};

} // namespace nuvo

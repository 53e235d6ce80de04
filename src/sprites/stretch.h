#pragma once

#include "util/numbers.h"

namespace nuvo {

// A scaled draw's positions, and the first of a transformed draw, pass through 16.16 bits, which
// can name no more stored pixels than this: a longer axis draws nothing.
inline constexpr int longestaxis = 1 << 16;

// One axis of a sprite: its stored pixels, and the frame round them.
struct spriteaxis {
    int stored;
    int leadingpad;
    i64 full;
};

// One axis of a scaled draw: the target pixels begin <= i < end show the stored pixels
// (start + (i - begin) * step) >> 16, all of which exist.
struct stretch {
    int begin = 0, end = 0;
    u32 start = 0, step = 0;

    // Lays the frame over length > 0 target pixels from the given one, and cuts it to the clip.
    static stretch of(const spriteaxis& axis, int from, int length, int clipbegin, int clipend);
};

} // namespace nuvo

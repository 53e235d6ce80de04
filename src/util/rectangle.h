#pragma once

#include "native/checks.h"
#include "util/numbers.h"

namespace nuvo {

// Pixels left <= x < right, top <= y < bottom. It may be empty or inverted.
struct rectangle {
    int left = 0, top = 0, right = 0, bottom = 0;

    // Edges beyond an int's range stop there, which changes no intersection with a real target.
    static constexpr rectangle sized(i64 x, i64 y, i64 width, i64 height) {
        return {saturatetoint(x), saturatetoint(y), saturatetoint(x + width),
                saturatetoint(y + height)};
    }

    constexpr bool empty() const { return right <= left || bottom <= top; }

    // Of a rectangle that lies inside a target, such as any non-empty intersection with the clip.
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }

    constexpr bool contains(i64 x, i64 y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    constexpr rectangle intersect(const rectangle& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

// Refuses a rectangle that does not lie inside an image of the given size.
inline rectangle checkinside(int x, int y, int w, int h, int imagewidth, int imageheight) {
    checkrange("x", x, 0, imagewidth);
    checkrange("y", y, 0, imageheight);
    checkrange("w", w, 0, imagewidth - x);
    checkrange("h", h, 0, imageheight - y);
    return rectangle::sized(x, y, w, h);
}

// Refuses an array that does not hold h rows of w elements, the first at offset and each scan
// (which may be 0 or negative) after the one before.
inline void checkrows(const char* name, i64 length, int offset, int scan, int w, int h) {
    if (w > 0 && h > 0) {
        const i64 lastrow = offset + i64{h - 1} * scan;
        checkrange("offset", offset, 0);
        checkrange("offset + (h - 1) * scan", lastrow, 0);
        checklength(name, length, std::max<i64>(offset, lastrow) + w);
    }
}

} // namespace nuvo

/*
 * Creates sprites of plain colours in pool memory, blank, from a target or from given rows, and
 * copies rectangles into them. Both copies check the rectangle first and then find the pixels
 * through needpixels, which refuses a sprite whose memory is gone.
 */
#include "sprites/directsprite.h"

namespace nuvo {

directsprite::directsprite(nuvo::toolkit& toolkit, memorymanager& pool, int width, int height)
    : sprite(toolkit, width, height), pixels(pool, i64{width} * height) {}

directsprite::directsprite(nuvo::toolkit& toolkit, memorymanager& pool, int x, int y, int width,
                           int height)
    : sprite(toolkit, width, height) {
    // Checked before allocating, so a rectangle that does not fit costs no pool memory.
    if (width > 0 && height > 0) {
        checkinside(x, y, width, height, toolkit.width, toolkit.height);
    }
    pixels = allocatedmemory<pixel>(pool, i64{width} * height);
    // This checks again: asked to free memory, Java may have selected another target.
    grabframe(0, 0, width, height, x, y);
}

directsprite::directsprite(nuvo::toolkit& toolkit, memorymanager& pool,
                           const sourcerows<pixel>& source)
    : directsprite(toolkit, pool, source.checked("pixels").width, source.height) {
    source.copyto(pixels.data(), width);
}

directsprite::~directsprite() {
    // The body runs before the member is destroyed, so the target is released while its memory
    // still exists.
    if (!pixels.isnull()) {
        nuvo::toolkit::releasetarget(pixels);
    }
}

void directsprite::writepixels(int x, int y, const sourcerows<pixel>& source) {
    // An empty source returns before the position is checked.
    if (!source.empty()) {
        checkinside(x, y, source.width, source.height, width, height);
        source.checked("source").copyto(needpixels() + (y * width + x), width);
    }
}

void directsprite::grabframe(int x, int y, int w, int h, int sourcex, int sourcey) {
    if (w > 0 && h > 0) {
        checkinside(x, y, w, h, width, height);
        const rectangle area = checkinside(sourcex, sourcey, w, h, toolkit.width, toolkit.height);
        toolkit.readpixels(area, needpixels() + (y * width + x), width);
    }
}

pixel* directsprite::needpixels() {
    if (pixels.data() == nullptr) {
        throw IllegalStateException("the sprite's pool has been emptied");
    }
    return pixels.data();
}

// Unlike needpixels this does not throw, so the pointer is null once the pool has been emptied.
spriteimage directsprite::image() const {
    return {pixels.data(), nullptr, width};
}

} // namespace nuvo

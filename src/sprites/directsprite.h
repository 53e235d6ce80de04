#pragma once

#include "sprites/sourcerows.h"
#include "sprites/sprite.h"

namespace nuvo {

// A sprite that stores colours, not palette indices, and so can be a target and exchange pixels
// with one. The copies are unclipped: they refuse what does not fit, and convert nothing.
class directsprite : public sprite {
public:
    // Blank.
    directsprite(nuvo::toolkit& toolkit, memorymanager& pool, int width, int height);
    // A copy of the target's rectangle at (x, y).
    directsprite(nuvo::toolkit& toolkit, memorymanager& pool, int x, int y, int width, int height);
    // A copy of pixels that are not in pool memory.
    directsprite(nuvo::toolkit& toolkit, memorymanager& pool, const sourcerows<pixel>& source);
    ~directsprite() override;

    allocatedmemory<pixel> pixels; // rows of width pixels, without gaps

    // These two replace the pixels from (x, y) on, and do nothing for a size of 0 or less.
    void writepixels(int x, int y, const sourcerows<pixel>& source);
    void grabframe(int x, int y, int w, int h, int sourcex, int sourcey);

protected:
    // Without pixels of its own.
    directsprite(nuvo::toolkit& toolkit, int width, int height) : sprite(toolkit, width, height) {}

    // Throws IllegalStateException if the pool has been emptied.
    pixel* needpixels();
    spriteimage image() const override;
};

} // namespace nuvo

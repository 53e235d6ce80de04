#pragma once

#include "sprites/blit.h"
#include "sprites/paint.h"
#include "sprites/stretch.h"
#include "sprites/transform.h"

namespace nuvo {

// The loops of one class of sprite. They trust their arguments, the modes included.
struct spriteloops {
    void (*draw)(const blit&, placement, const spritepaint&);
    void (*drawclipped)(const blit&, placement, const placedspans&);
    void (*drawscaled)(const blit&, const stretch& across, const stretch& down, const spritepaint&);
    void (*drawaffine)(const blit&, const spritetransform&, const spritepaint&);
    void (*drawaffineclipped)(const blit&, const spritetransform&, const placedspans&);
};

// Everything in which the draws of one class of sprite differ from those of another.
struct spriteform {
    spriteloops loops;

    // A busy toolkit refuses all other draws of every class.
    bool busyrefusesclipped = false;
    bool busyrefusesscaled = false;
    // A scaled draw tests its modes even when the clip leaves nothing of it.
    bool testshiddenscaled = false;
    // The span-clipped draw counts a run's columns from the clip's left edge, not the target's.
    bool spansfromclipleft = false;
    // A transformed draw that is too enlarged to step at all repeats one pixel, else draws nothing.
    bool drawsconstantaffine = false;
};

} // namespace nuvo

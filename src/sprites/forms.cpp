// The six classes of sprite, side by side: their sources, their pixel rules and their habits.
#include "sprites/form.h"
#include "sprites/loops.h"
#include "sprites/rules.h"
#include "sprites/sprite_24.h"
#include "sprites/sprite_32.h"
#include "sprites/sprite_8.h"

namespace nuvo {
namespace {

// Joins a pixel source to its rules and yields the five functions that a spriteform needs. A class
// whose transformed draws blend like its others leaves out the third argument.
template <class source, class rules, class affinerules = rules>
struct loopsof {
    static void draw(const blit& job, placement at, const spritepaint& paint) {
        // The lambda is generic, so the loop is compiled separately for each type of rule that
        // withrule passes, and the choice is made once per draw, not per pixel.
        withrule<rules>(paint, [&](const auto& rule) { drawloop<source>(job, at, rule); });
    }
    static void drawclipped(const blit& job, placement at, const placedspans& spans) {
        // Span-clipped draws get no paint, so their rule is fixed.
        clippedloop<source>(job, at, spans, rules::clipped());
    }
    static void drawscaled(const blit& job, const stretch& across, const stretch& down,
                           const spritepaint& paint) {
        withrule<rules>(paint,
                        [&](const auto& rule) { scaledloop<source>(job, across, down, rule); });
    }
    static void drawaffine(const blit& job, const spritetransform& transform,
                           const spritepaint& paint) {
        withrule<affinerules>(paint,
                              [&](const auto& rule) { affineloop<source>(job, transform, rule); });
    }
    static void drawaffineclipped(const blit& job, const spritetransform& transform,
                                  const placedspans& affineclip) {
        affineclippedloop<source>(job, transform, affineclip, affinerules::clipped());
    }

    // The order must be that of the members of spriteloops. All five signatures differ, so a swap
    // would not compile.
    static constexpr spriteloops all{draw, drawclipped, drawscaled, drawaffine, drawaffineclipped};
};

} // namespace

// Sets every habit. The form is static, so the reference stays valid and all sprites of the class
// share it.
const spriteform& sprite_24::form() const {
    static constexpr spriteform own{
        .loops = loopsof<directsource, portablekeyrules>::all,
        .busyrefusesclipped = true,
        .busyrefusesscaled = true,
        .testshiddenscaled = true,
        .spansfromclipleft = true,
        .drawsconstantaffine = true,
    };
    return own;
}

// Has separate rules for transformed draws. A busy toolkit still allows scaled draws here, and one
// that is clipped away does not have its modes tested.
const spriteform& sprite_32::form() const {
    static constexpr spriteform own{
        .loops = loopsof<directsource, portablealpharules, portablealphaaffinerules>::all,
        .busyrefusesclipped = true,
        .spansfromclipleft = true,
        .drawsconstantaffine = true,
    };
    return own;
}

// Runs count from the target's edge here: with the clip's left at 10, a run at column 5 of an
// unmoved span clip starts at x 5, not at 15 as in sprite_24.
const spriteform& sprite_8::form() const {
    static constexpr spriteform own{
        .loops = loopsof<indexedsource, portableindexrules, portableindexaffinerules>::all,
        .busyrefusesclipped = true,
        .busyrefusesscaled = true,
        .testshiddenscaled = true,
        .drawsconstantaffine = true,
    };
    return own;
}

// Being busy stops neither clipped nor scaled draws, and a transformed draw too enlarged to step
// draws nothing.
const spriteform& asm_sprite_24::form() const {
    static constexpr spriteform own{
        .loops = loopsof<directsource, bytewisekeyrules>::all,
        .spansfromclipleft = true,
    };
    return own;
}

const spriteform& asm_sprite_32::form() const {
    static constexpr spriteform own{
        .loops = loopsof<directsource, bytewisealpharules>::all,
        .spansfromclipleft = true,
    };
    return own;
}

// Shares its rules with asm_sprite_24 and differs from it only in reading indexed pixels, in
// refusing clipped draws when busy, and in where runs are counted from.
const spriteform& asm_sprite_8::form() const {
    static constexpr spriteform own{
        .loops = loopsof<indexedsource, bytewisekeyrules>::all,
        .busyrefusesclipped = true,
    };
    return own;
}

} // namespace nuvo

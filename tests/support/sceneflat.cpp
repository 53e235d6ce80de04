// The upper part of the scene: shapes, sprites and glyphs.
#include "support/scene.h"

namespace standin {
namespace {

constexpr int side = 21; // of a sprite, a glyph and the span clip; odd, so that rows have tails
constexpr int cell = 26; // from one drawing to the next
constexpr int modes = 3; // of blending, and of pre-blending
constexpr jint tint = argb(0xa0ffc060);

template <class element, class function>
std::vector<element> picture(function&& at) {
    std::vector<element> values;
    values.reserve(side * side);
    for (int index = 0; index < side * side; ++index) {
        values.push_back(static_cast<element>(at(index % side, index / side)));
    }
    return values;
}

// An F, which shows any turn or flip, in bands numbered from 1; 0 outside it.
int letter(int x, int y) {
    // The bands run from 1 to 5, as x + y is at most 26 inside the letter. This keeps them within
    // the palette's eight entries.
    const bool inside = x < 6 || y < 5 || (y >= 9 && y < 13 && x < 15);
    return inside ? 1 + (x + y) / 6 : 0;
}

const std::vector<jint> palette{0,        0xff4040, 0xffa020, 0xf0f040,
                                0x40e060, 0x40c0ff, 0x8060ff, 0xffffff};

// The draws of a class of sprites.
struct spriteclass {
    // The types are those of q's natives, so another class's native fits here only if its C++
    // function type is the same. A table with a mismatched native doesn't compile.
    decltype(q_E) plain;
    decltype(q_PA) tiled, scaled;
    decltype(q_ta) transformed;
    decltype(q_W) clipped;
    decltype(q_MA) transformedclipped;
};

constexpr spriteclass class24{q_E, q_PA, q_XA, q_ta, q_W, q_MA};
constexpr spriteclass class32{na_E, na_PA, na_XA, na_ta, na_ya, na_ja};
constexpr spriteclass class8{va_E, va_PA, va_XA, va_ta, va_LA, va_G};

// Fills one row of cells from left to right: nine plain draws, three scaled, three transformed,
// then one each of clipped, transformed and clipped, and tiled. The scaled and transformed draws
// of a mode are three cells apart.
void drawrow(jvm& vm, const spriteclass& draws, jobject sprite, jobject clip, int y) {
    const auto top = static_cast<float>(y);
    for (int mode = 0; mode < modes; ++mode) {
        for (int preblend = 0; preblend < modes; ++preblend) {
            // One cell for each pair of mode and pre-blend: mode 2 with pre-blend 1 is cell 7, at
            // x = 179. The 3 puts the very first draw partly outside the frame.
            vm.call(draws.plain, sprite, (mode * modes + preblend) * cell - 3, y, preblend, tint,
                    mode);
        }
        const int x = (9 + mode) * cell;
        vm.call(draws.scaled, sprite, x, y, 15 + 4 * mode, 24, mode, tint, mode);
        const auto left = static_cast<float>(x + 3 * cell);
        vm.call(draws.transformed, sprite, left + 6.5F, top, left + 24, top + 7.25F, left, top + 17,
                mode, tint, mode);
    }
    vm.call(draws.clipped, sprite, 15 * cell, y, clip, 15 * cell, y);
    vm.call(draws.transformedclipped, sprite, 17 * cell - 2, top + 22, 16 * cell, top + 20,
            17 * cell - 4, top, clip, 16 * cell, y);
    vm.call(draws.tiled, sprite, 17 * cell, y, 50, 24, 1, 0, 1);
}

} // namespace

// The sprites come last because two of them are copied from the target, at places where the shapes
// and glyphs have been drawn by then. Another order would change what they hold.
void scene::drawflat() {
    const jobject clip = makespanclip();
    drawshapes(clip);
    drawglyphs(clip);
    drawsprites(clip);
}

// A diamond.
jobject scene::makespanclip() {
    std::vector<jint> starts;
    std::vector<jint> lengths;
    // Row 0 starts at 10 with length 1, and row 10 starts at 0 with the full 21. As side is odd,
    // the diamond is symmetrical.
    for (int row = 0; row < side; ++row) {
        starts.push_back(std::abs(row - side / 2));
        lengths.push_back(side - 2 * starts.back());
    }
    const jobject clip = make("g");
    vm.call(g_na, clip, toolkit, pool, side, side, ints(starts), ints(lengths));
    return clip;
}

void scene::drawshapes(jobject clip) {
    const jbyteArray mask = vm.arraywith(picture<jbyte>(letter));
    for (int mode = 0; mode < modes; ++mode) {
        // Each mode has a block of four cells, starting at 0, 104 and 208. The single draw after
        // the loop takes the cell behind the third block.
        const int x = mode * 4 * cell;
        vm.call(c_M, toolkit, x - 2, -2, 23, 24, tint, mode);
        vm.call(c_S, toolkit, x + cell + 10, 12, 11, argb(0xc040a0ff), mode);
        vm.call(c_ua, toolkit, x + 2 * cell, 2, 17, 23, argb(0x80800000), tint, mask, side, mode);
        vm.call(c_d, toolkit, x + 3 * cell, 2, side, tint, mode);
        vm.call(c_BA, toolkit, x + 3 * cell, 2, side, tint, mode);
        vm.call(c_LA, toolkit, x + 3 * cell, 2, x + 4 * cell - 4, 17, tint, mode);
        vm.call(c_da, toolkit, x + 3 * cell, 22, x + 4 * cell, 5, argb(0xffffffff), mode, clip,
                x + 3 * cell, 2);
    }
    vm.call(c_GA, toolkit, tint, clip, 12 * cell, 2);
}

void scene::drawglyphs(jobject clip) {
    const jbyteArray mask = vm.arraywith(picture<jbyte>(letter));
    const jobjectArray masks = vm.objectarray({mask, mask});
    // The two glyphs share one mask, but the second has only 13 rows and an offset of 2, so glyphs
    // of unequal height are covered. The same offsets are passed for both parameters below.
    const jintArray widths = ints({side, side});
    const jintArray heights = ints({side, 13});
    const jintArray offsets = ints({0, 2});

    const jobject plain = make("b");
    vm.call(b_MA, plain, toolkit, pool, masks, widths, heights, offsets, offsets);
    vm.call(b_g, plain, 1, 0, cell, tint, 0);
    vm.call(b_w, plain, 0, cell, cell, tint, 0, clip, cell, cell);
    vm.call(b_za, plain, 0, 2 * cell, cell, tint, 0);

    const jobject indexed = make("h");
    vm.call(h_U, indexed, toolkit, pool, masks, ints(palette), widths, heights, offsets, offsets);
    // The colour draws take cells 3 to 5 and the mono ones 6 to 8, to the right of the plain
    // glyphs.
    for (const bool mono : {false, true}) {
        const int x = (mono ? 6 : 3) * cell;
        vm.call(h_g, indexed, 1, x, cell, tint, mono);
        vm.call(h_ma, indexed, 0, x + cell, cell, tint, mono, clip, x + cell, cell);
        vm.call(h_za, indexed, 0, x + 2 * cell, cell, tint, mono);
    }
}

void scene::drawsprites(jobject clip) {
    // The top byte falls by fade on each row: with 9 it goes from 255 to 75 in row 20, and with 0
    // it stays at 255. A fade above 12 would drop below zero and wrap. Places outside the letter
    // are 0 in all four channels.
    const auto pixels = [&](int fade) {
        return ints(picture<jint>([&](int x, int y) {
            return letter(x, y) != 0 ? (255U - fade * y) << 24 | palette[letter(x, y)] : 0;
        }));
    };
    const jobject sprite8 = make("va");
    const jobject sprite24 = make("q");
    const jobject sprite32 = make("na");
    vm.call(va_sa, sprite8, toolkit, pool, ints(palette), vm.arraywith(picture<jbyte>(letter)), 0,
            side, side, side);
    vm.call(q_da, sprite24, toolkit, pool, pixels(0), 0, side, side, side);
    vm.call(na_JA, sprite32, toolkit, pool, pixels(9), 0, side, side, side);
    vm.call(va_l, sprite8, 1, 2, 0, 1);

    // Sprites copied from the target have drawing code of their own.
    const jobject copy24 = make("q");
    const jobject copy32 = make("na");
    vm.call(q_b, copy24, toolkit, pool, 3 * cell, cell, side, side);
    vm.call(na_BA, copy32, toolkit, pool, cell, 2, side, side);
    vm.call(na_J, copy32, cell, 2, 2);

    // While a sprite is the target, an allocation may move the target itself.
    const jobject sheet = make("na");
    vm.call(na_M, sheet, toolkit, pool, 2 * side, side);
    vm.call(c_O, toolkit, sheet);
    vm.call(c_S, toolkit, side, 10, 10, tint, 0);
    // Never drawn itself. It is here for its allocation, which falls between two draws into the
    // sheet, so that the second has to find the target wherever it now is.
    const jobject blank = make("q");
    vm.call(q_N, blank, toolkit, pool, 64, 64);
    vm.call(na_E, sprite32, 0, 0, 1, 0, 1);
    vm.call(c_ga, toolkit, canvas);
    vm.call(na_E, sheet, 10 * cell, cell, 1, 0, 1);

    // Five rows from y = 52 to 156, below the shapes and the glyphs. The copied sprites go through
    // the same tables as those made from pixels, so both kinds get the same set of draws.
    drawrow(vm, class8, sprite8, clip, 2 * cell);
    drawrow(vm, class24, sprite24, clip, 3 * cell);
    drawrow(vm, class32, sprite32, clip, 4 * cell);
    drawrow(vm, class24, copy24, clip, 5 * cell);
    drawrow(vm, class32, copy32, clip, 6 * cell);
}

} // namespace standin

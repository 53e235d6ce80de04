// The sprites that Java can't make, and wild draws for the sanitizers to watch.
#include "sprites/spanclip.h"
#include "sprites/sprite_24.h"
#include "sprites/sprite_32.h"
#include "sprites/sprite_8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace nuvo {
namespace {

// The fixture draws into a sprite that is itself the toolkit's target. Members are made in the
// order of their declaration, so kit and pool must stay above target, which is built from both.
// The constructor's body then runs last and hands the finished target to kit.
class sprites : public testing::Test {
protected:
    static constexpr int size = 16;

    sprites() { kit.targetsprite32(target); }

    void clear(pixel colour) { std::ranges::fill(target.pixels.span(), colour); }
    std::vector<pixel> firstrow(int count) const { return {kit.pixels, kit.pixels + count}; }

    // One pixel of index 1, then one of index 0; both have the given colour.
    sprite_8 pair(pixel colour) {
        // The palette gives index 0 the same colour as index 1, so a draw that takes index 0 for a
        // hole differs visibly from one that stores it.
        static constexpr std::array<u8, 2> indices{1, 0};
        return {kit, pool, std::array{colour, colour}, {indices, 0, 2, 2, 1}};
    }

    spanclip spans(std::span<const i32> starts, std::span<const i32> lengths) {
        return {0, 0, {pool, starts}, {pool, lengths}};
    }

    toolkit kit;
    memorymanager pool{1 << 20};
    sprite_32 target{kit, pool, size, size};
};

TEST_F(sprites, portable8hasitsownpixelrules) {
    constexpr pixel source = 0x80ff4020, below = 0x90f0f010, grey = 0x40808080;
    struct worked {
        spritepaint paint;
        pixel plain, transformed;
    };
    // With 0 first and 0 last, a colour channel is multiplied by the tint and divided by 256: ff,
    // 40 and 20 by 80 give 7f, 20 and 10, and alpha becomes 0. With 1 first and 2 last, the source
    // is added to below: colours stop at ff, while alpha wraps, 80 + 90 giving 10. Plain and
    // transformed draws differ in two of the eleven cases, both with 0 first and 1 last.
    const std::vector<worked> cases{
        {{1, grey, 0}, source, source},           {{0, grey, 0}, 0x7f2010, 0x7f2010},
        {{2, grey, 0}, 0x9e6f67, 0x9e6f67},       {{1, grey, 1}, source, source},
        {{0, grey, 1}, 0xd3bb0f, 0xd2bb0f},       {{0, 0xff808080, 1}, 0x7e200f, 0x7f2010},
        {{0, 0xffffffff, 1}, 0xfd401f, 0xfd401f}, {{2, grey, 1}, 0x9e6f67, 0x9e6f67},
        {{1, grey, 2}, 0x10ffff30, 0x10ffff30},   {{0, grey, 2}, 0x90ffff20, 0x90ffff20},
        {{2, grey, 2}, 0x90ffff77, 0x90ffff77}};
    const sprite_8 shown = pair(source);
    // The loop must go by reference, since the trace finds the case's number by subtracting the
    // address of the first.
    for (const worked& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        const auto expected = [&](pixel drawn) {
            // A store also writes the pixel of index 0, while the other blends leave what was
            // below. The third pixel lies beyond the sprite and must survive.
            return std::vector{drawn, each.paint.blend == blendmode::store ? drawn : below, below};
        };
        // The target is refilled before each of the three draws, because a blend reads what the
        // last one left there.
        clear(below);
        shown.draw(0, 0, each.paint);
        EXPECT_EQ(firstrow(3), expected(each.plain));
        clear(below);
        shown.drawscaled(0, 0, 2, 3, each.paint);
        EXPECT_EQ(firstrow(3), expected(each.plain));
        clear(below);
        shown.drawtransformed({0, 0, 2, 0, 0, 1}, each.paint);
        EXPECT_EQ(firstrow(3), expected(each.transformed));
    }
}

TEST_F(sprites, portable8hasitsownhabits) {
    sprite_8 shown = pair(7);
    // One row is open, from column 2 on. At x = 1 the pixel of index 1 falls on column 1, outside
    // the span; at x = 2 it shows on column 2. The transformed draw puts it on column 4. Columns 3
    // and 5 stay 0, so index 0 is a hole to the clipped draws.
    const spanclip shape = spans(std::array{2}, std::array{9});
    kit.setclip({1, 0, size, size});
    for (const int x : {1, 2}) {
        shown.drawclipped(x, 0, shape, 0, 0);
        shown.drawtransformedclipped({4, 0, 6, 0, 4, 1}, shape, 0, 0);
    }
    EXPECT_EQ(firstrow(6), (std::vector<pixel>{0, 0, 7, 0, 7, 0}));
    // Two pixels stretched over 200,000 columns. Both have colour 7 and a store writes index 0 as
    // well, so the window fills with 7 from column 1, where the clip starts.
    shown.drawtransformed({-1e5F, -1e5F, 1e5F, -1e5F, -1e5F, 1e5F}, {1, 0, 0});
    EXPECT_EQ(firstrow(4), (std::vector<pixel>{0, 7, 7, 7}));

    // The bad blend is refused although column 99 lies past the target, and a busy toolkit is
    // refused although a size of 0 by 0 leaves nothing to draw. An early return for empty draws
    // must come after these checks.
    EXPECT_THROW(shown.drawscaled(99, 0, 1, 1, {1, 0, 3}), IllegalArgumentException);
    kit.busy = true;
    EXPECT_THROW(shown.drawscaled(0, 0, 0, 0, {1, 0, 0}), IllegalStateException);
    EXPECT_THROW(shown.drawclipped(0, 0, shape, 0, 0), IllegalStateException);
}

TEST_F(sprites, aviewreadsrowsatexturepitchapart) {
    // The last row ends at its last texel, without the gap that follows the others, so a sanitizer
    // sees a read beyond it.
    std::vector<pixel> texels((texturesize - 1) * texturepitch + texturesize);
    std::iota(texels.begin(), texels.end(), 0);
    // Each texel holds its own index. Shrinking the view to 16 pixels takes every eighth texel, so
    // column 3 of row 5 shows column 24 of row 40.
    sprite_32(kit, texels.data()).drawscaled(0, 0, size, size, {1, 0, 0});
    EXPECT_EQ(*kit.pixelat(3, 5), 3 * 8 + 5 * 8 * texturepitch);
    // Drawn at full size from -127, the view has just its last texel left at the target's corner.
    asm_sprite_32(kit, texels.data()).drawscaled(-127, -127, 128, 128, {1, 0, 0});
    EXPECT_EQ(*kit.pixelat(0, 0), texels.back());
}

// The target is one of the sprites drawn.
TEST_F(sprites, wilddrawsstayinsidetheclip) {
    std::mt19937 random(1);
    // One number in four is wild; the others run from -8 to 21, a little past both sides of the
    // target.
    const auto anyint = [&] {
        constexpr std::array<int, 6> wild{INT32_MIN, INT32_MAX, 32768, -32768, 65537, 1 << 30};
        return random() % 4 == 0 ? wild[random() % wild.size()]
                                 : static_cast<int>(random() % 30) - 8;
    };
    const auto anyfloat = [&] {
        const std::array<float, 6> wild{NAN, INFINITY, -3e38F, 1e-30F, 3e7F, 5.0001F};
        return random() % 8 == 0 ? wild[random() % wild.size()] : static_cast<float>(anyint());
    };
    sprite_8 indexed = pair(1);
    asm_sprite_24 tall(kit, pool, 1, 65536);
    asm_sprite_32 none(kit, pool, 0, 3);
    constexpr pixel untouched = 0x01020304;
    constexpr rectangle clip{2, 3, 13, 14};
    clear(untouched);
    kit.setclip(clip);

    for (int turn = 0; turn < 40000; ++turn) {
        // Padding persists in a sprite, so all four sides are chosen anew each turn, the target's
        // own included.
        sprite& shown = *std::array<sprite*, 4>{&indexed, &tall, &none, &target}[turn % 4];
        for (int* pad : {&shown.padleft, &shown.padtop, &shown.padright, &shown.padbottom}) {
            *pad = random() % 2 == 0 ? anyint() : 0;
        }
        // The four sprites share a pair of modes before it changes: turns 0 to 3 use 0 and 0, turn
        // 4 goes to 1 and 0, turn 12 to 0 and 1. After 36 turns every sprite has met all nine
        // pairs.
        const spritepaint paint(turn / 4 % 3, static_cast<pixel>(random()), turn / 12 % 3);
        const spanclip shape =
            spans(std::array{anyint(), anyint(), 0}, std::array{anyint(), anyint()});
        const parallelogram corners{anyfloat(), anyfloat(), anyfloat(),
                                    anyfloat(), anyfloat(), anyfloat()};
        shown.draw(anyint(), anyint(), paint);
        shown.drawclipped(anyint(), anyint(), shape, anyint(), anyint());
        shown.drawtiled(anyint(), anyint(), anyint(), anyint(), paint);
        shown.drawscaled(anyint(), anyint(), anyint(), anyint(), paint);
        shown.drawtransformed(corners, paint);
        shown.drawtransformedclipped(corners, shape, anyint(), anyint());
    }
    for (int at = 0; at < size * size; ++at) {
        EXPECT_TRUE(clip.contains(at % size, at / size) || target.pixels[at] == untouched) << at;
    }
    // Without this, draws that did nothing at all would pass.
    EXPECT_NE(*kit.pixelat(clip.left, clip.top), untouched);
}

// The largest sprites that a pool holds, drawn in every way for the sanitizers to watch. A block
// has at most 2^31 - 1 bytes, less the 200 KiB that a pool keeps behind its buffer. That allows far
// longer sides than a transformed draw shows, so the longest side that one shows, and one more, are
// also tried, the other side as long as the bytes allow.
class largestsprites : public sprites {
protected:
    static constexpr i64 mostbytes = largestallocation - 204'800;
    static constexpr int longest = 1 << 16;
    static constexpr pixel mark = 0xff123456; // the last stored pixel's colour
    static constexpr pixel untouched = 0x01020304;

    // Makes every transformed draw of the sprite, a copy last.
    void drawineveryway(const sprite& shown) {
        struct placed {
            parallelogram corners;
            int x, y; // where the last stored pixel lands, if anywhere in particular
        };
        const auto w = static_cast<float>(shown.width);
        const auto h = static_cast<float>(shown.height);
        // The first places the sprite at full size with its last pixel in the bottom right corner,
        // the second turns it by half a turn, and the third by a quarter turn, which brings that
        // pixel to the top right. The fourth squeezes the whole sprite into the target, where no
        // single pixel can be foretold.
        const std::array<placed, 4> placements{{{{16 - w, 16 - h, 16, 16 - h, 16 - w, 16}, 15, 15},
                                                {{w, h, 0, h, w, 0}, 0, 0},
                                                {{16 - h, w, 16 - h, 0, 16, w}, 15, 0},
                                                {{0, 0, size, 0, 0, size}, -1, -1}}};
        const bool shows = shown.width <= longest && shown.height <= longest;
        for (const placed& each : placements) {
            clear(untouched);
            for (int pair = 0; pair < 9; ++pair) {
                shown.drawtransformed(each.corners, {pair % 3, 0x80402010, pair / 3});
            }
            shown.drawtransformedclipped(each.corners, everywhere, 0, 0);
            // The copy comes last because it replaces what the nine paints left, so the mark can
            // be compared exactly.
            shown.drawtransformed(each.corners, {1, 0, 0});
            if (!shows) {
                EXPECT_EQ(std::ranges::count(target.pixels.span(), untouched), size * size);
            } else if (each.x >= 0) {
                EXPECT_EQ(*kit.pixelat(each.x, each.y), mark);
            }
        }
    }

    template <class direct>
    void drawdirect(int w, int h) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        // The sprite takes nearly the whole pool, so it has to be gone before the next one is
        // made.
        direct shown(kit, big, w, h);
        shown.pixels[shown.pixels.count() - 1] = mark;
        drawineveryway(shown);
    }

    memorymanager big{static_cast<u32>(mostbytes)};
    const spanclip everywhere = spans(std::vector<i32>(size, 0), std::vector<i32>(size, size));
};

TEST_F(largestsprites, readonlytheirownpixels) {
    constexpr auto most = static_cast<int>(mostbytes / sizeof(pixel));
    EXPECT_THROW(asm_sprite_32(kit, big, most + 1, 1), OutOfMemory);
    // By the sizes given above, most is 536,819,711 pixels, and a side of 65,536 leaves room for
    // 8191 along the other.
    for (const auto& [w, h] :
         std::vector<std::pair<int, int>>{{most, 1},
                                          {1, most},
                                          {longest, most / longest},
                                          {most / longest, longest},
                                          {longest + 1, most / (longest + 1)},
                                          {most / (longest + 1), longest + 1}}) {
        drawdirect<asm_sprite_24>(w, h);
        drawdirect<asm_sprite_32>(w, h);
        drawdirect<sprite_24>(w, h);
        drawdirect<sprite_32>(w, h);
    }

    // The index of the last stored pixel is the largest that any read forms. Making the sprite
    // takes long under the sanitizers, and so it is made once, the rows all alike.
    constexpr int rows = (mostbytes - 64) / longest; // the palette takes a few bytes of its own
    // A stride of 0 repeats this one row. Its last index is 1, which the palette turns into the
    // mark, so the last stored pixel has it as in the other sprites.
    std::vector<u8> row(longest);
    row.back() = 1;
    drawineveryway(
        asm_sprite_8(kit, big, std::array<pixel, 2>{0, mark}, {row, 0, 0, longest, rows}));
}

} // namespace
} // namespace nuvo

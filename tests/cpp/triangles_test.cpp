/*
 * Draws triangles with the library and compares them with a reference that works from the same
 * context. A test fills the fixture's context, and both then draw into their own copy of one
 * background, guard pixels included, so that a stray write counts as a difference. Other tests
 * hold the result against pixels, texels and row ranges worked out by hand. The last part calls
 * the dispatchers and checks that their picture equals that of the variant they should choose.
 * Drawing goes through the global rendertarget, which has to point at a live frame at that moment.
 */
#include "raster/submission.h"
#include "support/referencetriangle.h"
#include "support/variants.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace nuvo {
namespace {

using image = std::vector<pixel>;

constexpr int width = 53;
constexpr int height = 24;
constexpr int margin = 5; // guard pixels on every side of the clip window
constexpr int pitch = width + 2 * margin;
constexpr int framesize = pitch * (height + 2 * margin);
constexpr int texelcount = 127 * texturepitch + texturesize; // so that a sanitizer sees one too far

// The window starts past the guard rows and columns, at index 5 * 63 + 5 = 320, and keeps the
// pitch of the whole frame.
clipwindow windowin(image& frame) {
    return {&frame[margin * pitch + margin], width, height, pitch};
}

// Row and column count from the window's corner, so values down to -5 reach the guard pixels.
pixel pixelat(const image& frame, int row, int column) {
    return frame[(margin + row) * pitch + margin + column];
}

// The last two lanes must not matter; with NAN in them, a result that used them would go astray.
floats4 at(float row, float column) {
    return floats4::of(row, column, NAN, NAN);
}

// A raster context with noise for its textures, its intensity map and the target.
class triangles : public testing::Test {
protected:
    triangles() {
        for (int i = 0; i < 3; ++i) {
            textures[i].resize(texelcount);
            // A quarter are holes, and as many are black without being holes.
            std::generate(textures[i].begin(), textures[i].end(), [&] {
                // The mask 0 makes a hole, alphamask leaves black with some alpha, and the two
                // full masks keep the noise as it is.
                return bits() & std::array{0U, alphamask, ~0U, ~0U}[between(0, 3)];
            });
            context.texels[i] = textures[i].data();
        }
        std::generate(background.begin(), background.end(), [&] { return bits(); });
        std::generate(intensities.begin(), intensities.end(), [&] { return bits(); });
        context.intensitymap = intensities;
    }

    // The frames drawn into are gone by now, so the global window must not go on pointing at one.
    ~triangles() override { rendertarget = {}; }

    u32 bits() { return static_cast<u32>(random()); }
    // Both ends are included, and high must not be below low: between(0, 3) gives one of four
    // numbers.
    int between(int low, int high) { return low + static_cast<int>(bits() % (high - low + 1)); }

    image drawn(const std::function<void()>& draw) const {
        image frame = background;
        // The window points into this call's own frame, so it is set again for every picture and
        // serves nobody after the return.
        rendertarget = windowin(frame);
        draw();
        return frame;
    }

    image drawn(const std::string& variant) const {
        return drawn([&] { variants.at(variant)(context); });
    }

    image expected(const std::string& variant) const {
        image frame = background;
        reference::triangle(variant, context).draw(windowin(frame));
        return frame;
    }

    // Draws with the library, and checks that the reference agrees.
    image agreed(const std::string& variant) const {
        image frame = drawn(variant);
        const image wanted = expected(variant);
        // Only the first wrong pixel is reported. Its place is counted from the window, so index
        // 320 is row 0, column 0, and negative numbers name a guard pixel. The failure does not
        // end the test; callers that loop must look for it themselves.
        const auto wrong = std::mismatch(frame.begin(), frame.end(), wanted.begin());
        if (wrong.first != frame.end()) {
            const auto index = wrong.first - frame.begin();
            ADD_FAILURE() << variant << ": row " << index / pitch - margin << ", column "
                          << index % pitch - margin << std::hex << " is " << *wrong.first
                          << ", not " << *wrong.second;
        }
        return frame;
    }

    // The columns "first-end" that a flat triangle changes, for each row from 0 to its last.
    std::string coverage(floats4 a, floats4 b, floats4 c) {
        // With a background of 0 and a colour of 1, covered pixels can simply be counted. The
        // background stays cleared for the rest of the test.
        std::fill(background.begin(), background.end(), 0);
        context.setpositions(a, b, c);
        context.colour[0] = 1;
        const image frame = agreed("flat");
        std::string rows;
        for (int row = 0; row < height; ++row) {
            const auto start = frame.begin() + (margin + row) * pitch + margin;
            const auto first = std::find(start, start + width, 1) - start;
            // A row without a 1 gives first = 53 and a count of 0, so both ends are equal and the
            // row is written as a dot.
            const auto end = first + std::count(start, start + width, 1);
            rows += first == end ? ". " : std::to_string(first) + "-" + std::to_string(end) + " ";
        }
        // Empty rows at the end are cut off. If nothing was drawn, the search gives npos, and
        // adding 1 makes that a length of 0.
        return rows.substr(0, rows.find_last_not_of(". ") + 1);
    }

    // Tiny, middling, overhanging or huge; on whole pixels or between them; often level or thin.
    void choosepositions() {
        // 30 stands twice and so comes up twice as often. The largest reach, 32700, plus a centre
        // of at most 53 stays within the positions that can be drawn.
        const int reach = std::array{2, 4, 12, 30, 30, 90, 2000, 32700}[between(0, 7)];
        const int parts = std::array{1, 2, 10}[between(0, 2)];
        // Positions are whole, halves or tenths. With centre 10, parts 2 and a draw of 3, the
        // result is (20 + 3) / 2 = 11.5.
        const auto around = [&](int centre) {
            return static_cast<float>(centre * parts + between(-reach * parts, reach * parts)) /
                   parts;
        };
        const int row = between(0, height);
        const int column = between(0, width);
        auto& p = context.position;
        std::generate(p.begin(), p.end(), [&] { return at(around(row), around(column)); });
        const int i = between(0, 2);
        const floats4 next = p[(i + 1) % 3];
        // Half of the triangles stay as they are. The others get a level side, two corners at most
        // a pixel apart, a corner midway between the other two, which leaves next to no area, or
        // two corners on the same or adjoining rows.
        switch (between(0, 7)) {
        case 0: p[i] = at(next[0], p[i][1]); break;
        case 1: p[i] = at(next[0] + between(-1, 1), next[1] + between(-1, 1)); break;
        case 2: p[i] = (next + p[(i + 2) % 3]) * floats4::all(0.5F); break;
        case 3: p[i] = at(row, p[i][1]), p[(i + 1) % 3] = at(row + between(0, 1), next[1]); break;
        default: break;
        }
    }

    void chooseeverythingelse() {
        const int reach = std::array{300, 20000, 200000}[between(0, 2)];
        const auto coordinate = [&] { return between(-reach / 4, reach) + 0.25F; };
        // The third lane holds NAN, as no result may depend on it.
        context.u = floats4::of(coordinate(), coordinate(), NAN, coordinate());
        context.v = floats4::of(coordinate(), coordinate(), NAN, coordinate());
        for (int i = 0; i < 3; ++i) {
            context.colour[i] = bits();
            context.perspective[i] = floats4::of(1.0F / between(50, 3500), NAN, NAN, NAN);
            // One cell number in four is arbitrary, to go far beyond the ordinary range.
            context.setatlascell(i, between(0, 3) == 0 ? bits() : between(0, 600), bits(), bits());
        }
        context.setfogcolour(bits());
        context.setblendalpha(bits());
        context.intensityshift = between(0, 7) == 0 ? bits() : between(0, 4);
        // Sometimes the map is too short for the intensities asked for. Taking the last bytes, not
        // the first, puts its end at the end of the vector, where a sanitizer sees a read beyond
        // it.
        context.intensitymap =
            std::span(intensities).last(between(0, 3) == 0 ? between(1, 4000) : intensities.size());
    }

    std::mt19937 random{46};
    std::array<image, 3> textures;
    std::vector<u8> intensities = std::vector<u8>(127 * intensitypitch + texturesize);
    image background = image(framesize);
    rastercontext context;
};

TEST_F(triangles, everyvariantmatchesthereference) {
    constexpr int trials = 400;
    // The number has to be raised when a variant is added, which makes sure that the table really
    // lists it.
    ASSERT_EQ(variants.size(), 46U);
    for (const auto& [variant, setup] : variants) {
        const bool mixed = variant.starts_with("tex_mixed");
        int visible = 0;
        for (int trial = 0; trial < trials; ++trial) {
            choosepositions();
            chooseeverythingelse();
            // The mixed variants wrap one direction and clamp the other, so the trials alternate
            // between the two.
            context.setclampbounds(mixed && trial % 2 == 0, mixed && trial % 2 == 1);
            visible += agreed(variant) != background ? 1 : 0;
            // agreed only records a failure, and this stops at the first trial that has one.
            ASSERT_FALSE(HasFailure()) << "in trial " << trial;
        }
        // Agreement on empty pictures proves little, so more than 133 of the 400 trials must
        // change a pixel.
        EXPECT_GT(visible, trials / 3) << variant;
    }
}

TEST_F(triangles, coverthetopandleftedgesonly) {
    // Row 0 has no width at the tip. In row 1 the sides are at columns 3 and 5, and the pixel at 5
    // is left out, as is the whole of row 4, where the bottom side lies.
    EXPECT_EQ(coverage(at(0, 4), at(4, 0), at(4, 8)), ". 3-5 2-6 1-7");
    EXPECT_EQ(coverage(at(1, 2), at(1, 8), at(4, 2)), ". 2-8 2-6 2-4");
    EXPECT_EQ(coverage(at(2.5, 0), at(2.5, 3.5), at(3.5, 0)), ". . 0-4 0-2"); // halves to even
    // All three rows round to 3, so there is no row between top and bottom.
    EXPECT_EQ(coverage(at(2.6, 0), at(3, 9), at(3.4, 4)), "");
    // The right side moves in by 2 a row: 7 at row -2, 3 at row 0, 1 at row 1, and out of the
    // window after that.
    EXPECT_EQ(coverage(at(-2, -3), at(-2, 7), at(3, -3)), "0-3 0-1");
    // Sides as long as they can be, with slopes that do not fit 32 bits.
    EXPECT_EQ(coverage(at(0, -32768), at(0, 32767), at(1, 32767)), "0-53");
    EXPECT_EQ(coverage(at(0, -32768), at(1, 32767), at(3, -32768)), ". 0-53");
    EXPECT_EQ(coverage(at(-32768, -32768), at(-32768, 32767), at(2, 5)), "2-7 3-6");
}

TEST_F(triangles, gouraudholdsthecolourofthenextcolumn) {
    // Blue rises by 200 / 49 = 4.08 a column, so the last bits of the reciprocal do not matter.
    context.setpositions(at(0, 0), at(0, 49), at(7, 0));
    context.colour = {0, 200, 0};
    const auto lastrow = [&](const std::string& variant) {
        const image frame = agreed(variant);
        // Row 6 is the last, with 49 - 6 * 7 = 7 pixels.
        const auto start = frame.begin() + (margin + 6) * pitch + margin;
        return image(start, start + 7);
    };
    // The exact variant gives column 0 the value 4.08 cut to 4, and so on up to 28 in column 6.
    // Here the first four columns share one colour, the next two share 20, and the last has its
    // own.
    EXPECT_EQ(lastrow("gouraud"), (image{4, 4, 4, 4, 20, 20, 28}));
    EXPECT_EQ(lastrow("gouraudexact"), (image{4, 8, 12, 16, 20, 24, 28}));
}

// One pixel of a triangle with one colour and one texel, worked out by hand.
TEST_F(triangles, eachstagegivestheworkedpixel) {
    struct worked {
        const char* variant;
        pixel texel, colour, target;
        u32 setting; // the blend alpha, the intensity or the fog colour
        pixel result;
    };
    // Modulating multiplies two channels and drops eight bits, so ff by ff gives fe and 80 by ff
    // gives 7f. The case tex_wrap_add_blend shows that a sum is not capped before blending: c8 +
    // c8 = 400, of which 127 / 256 is 198. With 128 / 256 of the target's 255, 16 and 0 added, red
    // is capped at ff, green is ce and blue c6. The key cases show that a texel of 0 keeps the
    // target, while black with alpha is drawn.
    const std::vector<worked> cases{
        {"flat", 0, 0x81020304, 0, 0, 0x81020304},
        {"gouraudblend", 0, 0x00ff0000, 0x000000ff, 0, 0x00fe0000},
        {"gouraudblend", 0, 0x00ff0000, 0x000000ff, 255, 0x000000fe},
        {"tex_wrap_modulate", 0xffff80ff, 0xffffff80, 0, 0, 0xfefe7f7f},
        {"tex_clamp_add", 0x01c81000, 0x02c82000, 0, 0, 0x03ff3000},
        {"tex_mixed_subtract", 0x05103000, 0x02201000, 0, 0, 0x03002000},
        {"tex_wrap_add_key", 0, 0x00808080, 0x12345678, 0, 0x12345678},
        {"tex_wrap_add_key", 0xff000000, 0x00102030, 0x12345678, 0, 0xff102030},
        {"tex_wrap_add_blend", 0x00c8c8c8, 0x00c8c8c8, 0x00ff1000, 128, 0x00ffcec6},
        {"tex_wrap_modulate_blend", 0xffffffff, 0xffffffff, 0x00ff0180, 255, 0x00fe007f},
        {"tex_wrap_modulate_alpha", 0x00ffffff, 0xffffffff, 0x00ff0180, 0, 0x00fe007f},
        {"tex_wrap_modulate_alpha", 0xff00ff00, 0xffffffff, 0x00ff0000, 0, 0xfc01fc00},
        {"tex_wrap_modulate_fog", 0xffffffff, 0x04ffffff, 0, 0x00ff0180, 0x00fe007f},
        {"tex_wrap_modulate_fog", 0x00ffff00, 0x7fffffff, 0, 0x0000ffff, 0x00f5fd08},
        {"atlas_intensity", 0x00ff0400, 0x00ffffff, 0, 128, 0x007f0100},
        {"atlas_blend_intensity", 0xffffffff, 0xffffffff, 0xffffffff, 0, 0},
        {"tex3", 0xff0a0b00, 0xffffffff, 0, 0, 0xfd070900},
    };
    context.setpositions(at(0, 0), at(0, 9), at(9, 0));
    for (const worked& one : cases) {
        textures[0][0] = one.texel;
        context.colour.fill(one.colour);
        std::fill(background.begin(), background.end(), one.target);
        // One setting goes to all three places, so a case need not say which of them its variant
        // reads.
        context.setblendalpha(one.setting);
        context.setfogcolour(one.setting);
        intensities[0] = one.setting;
        EXPECT_EQ(pixelat(agreed(one.variant), 0, 0), one.result) << one.variant;
    }
}

TEST_F(triangles, eachaddressingreadstheworkedtexel) {
    for (int index = 0; index < texelcount; ++index) {
        // Blue holds the column and green the row, both one too high, since a product with 255 cut
        // to eight bits loses one. Column 5 of row 127 is stored as 0x018006 and drawn as
        // 0x007f05.
        textures[0][index] = 0x010101 + index; // modulating by white takes the ones off again
    }
    context.setpositions(at(0, 0), at(0, 9), at(9, 0));
    context.colour.fill(rgbmask);
    context.perspective.fill(floats4::all(1));
    // The texel's column and row. Coordinates lie well inside their texels: 1 / w is approximate.
    const auto texelat = [&](const std::string& variant, float u, float v) {
        context.u = floats4::all(u);
        context.v = floats4::all(v);
        const pixel found = pixelat(agreed(variant), 0, 0);
        return std::pair<int, int>(blueof(found), greenof(found));
    };
    // A texel is 512 units wide here. The extra 65536 is a full turn of 128 texels, and -256 lies
    // half a texel before row 0, which wraps to 127.
    EXPECT_EQ(texelat("tex_wrap_modulate", 65536 + 5.5 * 512, -256), std::pair(5, 127));
    // Here a texel is 128 units wide: 0x3f40 is 126.5 texels, and 30000 stops at the last row. In
    // the next case 40000 ends at row 0, as would -25536, the same bits read as a signed 16-bit
    // number.
    EXPECT_EQ(texelat("tex_clamp_modulate", 0x3f40, 30000), std::pair(126, 127));
    EXPECT_EQ(texelat("tex_clamp_modulate", -200, 40000), std::pair(0, 0));
    context.setclampbounds(true, false);
    // The first direction wraps and the second clamps, so 16584 gives column 1, 200 units into the
    // next turn, but row 127.
    EXPECT_EQ(texelat("tex_mixed_modulate", 16384 + 200, 16384 + 200), std::pair(1, 127));
    context.setatlascell(0, 258, 64, 100);
    EXPECT_EQ(texelat("atlas", 8192, 8192), std::pair(96, 4));
}

TEST_F(triangles, eachtextureshowsatitsownvertex) {
    for (int i = 0; i < 3; ++i) {
        // The first texel is blue in texture 0, green in texture 1 and red in texture 2.
        textures[i][0] = 0xffU << 8 * i;
    }
    context.colour.fill(rgbmask);
    // The top row starts at the middle vertex, and left of the window.
    context.setpositions(at(20, 0), at(0, -10), at(0, 30));
    const image frame = agreed("tex3");
    // Column 0 is a quarter of the way from the green vertex to the red one, hence about 3 parts
    // of green to 1 of red. Row 19 is almost at the blue vertex.
    EXPECT_EQ(pixelat(frame, 0, 0), makepixel(0, 61, 189, 0));
    EXPECT_EQ(pixelat(frame, 19, 0), makepixel(0, 5, 5, 241));
}

TEST_F(triangles, drawnothingwithoutaplaceorasource) {
    chooseeverythingelse();
    for (const auto& [variant, setup] : variants) {
        // 32767.5 and -32768.6 round to 32768 and -32769, just past what 16 signed bits hold.
        for (const float bad : {NAN, INFINITY, -INFINITY, 32767.5F, -32768.6F, 3e9F}) {
            context.setpositions(at(0, 0), at(0, 20), at(bad, 20));
            EXPECT_EQ(drawn(variant), background) << variant << " at row " << bad;
            context.setpositions(at(0, bad), at(0, 20), at(20, 20));
            EXPECT_EQ(drawn(variant), background) << variant << " at column " << bad;
        }
        // This triangle covers the whole window, so from here on an empty picture has to come from
        // the window or from a lacking source. The windows tried have no pixels behind them, and
        // any write would fail.
        context.setpositions(at(-50, -50), at(-50, 200), at(200, -50));
        for (const clipwindow empty : {clipwindow{}, {nullptr, -3, 9, 9}, {nullptr, 9, -3, 9}}) {
            rendertarget = empty;
            setup(context);
        }
        rastercontext lacking = context;
        lacking.intensitymap = {};
        lacking.texels[2] = nullptr;
        // The comparison works both ways: variants that read the intensity map or the third
        // texture must draw nothing, and the others must still draw.
        const bool needs = variant.ends_with("intensity") || variant.find('3') != variant.npos;
        EXPECT_EQ(drawn([&, draw = setup] { draw(lacking); }) == background, needs) << variant;
    }
}

// Guard pixels would not show a pixel being read and put back, but a sanitizer does.
TEST_F(triangles, touchnothingpastthelastpixel) {
    context.setpositions(at(-50, -50), at(-50, 200), at(200, -50));
    context.colour[0] = 1;
    for (int length = 1; length <= 17; ++length) {
        image row(length);
        // The buffer ends with the window's last pixel, and the lengths from 1 to 17 leave
        // different remainders for code that works on several pixels at once.
        rendertarget = {row.data(), length, 1, length};
        triangle_flat(context);
        EXPECT_EQ(row, image(length, 1));
    }
}

// Between its rows a texture has another one, which is all that a stray read could find here.
TEST_F(triangles, wildcoordinatesandboundsstayinsidethetexture) {
    for (int index = 0; index < texelcount; ++index) {
        // Texels are 0 and the gap between rows is all ones. Modulating by 0 gives 0, the
        // background's colour, so a changed pixel betrays a read from the gap.
        textures[0][index] = index % texturepitch < texturesize ? 0 : ~0U;
    }
    context.texels.fill(textures[0].data());
    std::fill(background.begin(), background.end(), 0);
    const auto wild = [&] {
        // Random bits make floats of any size; a quarter have every exponent bit set, which makes
        // them infinite or NAN.
        return std::bit_cast<float>(bits() | (between(0, 3) == 0 ? 0x7f800000 : 0));
    };
    for (int trial = 0; trial < 300; ++trial) {
        choosepositions();
        chooseeverythingelse();
        (trial % 2 == 0 ? context.u : context.perspective[1]) = floats4::of(wild(), wild(), 0, 0);
        // The bounds may be negative, too large or in the wrong order.
        context.clampmin = {static_cast<i16>(bits()), static_cast<i16>(bits())};
        context.clampmax = {static_cast<i16>(bits()), static_cast<i16>(bits())};
        for (const char* variant : {"tex_wrap_modulate", "tex_mixed_modulate",
                                    "tex_clamp_modulate_intensity", "tex3", "atlas3_intensity"}) {
            ASSERT_EQ(drawn(variant), background) << variant << " in trial " << trial;
        }
    }
}

// ---- Submission

class dispatchers : public triangles {
protected:
    // Choices are told apart by their pictures alone, so this state has to make the variants look
    // different.
    dispatchers() {
        chooseeverythingelse();
        context.setpositions(at(0, 0), at(3, 50), at(23, 4));
        context.u = floats4::of(-9000, 30000, 0, 0);
        context.v = floats4::of(30000, -9000, 0, 0);
        context.colour = {0x70c0a080, 0x50a080c0, 0x6080c0a0};
        context.setblendalpha(100);
    }

    // That a call counts one triangle and draws the variant, or nothing for "", with these bounds.
    void expectchoice(const std::string& variant, const std::function<void()>& dispatch,
                      bool wrapu = false, bool wrapv = false) {
        // The bounds start out as 77, so a dispatcher whose variant reads them has to set them
        // itself. Those for the direct draw are set only after the dispatched picture is taken.
        context.clampmin = context.clampmax = {77, 77};
        const u32 before = trianglecount;
        const image frame = drawn(dispatch);
        EXPECT_EQ(trianglecount - before, 1U) << variant;
        // A wrapping direction gets bounds of -32767 and 32767, which hardly limit anything; a
        // clamped one runs from 0 to 0x3f80, which is 127 texels of 128 units.
        context.clampmin = {static_cast<i16>(wrapu ? 0x8001 : 0),
                            static_cast<i16>(wrapv ? 0x8001 : 0)};
        context.clampmax = {static_cast<i16>(wrapu ? 0x7fff : 0x3f80),
                            static_cast<i16>(wrapv ? 0x7fff : 0x3f80)};
        EXPECT_TRUE(frame == (variant.empty() ? background : drawn(variant))) << variant;
    }
};

TEST_F(dispatchers, formodelsgobyrastermode) {
    expectchoice("gouraudblend", [&] { dispatch_gouraudblend(context); });
    for (const bool fog : {false, true}) {
        const std::string suffix = fog ? "_fog" : "";
        expectchoice("tex_wrap_modulate_alpha" + suffix, [&] { dispatch_tex_alpha(context, fog); });
        for (int mode = -1; mode <= 5; ++mode) {
            SCOPED_TRACE(mode);
            // Modes 0 to 2 modulate, 3 adds and 4 subtracts. Modes -1 and 5 have no name, so
            // nothing may be drawn, though the triangle still counts.
            const std::string combine = std::array{"",     "_modulate", "_modulate", "_modulate",
                                                   "_add", "_subtract", ""}[mode + 1];
            const auto named = [&](std::string name, const std::string& treatment) {
                // The fog suffix goes only with modulating; the sums and differences are expected
                // without fog even when it is asked for.
                name.append(combine).append(treatment).append(combine == "_modulate" ? suffix : "");
                return combine.empty() ? "" : name;
            };
            const auto opaque = [&](const std::string& variant, bool wrapu, bool wrapv) {
                expectchoice(
                    variant, [&] { dispatch_tex_opaque(context, mode, wrapu, wrapv, fog); }, wrapu,
                    wrapv);
            };
            // With both directions wrapping the mode plays no part, so even -1 and 5 must draw by
            // modulating.
            opaque("tex_wrap_modulate" + suffix, true, true);
            opaque(named("tex_mixed", ""), true, false);
            opaque(named("tex_mixed", ""), false, true);
            opaque(named("tex_clamp", ""), false, false);
            expectchoice(named("tex_wrap", "_key"), [&] { dispatch_tex_key(context, mode, fog); });
            expectchoice(named("tex_wrap", "_blend"),
                         [&] { dispatch_tex_blend(context, mode, fog); });
        }
    }
}

TEST_F(dispatchers, forthegroundgobyflags) {
    for (int flags = 0; flags < 8; ++flags) {
        const bool fog = (flags & 1) != 0;
        const bool blend = (flags & 2) != 0;
        const bool lit = (flags & 4) != 0;
        // The order of the parts matters for the name: flags of 7 give "_blend_fog_intensity". The
        // variants with a 3 in their name take no blend and use the shorter ending.
        const std::string last = std::string(fog ? "_fog" : "") + (lit ? "_intensity" : "");
        const std::string steps = (blend ? "_blend" : "") + last;
        expectchoice("tex_clamp_modulate" + steps,
                     [&] { dispatch_tex_clamp(context, fog, blend, lit); });
        expectchoice("atlas" + steps, [&] { dispatch_atlas(context, fog, blend, lit); });
        expectchoice("tex3" + last, [&] { dispatch_tex3(context, fog, lit); });
        expectchoice("atlas3" + last, [&] { dispatch_atlas3(context, fog, lit); });
    }
}

TEST(submission, mixedandshadedcolourshavetheworkedvalues) {
    EXPECT_EQ(lerpcolour(0xffffffff, 0, 0), 0xfefefeU);
    EXPECT_EQ(lerpcolour(0, 0xffffffff, 255), 0xfefefeU);
    // The weights are 127 and 128 out of 256. In blue, 64 * 127 gives 31 and 128 * 128 gives 64,
    // together 5f. In red both products of 1 are cut to 0.
    EXPECT_EQ(lerpcolour(0x01ff40, 0x01ff80, 128), 0x00fd5fU); // each product is cut by itself
    rastercontext context;
    // Alpha is replaced by half the number given: 255 becomes 7f and 1 becomes 0. Of 0x110 only
    // the low eight bits count, and 0x10 gives 8.
    context.setvertexcolours(0xff010203, 255, 0xff040506, 1, 0x070809, 0x110);
    EXPECT_EQ(context.colour, (std::array<pixel, 3>{0x7f010203, 0x00040506, 0x08070809}));
}

} // namespace
} // namespace nuvo

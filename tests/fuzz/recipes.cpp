/*
 * Decides which native is called next and what kinds of values it gets. Four chapter functions
 * return recipes, cookbook files them under the name of each native, and the lookups and draws
 * read that table, which is built on first use and then stays as it is. program::perform runs a
 * recipe's preludes and sequels, and makearguments calls shape::make for each parameter that takes
 * a shape. Throughout the lists, a value that is repeated is drawn that much more often.
 */
#include "fuzz/recipes.h"

#include <map>

namespace standin {
namespace {

constexpr shape any{[](dice& roll) { return roll.anyint(); }};
constexpr shape ignored = any;

// ---- On the target, which is up to 64 pixels square

constexpr shape place = between<-20, 64>;
constexpr shape extent = between<0, 72>;
constexpr shape nearcorner = between<0, 6>;
constexpr shape mode = between<0, 2>;
constexpr shape targetsize = between<24, 64>;
// Starts reach 20 and ends begin at 18, so some clips are empty or reversed, such as from 20 to
// 18, and others pass the edges of a 64-pixel target, at -4 or 70.
constexpr shape clipstart = between<-4, 20>;
constexpr shape clipend = between<18, 70>;
// Half of them lie on a coarse grid, so that edges are often upright, level or of no length.
constexpr shape corner{[](dice& roll) {
    // Two draws agree at least once in 12: both take the grid with chance 1/4 and then match with
    // chance 1/3.
    return roll.onein(2) ? roll.among({-8, 16, 56}) : place.draw(roll);
}};

// ---- Images, cut from an array of 32 rows of up to 32

constexpr shape imagesize = between<1, 24>;
constexpr shape partsize = between<1, 8>;
// With rows scan apart, the last element an image can need is 40 + 23 * 32 + 23 = 799, within the
// 1024 of the array. scan is never under 24, the widest image, so rows do not overlap. Larger
// sizes or offsets would need a longer array.
constexpr shape offset = between<0, 40>;
constexpr shape scan = between<24, 32>;
constexpr shape imagepixels = colour.times(32 * 32);
constexpr shape imagebytes = oneof<0, 0, 1, 2, 7, 128, 255>.times(32 * 32);
constexpr shape pad = oneof<0, 0, 0, 1, 5>;
constexpr shape glyph = between<0, 5>;
// times replaces the length and does not multiply it, so this has 64 elements, 8 * 8 for the
// largest glyph size, and not 1024 * 64.
constexpr shape glyphmasks = imagebytes.times(8 * 8);
constexpr shape glyphsizes = between<0, 8>.times(6);
constexpr shape glyphoffsets = between<-4, 4>.times(6);

// ---- In the world

constexpr shape across = between<focus - 100, focus + 100>;
constexpr shape elevation = between<-100, 40>;
constexpr shape shift = between<-40, 40>;
// Masking with -4096 clears the low 12 bits, so at least a third of the angles are one of 0, 4096,
// 8192 and 12288; 5000 becomes 4096.
constexpr shape angle{[](dice& roll) { return roll.below(16384) & roll.among({-1, -1, -4096}); }};
constexpr shape factor = between<0, 1>;
// A float gains up to 255/256 in make, so these span -2 to just under 2, and factor spans 0 to
// just under 2.
constexpr shape direction = between<-2, 1>;
constexpr shape scale = oneof<128, 128, 64, 100, 200, 0, -128>;
constexpr shape divisor = oneof<-1, -1, 100, 300, 900>;
constexpr shape box = any.times(6).ornull();
constexpr shape exported = any.times(96);
constexpr shape operation = oneof<0, 1, 2, 2, 3, 5, 7, 8, 9, 10, 4>;
constexpr shape amount = oneof<0, 1, -7, 30, 128, 150, 1000>;
constexpr shape groups = between<-1, 4>.times(3);
// Room for eight points of three numbers each. The point arrays below hold eight entries too and
// pointcount stops at 8, so these lengths must change together.
constexpr shape worldpoints = between<0, 4096 * focus>.times(3 * 8);
constexpr shape pointcolours = colour.times(8);
constexpr shape pointsizes = between<0, 40000>.times(8);
constexpr shape pointids = between<-1, 7>.times(8);
constexpr shape pointcount = between<0, 8>;
constexpr shape viewkey = between<0, 3>;
constexpr shape heights = between<-40, 40>.times(6);

template <class... named>
nativelist of(const named&... natives) {
    return {&natives...};
}

// perform rolls for each entry separately, so c_r, listed twice, runs at least once with chance 1
// - 3/4 * 3/4 = 7/16.
const nativelist newview = of(c_va, c_h, c_ha, c_q, c_r, c_r);

// Thin enough to be cheap, yet long enough to overflow a 16-bit coordinate.
argumentlist buildoddcanvas(program& /*world*/, dice& roll) {
    const int thickness = roll.between(0, 6);
    // 40,000 is past 32,767, the signed 16-bit limit, and 70,000 is past the unsigned 65,535. At
    // six thick, the longest still has only 420,000 cells.
    const int along = roll.among({1, 64, 3000, 40'000, 70'000});
    const jobject component = nullptr;
    return roll.onein(2) ? argumentlist{component, thickness, along}
                         : argumentlist{component, along, thickness};
}

std::vector<recipe> toolkitrecipes() {
    const std::vector<shape> texture{textureid,
                                     oneof<0, 90, 255>,
                                     oneof<0, 0, 60, 255>,
                                     oneof<0, 0, 3, -128>,
                                     oneof<0, 0, -5, 127>,
                                     oneof<0, 0, 0, 0, 1, 4, 4, 6, 8, 8>,
                                     hslcolour,
                                     oneof<0, 0, 1, 2, 3, 3, 4, 4, 5>,
                                     colour.times(128 * 128)};
    // weight counts for each native of a row, not for the row: three natives at the usual 4 hold
    // 12 tickets between them. c_pa stays at 1 because, on a live toolkit, it makes keeppromises
    // destroy nearly everything recorded so far.
    return {
        {.natives = of(c_OA),
         .weight = 1,
         .after = of(c_ta, c_ga, c_va, c_b, c_la, c_h, c_ha),
         .creates = true},
        {.natives = of(c_pa, c_ja, k_pa, k_KA), .weight = 1},
        {.natives = of(k_ta), .shapes = {oneof<0, 3000, 20'000, 400'000>}, .creates = true},
        {.natives = of(ca_ya), .shapes = {targetsize, targetsize}, .creates = true},
        {.natives = of(ca_b), .build = buildoddcanvas, .after = of(c_ga)},
        {.natives = of(ca_pa), .after = of(c_ga)},
        {.natives = of(c_ga), .weight = 16},
        {of(c_w, c_IA), {clipstart, clipstart, clipend, clipend}},
        {of(c_N, ca_S), {nearcorner, nearcorner, imagesize, imagesize}},
        {of(c_SA), {nearcorner, nearcorner, imagesize, imagesize, imagepixels, offset, scan}},
        {of(c_M), {place, place, extent, extent, colour, mode}},
        {of(c_d, c_BA, c_S), {place, place, extent, colour, mode}},
        {of(c_LA, c_da), {corner, corner, corner, corner, colour, mode, place, place}},
        {of(c_ua), {place, place, extent, extent, colour, colour, imagebytes, imagesize, mode}},
        {.natives = of(c_va), .build = buildcamera},
        {of(c_h), {oneof<1, 50, 50, 200>, between<300, 900>}},
        {of(c_b), {between<8, 40>, between<8, 40>, between<40, 200>, between<40, 200>}},
        {of(c_a, c_TA), {across, elevation, across, across, elevation, across}},
        {of(c_XA, c_DA), {across, elevation, across, divisor}},
        {of(c_la), {colour, factor, factor, direction, direction, direction}},
        {of(c_MA), {factor}},
        {of(c_F), {between<0, 5>, between<0, 400>.times(20), factor.times(4)}},
        {of(c_K), {oneof<1, 4, 8, 8, 16, 128>}},
        {of(c_ha), {colour, oneof<-1, 0, 0>}},
        {of(c_q, c_KA), {between<-50, 250>, colour}},
        {of(c_R, c_A), texture},
        {of(c_ba), {any}},
        {.natives = of(ja_Y), .after = of(ja_CA, ja_J), .creates = true},
        {of(ja_SA, ja_s, ja_WA, ja_ba, ja_CA, ja_JA), {angle}},
        {of(ja_C, ja_J, ja_IA), {across, elevation, across, angle, angle, angle}},
    };
}

std::vector<recipe> spriterecipes() {
    // One row may serve natives of several classes, because perform takes the receiver's class
    // from the native. They must agree on the order of the parameters that take shapes; booleans
    // and objects may differ, as makearguments gives those no shape.
    return {
        {.natives = of(q_N, na_M), .shapes = {imagesize, imagesize}, .creates = true},
        {.natives = of(q_da, na_JA),
         .shapes = {imagepixels, offset, scan, imagesize, imagesize},
         .creates = true},
        {.natives = of(q_b, na_BA),
         .shapes = {nearcorner, nearcorner, imagesize, imagesize},
         .creates = true},
        {.natives = of(va_sa),
         .shapes = {colour.times(256), imagebytes, offset, scan, imagesize, imagesize},
         .creates = true},
        {of(q_l, na_l, va_l), {pad, pad, pad, pad}},
        {of(q_P, na_P), {nearcorner, nearcorner, partsize, partsize, imagepixels, offset, scan}},
        {of(q_D, na_D), {nearcorner, nearcorner, partsize, partsize, nearcorner, nearcorner}},
        {of(na_J), {nearcorner, nearcorner, between<0, 3>}},
        {.natives = of(q_E, na_E, va_E),
         .shapes = {place, place, mode, colour, mode},
         .weight = 12},
        {.natives = of(q_PA, na_PA, va_PA, q_XA, na_XA, va_XA),
         .shapes = {place, place, extent, extent, mode, colour, mode},
         .weight = 12},
        {.natives = of(q_ta, na_ta, va_ta),
         .shapes = {corner, corner, corner, corner, corner, corner, mode, colour, mode},
         .weight = 20},
        {.natives = of(q_W, na_ya, va_LA), .shapes = {place, place, clipstart, clipstart}},
        {.natives = of(q_MA, na_ja, va_G),
         .shapes = {corner, corner, corner, corner, corner, corner, clipstart, clipstart},
         .weight = 8},
        {.natives = of(g_na),
         .shapes = {ignored, ignored, clipstart.times(48), extent.times(48)},
         .creates = true},
        {.natives = of(b_MA),
         .shapes = {glyphmasks, glyphsizes, glyphsizes, glyphoffsets, glyphoffsets},
         .creates = true},
        {.natives = of(h_U),
         .shapes = {glyphmasks, colour, glyphsizes, glyphsizes, glyphoffsets, glyphoffsets},
         .creates = true},
        {of(b_g, b_w, b_za, h_g, h_ma, h_za), {glyph, place, place, colour, clipstart, clipstart}},
    };
}

std::vector<recipe> modelrecipes() {
    constexpr shape priorities = between<0, 11>.times(8).ornull();
    constexpr shape frame = oneof<0, 0, 32768, -32768, 23170>.times(14).ornull();
    constexpr shape fitparameter = oneof<0, 30000, 65536, 0x0808, 0x01011010>;
    // Preludes run before the receiver is picked and the arguments are made, so an object that one
    // makes is the newest when pick looks. Nine entries at one in four give 2.25 preludes a call
    // on average.
    nativelist newscene = newview;
    newscene.insert(newscene.end(), {&fa_m, &ja_Y, &c_F});
    return {
        {.natives = of(fa_m), .build = buildmodel, .weight = 16, .creates = true},
        {.natives = of(fa_va), .weight = 1, .creates = true},
        {.natives = of(fa_k), .build = buildmodelcopy, .weight = 16},
        {.natives = of(fa_B), .build = buildnarrowermask},
        {of(fa_Q, fa_l, fa_E, fa_ua, fa_S, fa_SA), {angle}},
        {of(fa_R), {shift, shift, shift}},
        {of(fa_Z), {scale, scale, scale}},
        {of(fa_i), {between<0, 3>, hslcolour}},
        {of(fa_G), {textureid, between<-1, textureids>}},
        {of(fa_q, fa_IA), {between<0, 1000>}},
        {.natives = of(fa_e, fa_W),
         .shapes = {operation, groups, amount, amount, amount, between<0, 7>, frame},
         .weight = 16},
        {.natives = of(fa_la), .shapes = {operation, amount, amount, amount}, .weight = 8},
        {.natives = of(fa_g),
         .shapes = {between<0, 5>, fitparameter, across, elevation, across},
         .weight = 16},
        {of(fa_u), {divisor}},
        {.natives = of(wa_j),
         .shapes = {oneof<30, 2000, 2000, 2000>, oneof<20, 1000, 1000, 1000>},
         .creates = true},
        {.natives = of(wa_VA, wa_k, wa_T),
         .shapes = {box, divisor},
         .weight = 40,
         .before = newscene},
        {.natives = of(wa_FA, wa_a),
         .shapes = {box, ignored, worldpoints, pointcolours, pointsizes, pointids, priorities,
                    pointcount, exported},
         .weight = 30,
         .before = newscene},
        {.natives = of(wa_K),
         .shapes = {oneof<0, 0, 40>, oneof<0>, oneof<0, 0, -40>},
         .weight = 12},
        {of(wa_ia), {exported}},
        {of(wa_ha), {worldpoints, pointcolours, pointsizes, pointids, pointcount}},
        {of(wa_U), {corner, corner, corner, corner, colour, partsize}},
        {of(wa_EA), {corner, corner, corner, corner, corner, corner, colour, colour, colour}},
    };
}

std::vector<recipe> groundrecipes() {
    constexpr shape flags = oneof<0, 0x08, 0x10, 0x18, 0x18, 0x18, 0x18, 0x38>;
    nativelist newground = newview;
    newground.insert(newground.end(), {&da_ta, &da_la, &da_H});
    // Ground sizes start at 3 and tileindex stops at 2, so an index fits the smallest ground too.
    // da_H and da_ia have da_q and fa_LA as preludes, the two natives from which anycreator gets a
    // d.
    return {
        {.natives = of(da_GA),
         .shapes = {between<3, 5>, between<3, 5>, heights, heights,
                    oneof<tilesize, tilesize, tilesize, tilesize, 64, 512>, ignored, flags},
         .after = of(da_m, da_ta, da_ta, da_H, da_H),
         .creates = true},
        {.natives = of(da_ta), .build = buildtile, .weight = 16},
        {.natives = of(da_U), .weight = 1},
        {of(da_R), {across, across}},
        {of(da_oa, da_m), {tileindex, tileindex, between<0, 90>}},
        {.natives = of(da_q, fa_LA), .shapes = {tileindex, tileindex}, .weight = 12},
        {.natives = of(da_H, da_ia),
         .shapes = {between<0, focus>, between<-20, 0>, between<0, focus>},
         .before = of(da_q, fa_LA)},
        {.natives = of(da_la),
         .shapes = {viewkey, across, between<-200, -50>, across, between<64, 400>, colour,
                    between<0, 5>.times(64)},
         .weight = 8,
         .after = of(da_DA)},
        {of(da_DA), {factor}},
        {of(da_VA), {viewkey}},
        {.natives = of(wa_ka), .shapes = {tileindex, tileindex}, .weight = 80, .before = newground},
        {.natives = of(wa_S),
         .shapes = {clipstart, clipstart, between<200, 8000>, between<0, 1>, between<0, 1>,
                    between<1, 3>, between<1, 3>, oneof<0, 1, 1, 1>.times(3)},
         .weight = 12,
         .before = of(da_ta, da_la)},
    };
}

// By name, because natives are passed round both as constants and as entries of allnatives.
const std::map<std::string_view, recipe>& cookbook() {
    // Built once, on first use. No chapter may call recipefor or weightedchoice, since entering
    // this initialisation again from within itself is undefined.
    static const auto book = [] {
        std::map<std::string_view, recipe> all;
        for (const native& method : allnatives) {
            // Natives without a row keep this default, with weight 4 and small numbers for
            // arguments, so recipefor finds them too.
            all[method.name] = {};
        }
        for (auto chapter : {toolkitrecipes, spriterecipes, modelrecipes, groundrecipes}) {
            for (const recipe& shared : chapter()) {
                for (const native* method : shared.natives) {
                    all[method->name] = shared;
                }
            }
        }
        return all;
    }();
    return book;
}

// Draws until eligible accepts, so chances among the accepted stay in proportion to weight. The
// loop never ends if no native with a weight above 0 is eligible, so callers must ask for
// something that exists.
const native& weightedchoice(dice& roll, auto eligible) {
    static const nativelist tickets = [] {
        nativelist all;
        for (const native& method : allnatives) {
            all.insert(all.end(), recipefor(method).weight, &method);
        }
        return all;
    }();
    for (;;) {
        if (const native& drawn = *roll.among(tickets); eligible(drawn)) {
            return drawn;
        }
    }
}

} // namespace

argument shape::make(std::string_view type, dice& roll) const {
    const auto number = [&](std::string_view primitive) {
        const bool fraction = primitive == "F" && roll.onein(3);
        return draw(roll) + (fraction ? roll.below(256) / 256.0 : 0);
    };
    if (!isarraytype(type)) {
        return number(type);
    }
    if (optional && roll.onein(3)) {
        return {};
    }
    const std::string_view element = type.substr(1);
    if (isarraytype(element)) {
        // At most six rows, each of the full length: the default of 24 gives 6 rows of 24 numbers,
        // not 24 of 24.
        argumentlist rows(std::min(length, 6));
        std::generate(rows.begin(), rows.end(), [&] { return make(element, roll); });
        return rows;
    }
    std::vector<double> numbers(length);
    const int run = roll.among({1, 1, 1, 1, 1, 24}); // of equal elements, on average
    for (int i = 0; i < length; ++i) {
        // The first element is always drawn, as it has none before it to copy. With a run of 24,
        // 1024 pixels hold about 43 runs, which gives flat areas; with a run of 1, each is drawn
        // anew.
        numbers[i] = i == 0 || roll.onein(run) ? number(element) : numbers[i - 1];
    }
    return numbers;
}

// Throws std::out_of_range for a native that is neither in allnatives nor in a recipe.
const recipe& recipefor(const native& method) {
    return cookbook().at(method.name);
}

const native& anynative(dice& roll) {
    return weightedchoice(roll, [](const native&) { return true; });
}

const native& anycreator(std::string_view javaclass, dice& roll) {
    // A d is the result of a native, not the receiver of a creator, so the search below, which
    // looks for a recipe with creates, would find none and would not end.
    if (javaclass == "d") {
        return *roll.among(of(da_q, fa_LA));
    }
    return weightedchoice(roll, [&](const native& method) {
        return method.javaclass == javaclass && recipefor(method).creates;
    });
}

} // namespace standin

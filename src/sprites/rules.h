// What each class of sprite does to a pixel, for each pair of modes.
//
// A table has the rule bBpP for blend mode B and pre-blend mode P, made from the draw's colour c,
// and the rule of the span-clipped draws, which have neither modes nor colour. A table that derives
// from another lists only what differs. The differences are small, but Java sees every one of them.
#pragma once

#include "sprites/paint.h"
#include "sprites/stages.h"

namespace nuvo {

// ---- The asm_ classes treat the alpha byte like the other three

inline tint bytetint(pixel c) {
    return {weights::bytesof(c)};
}

// The colour's alpha a weighs the source, and whole - a the colour; whole is 255 or 256.
inline mix bytemix(pixel c, u32 whole) {
    return {weights::all(alphaof(c)), c, weights::all(whole - alphaof(c))};
}

inline fade bytefade(u32 alpha) {
    return {weights::all(alpha), weights::all(256 - alpha)};
}

// asm_sprite_24 and asm_sprite_8
struct bytewisekeyrules {
    static auto b0p1(pixel) { return always(asis{}, overwrite{}); }
    static auto b0p0(pixel c) { return always(bytetint(c), overwrite{}); }
    static auto b0p2(pixel c) { return always(bytemix(c, 255), overwrite{}); }
    static auto b1p1(pixel) { return keyed(asis{}, overwrite{}); }
    static auto b1p0(pixel c) { return keyed(bytetint(c), bytefade(alphaof(c))); }
    static auto b1p2(pixel c) { return keyed(bytemix(c, 255), overwrite{}); }
    static auto b2p1(pixel) { return keyed(asis{}, saturatingadd{}); }
    static auto b2p0(pixel c) { return keyed(bytetint(c), saturatingadd{}); }
    static auto b2p2(pixel c) { return keyed(bytemix(c, 256), saturatingadd{}); }
    static auto clipped() { return keyed(asis{}, overwrite{}); }
};

// asm_sprite_32
struct bytewisealpharules : bytewisekeyrules {
    static auto b1p1(pixel) { return always(asis{}, alphaover{}); }
    static auto b1p0(pixel c) { return always(bytetint(c), alphaover{}); }
    static auto b1p2(pixel c) { return mixedover{bytemix(c, 255)}; }
    static auto b2p1(pixel) { return always(asis{}, saturatingadd{}); }
    static auto b2p0(pixel c) { return always(bytetint(c), saturatingadd{}); }
    static auto b2p2(pixel c) { return always(bytemix(c, 256), saturatingadd{}); }
    static auto clipped() { return always(asis{}, alphaover{}); }
};

// ---- The portable classes compute red, green and blue, and mostly leave an alpha of 0

inline bool iswhite(pixel c) {
    return (c & rgbmask) == rgbmask;
}

inline tint rgbtint(pixel c) {
    return bytetint(c & rgbmask);
}

// For a translucent draw, where white changes no channel. Any other tint by 255 takes 1 off. The
// pixel's alpha is scaled by the colour's in both cases, for rgbover to weigh by.
inline tint translucenttint(pixel c) {
    return iswhite(c) ? tint{weights::rgb(weights::one, alphaof(c))} : bytetint(c);
}

// The weights are those of bytemix, but the pixel's alpha is only scaled by alphakept.
inline mix rgbmix(pixel c, u32 whole, u32 alphakept = 0) {
    return {weights::rgb(alphaof(c), alphakept), c, weights::rgb(whole - alphaof(c))};
}

inline fade rgbfade(u32 alpha) {
    return {weights::rgb(alpha), weights::rgb(255 - alpha)};
}

// sprite_24
struct portablekeyrules : bytewisekeyrules {
    static auto b0p0(pixel c) { return always(rgbtint(c), overwrite{}); }
    static auto b0p2(pixel c) { return always(rgbmix(c, 255), overwrite{}); }
    static auto b1p0(pixel c) {
        const bool solid = alphaof(c) == 255 && !iswhite(c);
        const fade nofade{weights::rgb(weights::one), weights::all(0)};
        return keyed(translucenttint(c), solid ? nofade : rgbfade(alphaof(c)));
    }
    static auto b1p2(pixel c) { return keyed(rgbmix(c, 255), overwrite{}); }
    static auto b2p1(pixel) { return keyed(asis{}, rgbadd{}); }
    static auto b2p0(pixel c) { return keyed(rgbtint(c), saturatingadd{}); }
    static auto b2p2(pixel c) { return keyed(rgbmix(c, 255), saturatingadd{}); }
};

// sprite_8, plain and scaled
struct portableindexrules : portablekeyrules {
    static auto b1p0(pixel c) { return keyed(translucenttint(c), rgbfade(alphaof(c) * 255 >> 8)); }
};

// sprite_8, transformed
struct portableindexaffinerules : portablekeyrules {
    static auto b1p0(pixel c) {
        return iswhite(c) ? portableindexrules::b1p0(c) : portablekeyrules::b1p0(c);
    }
};

// sprite_32, plain and scaled
struct portablealpharules : portablekeyrules {
    static auto b0p2(pixel c) { return always(rgbmix(c, 256), overwrite{}); }
    static auto b1p1(pixel) { return always(asis{}, rgbover{}); }
    static auto b1p0(pixel c) { return always(translucenttint(c), rgbover{}); }
    static auto b1p2(pixel c) { return always(rgbmix(c, 256, weights::one), rgbover{}); }
    static auto b2p2(pixel c) { return keyed(rgbmix(c, 256), saturatingadd{}); }
    static auto clipped() { return always(asis{}, rgbover{}); }
};

// sprite_32, transformed: with a colour, a pixel's own alpha counts only under white.
struct portablealphaaffinerules : portablekeyrules {
    static auto b1p1(pixel) { return always(asis{}, rgbover{}); }
    static auto b1p0(pixel c) {
        return either(iswhite(c), keyed(translucenttint(c), rgbover{}),
                      keyed(rgbtint(c), rgbfade(alphaof(c))));
    }
    static auto clipped() { return always(asis{}, rgbover{}); }
};

// Calls use(rule) with the table's rule for a paint whose modes are known.
template <class rules, class user>
void withrule(const spritepaint& paint, const user& use) {
    const auto among = [&](auto none, auto tinted, auto mixed) {
        switch (paint.preblend) {
        case preblendmode::none: return use(none(paint.colour));
        case preblendmode::tint: return use(tinted(paint.colour));
        case preblendmode::mix: return use(mixed(paint.colour));
        }
    };
    switch (paint.blend) {
    case blendmode::store: return among(rules::b0p1, rules::b0p0, rules::b0p2);
    case blendmode::alpha: return among(rules::b1p1, rules::b1p0, rules::b1p2);
    case blendmode::add: return among(rules::b2p1, rules::b2p0, rules::b2p2);
    }
}

} // namespace nuvo

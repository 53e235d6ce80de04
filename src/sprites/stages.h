// The stages that a pixel rule is made of: a pre-blend, a blend, and what joins the two.
// s is the source pixel, m the pre-blended one and d the target's; the equations hold per byte.
#pragma once

#include "sprites/sources.h"
#include "toolkit/blends.h"

namespace nuvo {

// A factor of 0 to 256 for each byte of a pixel, 256 standing for 1.
struct weights {
    static constexpr u32 one = 256;

    words8 blueandred, greenandalpha;

    static weights of(u32 alpha, u32 red, u32 green, u32 blue) {
        return {words8::twice(blue, red, blue, red), words8::twice(green, alpha, green, alpha)};
    }
    static weights bytesof(pixel colour) {
        const pixels4 colours = pixels4::all(colour);
        return {bluered(colours), greenalpha(colours)};
    }
    static weights all(u32 weight) { return {words8::all(weight), words8::all(weight)}; }
    static weights rgb(u32 weight, u32 alpha = 0) { return of(alpha, weight, weight, weight); }
};

// ---- Pre-blends

// m = s
struct asis {
    pixels4 operator()(pixels4 source) const { return source; }
};

// m = (s * factor) >> 8
struct tint {
    weights factor;

    pixels4 operator()(pixels4 source) const {
        return joinhighbytes(bluered(source) * factor.blueandred,
                             greenalpha(source) * factor.greenandalpha);
    }
};

// m = ((s * kept) >> 8) + ((colour * added) >> 8), where kept + added is 256 at most.
class mix {
public:
    mix(weights kept, pixel colour, weights added)
        : keep{kept}, term(tint{added}(pixels4::all(colour))) {}

    pixels4 operator()(pixels4 source) const { return addbytes(keep(source), term); }

private:
    tint keep;
    pixels4 term;
};

// ---- Blends, besides those of toolkit/blends.h

// d = (m * shown + d * left) >> 8, where shown + left is 256 at most.
struct fade {
    weights shown, left;

    pixels4 operator()(pixels4 source, pixels4 target) const {
        return joinhighbytes(bluered(source) * shown.blueandred + bluered(target) * left.blueandred,
                             greenalpha(source) * shown.greenandalpha +
                                 greenalpha(target) * left.greenandalpha);
    }
};

// alphaover where a is 255: d = (s * 255 + d) >> 8, which is s, less 1 if d is below it.
struct opaqueover {
    pixels4 operator()(pixels4 source, pixels4 target) const {
        const pixels4 excess = subtractsaturated(source, target);
        return subtractsaturated(source, lesserbytes(excess, pixels4::all(0x01010101)));
    }
};

// alphaover on red, green and blue. Alpha becomes 0.
struct rgbover {
    pixels4 operator()(pixels4 source, pixels4 target) const {
        return alphaover{}(source, target) & pixels4::all(rgbmask);
    }
};

// saturatingadd on red, green and blue. The alphas add up modulo 256.
struct rgbadd {
    pixels4 operator()(pixels4 source, pixels4 target) const {
        return addbytes(addsaturated(source & pixels4::all(rgbmask), target),
                        source & pixels4::all(alphamask));
    }
};

// ---- Rules: the new target pixels from a sprite's and the old ones

// Every pixel is pre-blended, then blended.
template <class preblend, class blend>
struct always {
    preblend prepare;
    blend combine;

    always(preblend prepare, blend combine) : prepare(prepare), combine(combine) {}
    pixels4 operator()(texels4 source, pixels4 target) const {
        return combine(prepare(source.colours), target);
    }
};

// The same, but the key leaves the target as it is.
template <class preblend, class blend>
struct keyed {
    always<preblend, blend> elsewhere;

    keyed(preblend prepare, blend combine) : elsewhere(prepare, combine) {}
    pixels4 operator()(texels4 source, pixels4 target) const {
        return select(source.iskey, target, elsewhere(source, target));
    }
};

// alphaover of the mixed pixel, by the alpha that it had before the mix.
struct mixedover {
    mix prepare;

    pixels4 operator()(texels4 source, pixels4 target) const {
        return interpolate(target, prepare(source.colours), alphaof(source.colours));
    }
};

// One of two rules, for a whole draw.
template <class firstrule, class secondrule>
struct either {
    bool isfirst;
    firstrule first;
    secondrule second;

    either(bool isfirst, firstrule first, secondrule second)
        : isfirst(isfirst), first(first), second(second) {}
    pixels4 operator()(texels4 source, pixels4 target) const {
        return isfirst ? first(source, target) : second(source, target);
    }
};

} // namespace nuvo

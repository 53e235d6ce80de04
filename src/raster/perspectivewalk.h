// Texture coordinates along a row: divided by w at every eighth column, and linear in between.
#pragma once

#include "raster/planes.h"

namespace nuvo::raster {

// One reciprocal serves a cycle of two runs. A cycle starts exactly on its sample S0, and pixels
// follow in pairs: with D = S1 - S0, each pair is D >> 2 from the one before, and its second pixel
// is D >> 3 from its first. The second run goes on from wherever the first has got to, with a new
// step between pairs, (S2 - S1) >> 2, but the old one within them.
class perspectivewalk {
public:
    perspectivewalk(const textureplanes& planes, int column) : planes(planes) {
        const floats4 columns = floats4::all(static_cast<float>(column));
        tex = planes.rowtex + columns * planes.texdx;
        w = planes.roww + columns * planes.wdx;
        sample();
        startcycle();
    }

    // The words (u, v) of the next four pixels.
    words8 nextquad() {
        const words8 quad = pair + lowhalfcleared(pairstep);
        pair = pair + pairstep + pairstep;
        return quad;
    }

    // Call after every two quads.
    void nextrun() {
        secondrun = !secondrun;
        if (!secondrun) {
            startcycle();
            return;
        }
        const floats4 cyclelength = floats4::all(2 * textureplanes::runlength);
        const ints4 runstart = shuffle<2, 3, 2, 3>(samples);
        tex = tex + cyclelength * planes.texdx;
        w = w + cyclelength * planes.wdx;
        sample();
        pairstep = everypixel((samples - runstart) >> 2);
    }

private:
    // The low words of lanes 0 and 1, for each of four pixels.
    static words8 everypixel(ints4 uv) {
        return shuffle<0, 0, 0, 0>(shufflelow<0, 2, 0, 2>(as<words8>(uv)));
    }

    static words8 lowhalfcleared(words8 value) { return joinlowhalves(words8::all(0), value); }

    void sample() { samples = roundtoint(tex * approximatereciprocal(w)); }

    void startcycle() {
        const ints4 distance = shuffle<2, 3, 2, 3>(samples) - samples;
        const words8 secondpixel = words8::twice(0, 0, 0xffff, 0xffff);
        pair = everypixel(samples) + (everypixel(distance >> 3) & secondpixel);
        pairstep = everypixel(distance >> 2);
    }

    const textureplanes& planes;
    floats4 tex; // at the columns of the samples
    floats4 w;
    ints4 samples;   // (u, v) at the start of a cycle and at its middle
    words8 pair;     // (u, v) of the next two pixels, in both halves
    words8 pairstep; // (u, v), four times
    bool secondrun = false;
};

} // namespace nuvo::raster

#include "raster/planes.h"

namespace nuvo::raster {
namespace {

floats4 all(int value) {
    return floats4::all(static_cast<float>(value));
}

struct gradient {
    floats4 dx;
    floats4 dy;
};

// Two sides of a triangle that start at one vertex, each given as (rows, columns).
class sides {
public:
    sides(floats4 first, floats4 second)
        : rows1(shuffle<0, 0, 0, 0>(first)), columns1(shuffle<1, 1, 1, 1>(first)),
          rows2(shuffle<0, 0, 0, 0>(second)), columns2(shuffle<1, 1, 1, 1>(second)) {}

    // Twice the signed area.
    floats4 determinant() const { return columns1 * rows2 - rows1 * columns2; }

    // Of four planes, from their change along each side; still to be divided by the determinant.
    gradient scaledgradient(floats4 change1, floats4 change2) const {
        return {change1 * rows2 - change2 * rows1, change2 * columns1 - change1 * columns2};
    }

    // Infinite or not a number if the sides are parallel.
    gradient approximategradient(floats4 change1, floats4 change2) const {
        const gradient scaled = scaledgradient(change1, change2);
        const floats4 reciprocal = approximatereciprocal(determinant());
        return {scaled.dx * reciprocal, scaled.dy * reciprocal};
    }

private:
    floats4 rows1;
    floats4 columns1;
    floats4 rows2;
    floats4 columns2;
};

floats4 sidebetween(const corner& from, const corner& to) {
    return tofloat(ints4::of(to.row - from.row, to.column - from.column, 0, 0));
}

// (row, column, row, column): the other lanes of a position may hold anything.
floats4 rowandcolumn(floats4 position) {
    return joinlowhalves(position, position);
}

constexpr float fullweight = 32767;

floats4 onlyvertex(int vertex) {
    static constexpr std::array<float, 6> window{0, 0, fullweight, 0, 0, 0};
    return floats4::load(&window[2 - vertex]);
}

} // namespace

colourplane::colourplane(const rastercontext& context, const outline& shape, rounding gradients) {
    const auto channelsat = [&](const corner& at) {
        return widenlow(pixels4::all(context.colour[at.vertex]));
    };
    const words8 top = channelsat(shape.top);
    const auto changeto = [&](const corner& to) {
        return tofloat(widenlow(channelsat(to) << 8) - widenlow(top << 8));
    };
    const gradient slope =
        sides(sidebetween(shape.top, shape.middle), sidebetween(shape.top, shape.bottom))
            .approximategradient(changeto(shape.middle), changeto(shape.bottom));
    // An undefined gradient converts to 0x80000000, which wraps to 0: no change at all.
    const bool nearest = gradients == rounding::tonearest;
    colourdx = wraptowords(nearest ? roundtoint(slope.dx) : truncatetoint(slope.dx));
    colourdy = wraptowords(nearest ? roundtoint(slope.dy) : truncatetoint(slope.dy));

    // The fourth channel is a factor, so its 255 stands for as nearly 1 as a word can hold.
    const words8 start = top * words8::twice(256, 256, 256, 257);
    rowcolour = start + words8::all(1 - shape.top.column) * colourdx +
                words8::all(shape.firstrow - shape.top.row) * colourdy;
}

textureplanes::textureplanes(const rastercontext& context, const outline& shape) {
    // (u * w, v * w, w, w) at a vertex.
    const auto termsat = [&](int vertex, int lane) {
        return floats4::of(context.u[lane], context.v[lane], 1, 1) *
               shuffle<0, 0, 0, 0>(context.perspective[vertex]);
    };
    const floats4 terms = termsat(0, 3);
    const floats4 origin = rowandcolumn(context.position[0]);
    const gradient slope = sides(rowandcolumn(context.position[1]) - origin,
                                 rowandcolumn(context.position[2]) - origin)
                               .approximategradient(termsat(1, 1) - terms, termsat(2, 0) - terms);
    texdx = shuffle<0, 1, 0, 1>(slope.dx);
    texdy = shuffle<0, 1, 0, 1>(slope.dy);
    wdx = shuffle<2, 2, 2, 2>(slope.dx);
    wdy = shuffle<2, 2, 2, 2>(slope.dy);

    const floats4 atzero =
        terms - shuffle<0, 0, 0, 0>(origin) * slope.dy - shuffle<1, 1, 1, 1>(origin) * slope.dx;
    const floats4 down = all(shape.firstrow) * slope.dy;
    const floats4 runstart = atzero + down;
    const floats4 runend = atzero + all(runlength) * slope.dx + down;
    rowtex = joinlowhalves(runstart, runend);
    roww = joinlowhalves(shuffle<2, 2, 2, 2>(runstart), shuffle<2, 2, 2, 2>(runend));
}

weightplanes::weightplanes(const rastercontext& context, const outline& shape) {
    // Unlike the outline, the weights round halves up.
    const floats4 onehalf = floats4::all(0.5F);
    const auto rounded = [&](int vertex) {
        return rounddown(rowandcolumn(context.position[vertex]) + onehalf);
    };
    const sides fromzero(rounded(1) - rounded(0), rounded(2) - rounded(0));
    const floats4 determinant = fromzero.determinant();
    hasarea = determinant.first() != 0;
    const gradient scaled =
        fromzero.scaledgradient(floats4::of(-1, 1, 0, 0), floats4::of(-1, 0, 1, 0));
    const floats4 weightdx = floats4::all(fullweight) * scaled.dx / determinant;
    const floats4 weightdy = floats4::all(fullweight) * scaled.dy / determinant;
    weightstep = repeatlow(wraptowords(truncatetoint(weightdx + onehalf)));
    weightstep2 = repeatlow(wraptowords(truncatetoint(weightdx + weightdx + onehalf)));

    const auto stepalong = [&](i64 slope) {
        return weightdy + floats4::all(static_cast<float>(slope) / fixedone) * weightdx;
    };
    const corner& top = shape.top;
    const corner& middle = shape.middle;
    if (shape.middleonleft) {
        upperstep = stepalong(shape.slopetopmid);
        lowerstep = stepalong(shape.slopemidbottom);
        // A level top edge has no rows on which to get from the top corner to the middle one.
        const int start = top.row == middle.row ? middle.vertex : top.vertex;
        const int upperskipped = std::min(shape.firstrow, middle.row) - top.row;
        const int lowerskipped = std::max(-middle.row, 0);
        edgeweights =
            onlyvertex(start) + all(upperskipped) * upperstep + all(lowerskipped) * lowerstep;
    } else {
        upperstep = lowerstep = stepalong(shape.slopetopbottom);
        edgeweights = onlyvertex(top.vertex) + all(shape.firstrow - top.row) * upperstep;
    }
}

// Floats will do: a sum too large for them to hold exactly is far beyond where words saturate.
words8 weightplanes::advanced(words8 weights, words8 step, int columns) {
    const auto asfloats = [](words8 repeated) { return tofloat(as<ints4>(repeated) >> 16); };
    return repeatlow(
        saturatetowords(roundtoint(asfloats(weights) + all(columns) * asfloats(step))));
}

} // namespace nuvo::raster

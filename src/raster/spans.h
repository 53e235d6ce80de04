// A span draws the rows of one triangle, from the top down. It is made from the raster context and
// the outline, is asked once whether it is ready(), and then gets draw(), unless the row is empty,
// and nextrow() for each row.
#pragma once

#include "raster/perspectivewalk.h"
#include "raster/stages.h"

namespace nuvo::raster {

// The pixels of one row that lie inside both the triangle and the clip window.
struct pixelrow {
    pixel* pixels;
    int count;    // at least 1
    int column;   // of the first
    int leftedge; // the same, or negative if the window cuts the row
    int room;     // from the first to the window's right side
};

// Replaces a row's pixels from left to right by shade(old pixels, how many of the four count), and
// calls nextrun() between one eight and the next.
//
// Most rows are a few pixels long, and no branch on how many would be predicted. So the last one to
// four are stored as a whole quad, the rest of it unchanged, wherever the window has room for one.
template <class shader, class callback>
void paint(const pixelrow& row, shader&& shade, callback&& nextrun) {
    pixel* at = row.pixels;
    int count = row.count;
    const auto paintquad = [&] {
        shade(pixels4::load(at), 4).store(at);
        at += 4;
        count -= 4;
    };
    while (count > textureplanes::runlength) {
        paintquad();
        paintquad();
        nextrun();
    }
    if (count > 4) {
        paintquad();
    }

    const bool fits = row.room - (row.count - count) >= 4;
    const pixels4 old = fits ? pixels4::load(at) : pixels4::load(at, count);
    const pixels4 last = select(as<pixels4>(firstlanes(count)), shade(old, count), old);
    if (fits) {
        last.store(at);
    } else {
        last.store(at, count);
    }
}

template <class shader>
void paint(const pixelrow& row, shader&& shade) {
    paint(row, shade, [] {});
}

// The vertex colour along a row. It is held for four pixels at a time, except that the third pixel
// of a last three gets its own.
class colourwalk {
public:
    colourwalk(const colourplane& plane, int column)
        : colour(plane.at(column)), colourdx2(plane.colourdx << 1), colourdx4(plane.colourdx << 2) {
    }

    pairs nextquad(int count) {
        const pairs colours{colour, colour + (colourdx2 & words8::all(count == 3 ? 0xffff : 0))};
        colour = colour + colourdx4;
        return colours;
    }

private:
    words8 colour;
    words8 colourdx2;
    words8 colourdx4;
};

// A copy whose address no other file's code has seen. The compiler can then tell that storing
// pixels leaves it alone, and keeps it in registers.
template <class value>
value unshared(const value& original) {
    return original;
}

// ---- Untextured

class span_flat {
public:
    static constexpr vertexorder order = vertexorder::byexactrow;

    span_flat(const rastercontext& context, const outline& /*shape*/)
        : colour(pixels4::all(context.colour[0])) {}

    static bool ready() { return true; }
    void nextrow(int /*half*/) {}

    void draw(const pixelrow& row) const {
        paint(row, [&](pixels4 /*target*/, int /*count*/) { return colour; });
    }

private:
    pixels4 colour;
};

// What the three gouraud spans share.
class colouredspan {
public:
    static constexpr vertexorder order = vertexorder::byexactrow;

    colouredspan(const rastercontext& context, const outline& shape)
        : colours(unshared(colourplane(context, shape, rounding::towardzero))) {}

    static bool ready() { return true; }
    void nextrow(int /*half*/) { colours.nextrow(); }

protected:
    colourplane colours;
};

class span_gouraud : public colouredspan {
public:
    using colouredspan::colouredspan;

    void draw(const pixelrow& row) const {
        colourwalk walk(colours, row.column);
        paint(row, [&](pixels4 /*target*/, int count) {
            const pairs colour = walk.nextquad(count);
            return narrow(colour.first >> 8, colour.second >> 8);
        });
    }
};

class span_gouraudexact : public colouredspan {
public:
    using colouredspan::colouredspan;

    void draw(const pixelrow& row) const {
        const words8 pairstep = colours.colourdx << 1;
        words8 pair = colours.at(row.column) + joinlowhalves(words8::all(0), colours.colourdx);
        paint(row, [&](pixels4 /*target*/, int /*count*/) {
            const pixels4 pixels = narrow(pair >> 8, (pair + pairstep) >> 8);
            pair = pair + (pairstep << 1);
            return pixels;
        });
    }
};

class span_gouraudblend : public colouredspan {
public:
    span_gouraudblend(const rastercontext& context, const outline& shape)
        : colouredspan(context, shape), withtarget(context) {
        withtarget.sourceweight = words8::all(context.blendsource());
    }

    void draw(const pixelrow& row) const {
        colourwalk walk(colours, row.column);
        paint(row, [&](pixels4 target, int count) {
            quad at{target, walk.nextquad(count)};
            at.value = at.colour;
            withtarget(at);
            return narrow(at.value.first, at.value.second);
        });
    }

private:
    blend withtarget;
};

// ---- Textured

// The stages, one after another.
template <class... stages>
class pipeline : stages... {
public:
    explicit pipeline(const rastercontext& context) : stages(context)... {}

    // Whether each has the memory that it reads.
    bool ready() const { return (isready<stages>(*this) && ...); }

    pixels4 operator()(quad at) const {
        (stages::operator()(at), ...);
        const pixels4 pixels = narrow(at.value.first, at.value.second);
        constexpr bool keyed = (std::same_as<stages, key> || ...);
        return keyed ? select(at.holes, at.target, pixels) : pixels;
    }

private:
    template <class stage>
    static bool isready(const stage& one) {
        if constexpr (requires { one.ready(); }) {
            return one.ready();
        }
        return true;
    }
};

template <class addressing, class... stages>
class texturedspan {
public:
    static constexpr vertexorder order = vertexorder::byexactrow;

    texturedspan(const rastercontext& context, const outline& shape)
        : colours(unshared(colourplane(context, shape, rounding::towardzero))),
          planes(unshared(textureplanes(context, shape))), shade(context) {}

    bool ready() const { return shade.ready(); }

    void nextrow(int /*half*/) {
        colours.nextrow();
        planes.nextrow();
    }

    void draw(const pixelrow& row) const {
        colourwalk colour(colours, row.column);
        perspectivewalk coordinates(planes, row.column);
        const auto shadequad = [&](pixels4 target, int count) {
            return shade({target, colour.nextquad(count), coordinates.nextquad()});
        };
        paint(row, shadequad, [&] { coordinates.nextrun(); });
    }

private:
    colourplane colours;
    textureplanes planes;
    pipeline<onetexture<addressing>, stages...> shade;
};

// Three textures mixed by the weights of the three vertices, which are held for a pair of pixels.
template <class addressing, class... stages>
class weightedspan {
public:
    static constexpr vertexorder order = vertexorder::byroundedrow;

    weightedspan(const rastercontext& context, const outline& shape)
        : colours(unshared(colourplane(context, shape, rounding::tonearest))),
          planes(unshared(textureplanes(context, shape))),
          weights(unshared(weightplanes(context, shape))), shade(context) {}

    bool ready() const { return weights.hasarea && shade.ready(); }

    void nextrow(int half) {
        colours.nextrow();
        planes.nextrow();
        weights.nextrow(half);
    }

    void draw(const pixelrow& row) const {
        colourwalk colour(colours, row.column);
        perspectivewalk coordinates(planes, row.column);
        words8 weight = weights.atfirstpixel(row.leftedge);
        const auto shadequad = [&](pixels4 target, int count) {
            const pairs both{weight, addsaturatedsigned(weight, weights.weightstep2)};
            weight = addsaturatedsigned(both.second, weights.weightstep2);
            return shade({target, colour.nextquad(count), coordinates.nextquad(), both});
        };
        paint(row, shadequad, [&] { coordinates.nextrun(); });
    }

private:
    colourplane colours;
    textureplanes planes;
    weightplanes weights;
    pipeline<threetextures<addressing>, stages...> shade;
};

} // namespace nuvo::raster

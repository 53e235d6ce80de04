// Triangles drawn the slow and obvious way: one channel of one pixel at a time, in plain integers
// and floats. It shares only the description of a triangle with the library.
#pragma once

#include "raster/rastercontext.h"
#include "toolkit/rendertarget.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace nuvo::reference {

using channels = std::array<int, 4>; // blue, green, red, fourth

inline channels channelsof(u32 colour) {
    return {int(colour & 255), int(colour >> 8 & 255), int(colour >> 16 & 255), int(colour >> 24)};
}

// The processor's approximate reciprocal, good to about 12 bits. An exact division would change
// the low bits of gradients and coordinates, and so some pixels.
inline float reciprocal(float value) {
    return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(value)));
}

// A whole number as the processor converts it.
inline i64 toint(float whole) {
    // Truncates. What doesn't fit 32 bits becomes -2^31, as does NaN, for which the comparison
    // fails; unsigned16 then makes that 0.
    return std::abs(whole) < 0x1p31F ? i64(whole) : -0x80000000LL;
}

inline int unsigned16(i64 value) {
    return int(value & 0xffff);
}

inline int signed16(i64 value) {
    return unsigned16(value + 0x8000) - 0x8000;
}

inline int saturate16(i64 value) {
    return int(std::clamp<i64>(value, -32768, 32767));
}

inline int high16(i64 a, i64 b) {
    return int(a * b >> 16);
}

// Draws one triangle by evaluating planes of colour, texture and weight at each pixel. order()
// comes first, as the later steps read top, mid and bottom; nextrow() then carries the float state
// down the rows. Use a new object for each draw, because solveweights() sets one of edgeweights
// and relies on the others being zero. The context and the variant's text aren't copied and must
// outlive the object.
class triangle {
public:
    // The variant is named as in the library: "tex_wrap_modulate_fog".
    triangle(std::string_view variant, const rastercontext& context)
        : variant(variant), in(context) {}

    void draw(const clipwindow& window) {
        if (!order() || (threefold() && !solveweights())) {
            return;
        }
        solvecolours();
        for (int term = 0; term < 3; ++term) {
            solvetexture(term);
        }
        // The top row is drawn and the bottom row is not. A triangle that begins above the window
        // starts at row 0, to which solvetexture() and solveweights() have already brought their
        // values.
        for (row = std::max(top.row, 0); row < std::min(bottom.row, window.height); ++row) {
            const int along = edgeat(top, bottom);
            const int beside = row < mid.row ? edgeat(top, mid) : edgeat(mid, bottom);
            left = midonleft() ? beside : along;
            first = std::max(left, 0);
            // This can be zero or negative, which draws nothing, but nextrow() must still run to
            // keep the values in step. left stays unclipped for weight().
            count = std::min(midonleft() ? along : beside, window.width) - first;
            for (int i = 0; i < count; ++i) {
                drawpixel(i, window.base + row * window.pitch + first);
            }
            nextrow();
        }
    }

private:
    struct point {
        int row, column, index;
    };

    struct plane {
        float dx, dy;
        std::array<float, 2> onrow; // at columns 0 and 8
    };

    bool has(std::string_view word) const { return variant.find(word) != variant.npos; }
    bool threefold() const { return has("3"); }
    float rowof(int vertex) const { return in.position[vertex][0]; }
    float columnof(int vertex) const { return in.position[vertex][1]; }

    // ---- Coverage

    bool order() {
        std::array<point, 3> p{};
        std::array<float, 3> r{};
        for (int i = 0; i < 3; ++i) {
            const float y = std::nearbyint(rowof(i));
            const float x = std::nearbyint(columnof(i));
            // Written as a negation so that NaN is refused too.
            if (!(y >= -32768 && y <= 32767 && x >= -32768 && x <= 32767)) {
                return false;
            }
            p[i] = {int(y), int(x), i};
            // Variants with three textures sort by rounded rows, the others by exact ones: 10.2
            // and 10.4 tie only in the former.
            r[i] = threefold() ? y : rowof(i);
        }
        // Equal rows put the higher index first, except when vertices 0 and 2 share the top of a
        // threefold triangle: rows 5, 9, 5 give the order 0, 2, 1 and not 2, 0, 1.
        const bool tie = threefold() && r[0] == r[2] && r[0] < r[1];
        std::sort(p.begin(), p.end(), [&](const point& a, const point& b) {
            if (r[a.index] != r[b.index]) {
                return r[a.index] < r[b.index];
            }
            return tie ? a.index < b.index : a.index > b.index;
        });
        top = p[0], mid = p[1], bottom = p[2];
        return top.row != bottom.row;
    }

    // Columns per row in 16.16 fixed point, truncated towards zero: 3 columns over 2 rows give
    // 98304, which is 1.5. A level edge divides by 1, to avoid a division by zero.
    static i64 slope(const point& a, const point& b) {
        return i64(b.column - a.column) * 65536 / (a.row == b.row ? 1 : b.row - a.row);
    }

    bool midonleft() const {
        return top.row == mid.row ? mid.column < top.column : slope(top, mid) <= slope(top, bottom);
    }

    int edgeat(const point& a, const point& b) const {
        return int((i64(a.column) * 65536 + (row - a.row) * slope(a, b)) >> 16);
    }

    void nextrow() {
        for (plane& term : terms) {
            term.onrow = {term.onrow[0] + term.dy, term.onrow[1] + term.dy};
        }
        // row is still the one just drawn, so the weights follow the left edge down from it, and
        // turn onto the lower edge at mid.row.
        if (!midonleft()) {
            moveweights(top, bottom, 1);
        } else if (row < mid.row) {
            moveweights(top, mid, 1);
        } else {
            moveweights(mid, bottom, 1);
        }
    }

    // ---- Colour

    void solvecolours() {
        const auto r1 = float(mid.row - top.row), c1 = float(mid.column - top.column);
        const auto r2 = float(bottom.row - top.row), c2 = float(bottom.column - top.column);
        // If the rounded vertices lie on one line, this is infinite. The gradients are then
        // infinite or NaN, and whole() makes them 0.
        const float r = reciprocal(c1 * r2 - r1 * c2);
        const auto whole = [&](float g) {
            // Negative gradients wrap: -256 becomes 65280, and 512 + 65280 is 256 again in
            // colour(), which keeps the low 16 bits.
            return unsigned16(toint(threefold() ? std::nearbyint(g) : std::trunc(g)));
        };
        for (int k = 0; k < 4; ++k) {
            const auto at = [&](const point& p) { return channelsof(in.colour[p.index])[k]; };
            const auto f1 = float(256 * (at(mid) - at(top)));
            const auto f2 = float(256 * (at(bottom) - at(top)));
            colourdx[k] = whole((f1 * r2 - f2 * r1) * r);
            colourdy[k] = whole((f2 * c1 - f1 * c2) * r);
            topcolour[k] = at(top) * (k == 3 ? 257 : 256);
        }
    }

    // Of pixel i of the row.
    int colour(int i, int k) const {
        // Without "exact", each group of four pixels shares the colour of its first. The row's
        // last pixel has its own if it is the third of its group: of 7 pixels, pixel 5 takes the
        // colour of pixel 4, but pixel 6 its own.
        const bool itsown = has("exact") || (i == count - 1 && i % 4 == 2);
        const i64 column = first + (itsown ? i : i / 4 * 4);
        return unsigned16(topcolour[k] + (column + 1 - top.column) * colourdx[k] +
                          i64(row - top.row) * colourdy[k]);
    }

    // ---- Texture coordinates

    // Term 0 is u * w, 1 is v * w and 2 is w.
    void solvetexture(int term) {
        const auto at = [&](int vertex) {
            const int lane = std::array{3, 1, 0}[vertex];
            const float w = in.perspective[vertex][0];
            return term == 2 ? w : (term == 0 ? in.u : in.v)[lane] * w;
        };
        // Unlike solvecolours(), this takes the exact positions in the context's own vertex order;
        // the sorted points matter only for the starting row below.
        const float r1 = rowof(1) - rowof(0), c1 = columnof(1) - columnof(0);
        const float r2 = rowof(2) - rowof(0), c2 = columnof(2) - columnof(0);
        const float r = reciprocal(c1 * r2 - r1 * c2);
        const float f1 = at(1) - at(0), f2 = at(2) - at(0);
        plane& p = terms[term];
        p.dx = (f1 * r2 - f2 * r1) * r;
        p.dy = (f2 * c1 - f1 * c2) * r;
        // The plane's value at row 0 and column 0, which already suits a triangle that begins
        // above the window.
        const float corner = (at(0) - rowof(0) * p.dy) - columnof(0) * p.dx;
        p.onrow = {corner, corner + 8 * p.dx};
        if (top.row >= 0) {
            p.onrow = {p.onrow[0] + float(top.row) * p.dy, p.onrow[1] + float(top.row) * p.dy};
        }
    }

    // The true coordinate at pixel 8 * n of the row.
    i64 sample(int axis, int n) const {
        const auto value = [&](const plane& p) {
            // The parity of n picks one of two running sums, each advancing by 16 columns: n = 3
            // starts at column 8 and adds 16 once, giving 24.
            float sum = p.onrow[n % 2] + float(first) * p.dx;
            for (int cycle = 0; cycle < n / 2; ++cycle) {
                sum += 16 * p.dx;
            }
            return sum;
        };
        return toint(std::nearbyint(value(terms[axis]) * reciprocal(value(terms[2]))));
    }

    // True samples are 8 pixels apart. Between them each pair of pixels adds a quarter of the run,
    // and an odd pixel an eighth, taken from the first run even in the second: pixel 29 is sample
    // 2 plus 4 quarters of the first run, 2 quarters of the second and an eighth of the first.
    int coordinate(int axis, int i) const {
        const int n = i / 16 * 2;
        const int pair = i % 16 / 2;
        const i64 firstrun = sample(axis, n + 1) - sample(axis, n);
        const i64 secondrun = sample(axis, n + 2) - sample(axis, n + 1);
        return unsigned16(sample(axis, n) + std::min(pair, 4) * (firstrun >> 2) +
                          std::max(pair - 4, 0) * (secondrun >> 2) + i % 2 * (firstrun >> 3));
    }

    int clamped(int axis, int i) const {
        const int low = axis == 0 ? in.clampmin.u : in.clampmin.v;
        const int high = axis == 0 ? in.clampmax.u : in.clampmax.v;
        return unsigned16(std::min(std::max(signed16(coordinate(axis, i)), low), high));
    }

    u32 texel(int texture, int i) const {
        const auto address = [&](int axis) {
            if (has("atlas")) {
                const int origin =
                    axis == 0 ? in.atlasoffset[texture].u : in.atlasoffset[texture].v;
                return (high16(coordinate(axis, i), in.atlasscale[texture]) + origin) % 128;
            }
            if (has("wrap")) {
                // The 16-bit coordinate does the repeating: 65536 / 512 is 128 texels.
                return coordinate(axis, i) / 512;
            }
            return has("mixed") ? clamped(axis, i) % 16384 / 128 : clamped(axis, i) / 128;
        };
        return in.texels[texture][address(0) + 256 * address(1)];
    }

    // ---- The weights of three textures

    bool solveweights() {
        // Rounds halves up, where nearbyint in order() by default rounds them to even: 2.5 is 3
        // here and 2 there.
        const auto nearest = [](float value) { return std::floor(value + 0.5F); };
        const float dc1 = nearest(columnof(1)) - nearest(columnof(0));
        const float dc2 = nearest(columnof(2)) - nearest(columnof(0));
        const float dr1 = nearest(rowof(1)) - nearest(rowof(0));
        const float dr2 = nearest(rowof(2)) - nearest(rowof(0));
        const float det = dc1 * dr2 - dc2 * dr1;
        if (det == 0) {
            return false;
        }
        // Each weight is a plane, 32767 at its own vertex and 0 at the other two, so the three
        // gradients cancel out.
        weightdx = {-32767 * (dr2 - dr1) / det, 32767 * dr2 / det, -32767 * dr1 / det};
        weightdy = {-32767 * (dc1 - dc2) / det, -32767 * dc2 / det, 32767 * dc1 / det};
        // The weights start at the left end of the top row: the top vertex, or mid if the top is
        // level and mid is on the left.
        edgeweights[midonleft() && top.row == mid.row ? mid.index : top.index] = 32767;
        // Brings the weights down to row 0 along the left edge. With top at -10 and mid at -4,
        // that is 6 rows on the upper edge and 4 on the lower.
        if (top.row < 0 && midonleft()) {
            moveweights(top, mid, mid.row >= 0 ? -top.row : mid.row - top.row);
            moveweights(mid, bottom, mid.row >= 0 ? 0 : -mid.row);
        } else if (top.row < 0) {
            moveweights(top, bottom, -top.row);
        }
        return true;
    }

    void moveweights(const point& a, const point& b, int rows) {
        for (int t = 0; t < 3; ++t) {
            const float step = weightdy[t] + float(slope(a, b)) / 65536 * weightdx[t];
            edgeweights[t] += float(rows) * step;
        }
    }

    int weight(int t, int i) const {
        const auto step = [&](float columns) {
            return signed16(toint(std::trunc(columns * weightdx[t] + 0.5F)));
        };
        const int onedge = saturate16(toint(std::nearbyint(edgeweights[t])));
        // first - left is the number of columns that the window cuts off. From there on, two
        // pixels share each weight.
        const int atfirst = saturate16(onedge + i64(first - left) * step(1));
        return saturate16(atfirst + i64(i / 2) * step(2));
    }

    // ---- One pixel

    channels combined(int i) const {
        channels t{};
        if (threefold()) {
            for (int texture = 0; texture < 3; ++texture) {
                const channels one = channelsof(texel(texture, i));
                for (int k = 0; k < 4; ++k) {
                    // A full weight of 32767 is about half of 65536, hence the doubling: 255 comes
                    // out as 2 * 127 = 254.
                    t[k] += 2 * high16(one[k], weight(texture, i));
                }
            }
        } else {
            t = channelsof(texel(0, i));
        }
        for (int k = 0; k < 4; ++k) {
            const int c = colour(i, k);
            t[k] = has("add")        ? t[k] + c / 256
                   : has("subtract") ? std::max(t[k] - c / 256, 0)
                                     : high16(std::max(t[k], 0), c);
        }
        return t;
    }

    channels textured(int i, const channels& old) const {
        channels p = combined(i);
        const auto mix = [&](int share, const channels& other, int othershare) {
            for (int k = 0; k < 4; ++k) {
                p[k] = high16(p[k], share) + high16(other[k], othershare);
            }
        };
        if (has("blend")) {
            mix(in.sourceweight, old, in.destweight);
        }
        if (has("alpha")) {
            // Both pixels of a pair use the fourth channel of the first, computed afresh so that
            // the blend above doesn't affect it.
            const int share = combined(i - i % 2)[3] * 256;
            mix(share, old, 65535 - share);
        }
        if (has("intensity")) {
            const int shift = std::min(7 + in.intensityshift, 16);
            const std::size_t index = (clamped(0, i) >> shift) + 256 * (clamped(1, i) >> shift);
            mix(in.intensitymap[std::min(index, in.intensitymap.size() - 1)] * 256, {}, 0);
        }
        if (has("fog")) {
            const int m = colour(i, 3);
            // The upper byte is capped at 127 before the doubling. An m of 1024 or less gives only
            // fog, and the largest share is 63486, so some fog is always mixed in.
            const int share = std::max(2 * (std::min(m / 256, 127) * 256 + m % 256) - 2048, 0);
            mix(share, channelsof(in.fogcolour), 65535 - share);
        }
        return p;
    }

    channels gouraud(int i, const channels& old) const {
        channels p{};
        for (int k = 0; k < 4; ++k) {
            p[k] = has("blend")
                       ? high16(colour(i, k), in.sourceweight / 256) + high16(old[k], in.destweight)
                       : colour(i, k) / 256;
        }
        return p;
    }

    void drawpixel(int i, u32* pixels) const {
        if (has("flat")) {
            pixels[i] = in.colour[0];
        } else if (!has("key") || texel(0, i) != 0) {
            const channels old = channelsof(pixels[i]);
            const channels p = has("gouraud") ? gouraud(i, old) : textured(i, old);
            pixels[i] = 0;
            for (int k = 0; k < 4; ++k) {
                pixels[i] |= u32(std::min(p[k], 255)) << 8 * k;
            }
        }
    }

    std::string_view variant;
    const rastercontext& in;
    point top{}, mid{}, bottom{};
    channels topcolour{}, colourdx{}, colourdy{};
    std::array<plane, 3> terms{};
    std::array<float, 3> weightdx{}, weightdy{}, edgeweights{};
    int row = 0;
    int left = 0;  // the row's left edge
    int first = 0; // its first column inside the window
    int count = 0;
};

} // namespace nuvo::reference

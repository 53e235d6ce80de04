// Rectangles, lines and circles in one colour. Geometry is 64 bits wide until it has been clipped.
#include "toolkit/toolkit.h"
#include "util/lanes.h"

#include <cmath>

namespace nuvo {
namespace {

// ---- Paints: what one colour does to the pixels under it

// d = c
struct storepaint {
    pixels4 colour;

    pixels4 operator()(pixels4 /*target*/) const { return colour; }
};

// d = (d * (256 - a) >> 8) + (c * a >> 8) on red, green and blue; alpha becomes a.
struct alphapaint {
    words8 keep;      // 256 - a
    words8 keepgreen; // the same, but 0 for alpha
    pixels4 share;

    explicit alphapaint(pixel colour)
        : keep(words8::all(256 - alphaof(colour))),
          keepgreen(keep & words8::twice(0xffff, 0, 0xffff, 0)),
          share(pixels4::all((colour & alphamask) | scalergb(colour, alphaof(colour)))) {}

    pixels4 operator()(pixels4 target) const {
        return addbytes(joinhighbytes(bluered(target) * keep, greenalpha(target) * keepgreen),
                        share);
    }
};

// d = min(255, d + c) on red, green and blue; alpha wraps round.
struct addpaint {
    pixels4 rgb, alpha;

    explicit addpaint(pixel colour)
        : rgb(pixels4::all(colour & rgbmask)), alpha(pixels4::all(colour & alphamask)) {}

    pixels4 operator()(pixels4 target) const { return addbytes(addsaturated(target, rgb), alpha); }
};

// Calls draw with the paint of the mode.
template <class function>
void withpaint(pixel colour, blendmode mode, function&& draw) {
    if (mode == blendmode::store || (mode == blendmode::alpha && alphaof(colour) == 255)) {
        draw(storepaint{pixels4::all(colour)});
    } else if (mode == blendmode::alpha) {
        draw(alphapaint(colour));
    } else if (mode == blendmode::add) {
        draw(addpaint(colour));
    } else {
        throw IllegalArgumentException();
    }
}

// Paints what the clip shows of the shape.
template <class paint>
[[gnu::flatten]] void paintrectangle(const toolkit& target, const rectangle& shape, paint apply) {
    const rectangle area = shape.intersect(target.clip());
    if (area.empty()) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        changerow(target.pixelat(area.left, y), area.width(), apply);
    }
}

void fillshape(const toolkit& target, const rectangle& shape, pixel colour, blendmode mode) {
    withpaint(colour, mode, [&](auto paint) { paintrectangle(target, shape, paint); });
}

// ---- Lines

// A line seen along its longer axis, on which it runs forward.
struct linewalk {
    i64 major, majordelta;
    i64 minor, minordelta;

    // Calls plot(major, minor) for the line's pixels with first <= major < stop.
    template <class function>
    void run(int first, int stop, function&& plot) const {
        const double slope = majordelta == 0 ? 0
                                             : static_cast<double>(minordelta * fixedone) /
                                                   static_cast<double>(majordelta);
        const auto step = static_cast<i64>(std::floor(slope + 0.5));
        const i64 skipped = std::max<i64>(first - major, 0);
        // Over a longer way than this, the rounding of the step would add up to whole pixels.
        constexpr i64 longline = 32768;
        const i64 skippedrise = majordelta < longline
                                    ? skipped * step
                                    : static_cast<i64>(static_cast<double>(skipped) * slope);

        i64 position = minor * fixedone + fixedone / 2 + skippedrise;
        const i64 last = std::min<i64>(major + majordelta, i64{stop} - 1);
        for (i64 along = major + skipped; along <= last; ++along, position += step) {
            plot(along, position >> fixedshift);
        }
    }
};

// Paints the line's pixels inside the area for which allows(x, y) holds.
template <class paint, class test>
void paintline(const toolkit& target, line ends, const rectangle& area, paint apply, test allows) {
    if (area.empty()) {
        return;
    }
    const auto plot = [&](i64 x, i64 y) {
        if (area.contains(x, y) && allows(static_cast<int>(x), static_cast<int>(y))) {
            changerow(target.pixelat(static_cast<int>(x), static_cast<int>(y)), 1, apply);
        }
    };
    // Either order of the ends gives the same pixels.
    if (i64{ends.x1} + ends.y1 < i64{ends.x0} + ends.y0) {
        ends = {ends.x1, ends.y1, ends.x0, ends.y0};
    }
    const i64 dx = i64{ends.x1} - ends.x0;
    const i64 dy = i64{ends.y1} - ends.y0;
    if (dx > dy) {
        linewalk{ends.x0, dx, ends.y0, dy}.run(area.left, area.right, plot);
    } else {
        linewalk{ends.y0, dy, ends.x0, dx}.run(area.top, area.bottom,
                                               [&](i64 y, i64 x) { plot(x, y); });
    }
}

// ---- Circles

// The largest w with w * (w + 1) <= limit, for a limit of 0 or more.
i64 widest(i64 limit) {
    auto w = static_cast<i64>(std::sqrt(static_cast<double>(limit))) + 1;
    while (w * (w + 1) > limit) {
        --w;
    }
    return w;
}

// Half-widths of the row at a distance above the centre, and at or below it. Each half gains a
// little with every row drawn before, so a circle's outline depends on where the clip cuts it.
i64 upperhalfwidth(i64 radius, i64 distance, i64 rowsdrawn) {
    return widest(radius * radius - distance * distance + std::max(rowsdrawn, distance)) + 1;
}

i64 lowerhalfwidth(i64 radius, i64 distance, i64 rowsdrawn) {
    const i64 room = radius * radius - distance * distance;
    return std::min(radius,
                    std::max(widest(room + rowsdrawn) + 1, widest(room + distance + radius)));
}

} // namespace

void toolkit::fillrect(int x, int y, int w, int h, pixel colour, blendmode mode) const {
    fillshape(*this, rectangle::sized(x, y, w, h), colour, mode);
}

void toolkit::hline(int x, int y, i64 length, pixel colour, blendmode mode) const {
    if (y >= cliptop && y < clipbottom) {
        fillshape(*this, rectangle::sized(x, y, length, 1), colour, mode);
    }
}

void toolkit::vline(int x, int y, i64 length, pixel colour, blendmode mode) const {
    if (x >= clipleft && x < clipright) {
        fillshape(*this, rectangle::sized(x, y, 1, length), colour, mode);
    }
}

void toolkit::drawline(const line& ends, pixel colour, blendmode mode) const {
    const auto [x0, y0, x1, y1] = ends;
    if (y0 == y1) {
        hline(std::min(x0, x1), y0, std::abs(i64{x1} - x0) + 1, colour, mode);
    } else if (x0 == x1) {
        vline(x0, std::min(y0, y1), std::abs(i64{y1} - y0) + 1, colour, mode);
    } else {
        withpaint(colour, mode, [&](auto paint) {
            paintline(*this, ends, clip(), paint, [](int, int) { return true; });
        });
    }
}

void toolkit::drawlinespanclipped(const line& ends, pixel colour, blendmode mode,
                                  const placedspans& spans) const {
    const rectangle area = spans.rowswithin(clip());
    withpaint(colour, mode, [&](auto paint) {
        paintline(*this, ends, area, paint, [&](int x, int y) {
            const run allowed = spans.runwithin(y, area);
            return x >= allowed.begin && x < allowed.end;
        });
    });
}

void toolkit::fillcircle(int x, int y, int radius, pixel colour, blendmode mode) const {
    const i64 r = std::abs(i64{radius});
    const i64 first = std::max<i64>(y - r, cliptop);
    const i64 stop = clip().empty() ? first : std::min<i64>(y + r + 1, clipbottom);
    const i64 firstlower = std::max<i64>(first, y);
    withpaint(colour, mode, [&](auto paint) {
        for (i64 row = first; row < stop; ++row) {
            const i64 half = row < y ? upperhalfwidth(r, y - row, row - first)
                                     : lowerhalfwidth(r, row - y, row - firstlower);
            paintrectangle(*this, rectangle::sized(x - half, row, 2 * half + 1, 1), paint);
        }
    });
}

void toolkit::fillspanclip(pixel colour, const placedspans& spans) const {
    const rectangle area = spans.rowswithin(clip());
    for (int y = area.top; y < area.bottom; ++y) {
        if (const run columns = spans.runwithin(y, area); !columns.empty()) {
            fillrow(pixelat(columns.begin, y), columns.length(), colour);
        }
    }
}

} // namespace nuvo

// The walks over the target. Each is compiled for every source and pixel rule that uses it, so that
// a loop holds nothing but its own arithmetic.
#pragma once

#include "sprites/blit.h"
#include "sprites/stages.h"
#include "sprites/stretch.h"
#include "sprites/transform.h"

#include <utility>

namespace nuvo {

// ---- Cursors: each reads the source for one run of the target. next() gives four pixels, and
// last(count) the 1 to 3 that are left, reading nothing that lies beyond them.

// Stored pixels in their order.
template <class source>
struct rowcursor {
    source stored;
    std::size_t offset;

    texels4 next() { return stored.load(std::exchange(offset, offset + 4)); }
    texels4 last(int count) const { return stored.load(offset, count); }
};

// Along one stored row, by a step of 16.16 bits.
template <class source>
struct scaledcursor {
    source stored;
    std::size_t row;
    u32 u, step;

    texels4 next() { return stored.gather(row, {advance(), advance(), advance(), advance()}); }
    texels4 last(int count) {
        return stored.gather(row,
                             {advance(), count > 1 ? advance() : 0, count > 2 ? advance() : 0, 0});
    }

    u32 advance() { return std::exchange(u, u + step) >> fixedshift; }
};

// Along any line through the stored pixels.
template <class source>
class affinecursor {
public:
    affinecursor(const spriteimage& image, const spritetransform& transform)
        : stored(image), pitch(static_cast<u32>(image.pitch)), ulanes(ramp(transform.u.percolumn)),
          vlanes(ramp(transform.v.percolumn)), ustep(ints4::all(transform.u.percolumn) << 2),
          vstep(ints4::all(transform.v.percolumn) << 2) {}

    // A copy that starts at the given position.
    affinecursor at(i32 u, i32 v) const {
        affinecursor moved = *this;
        moved.ulanes = ulanes + ints4::all(u);
        moved.vlanes = vlanes + ints4::all(v);
        moved.ahead = moved.offsets();
        return moved;
    }

    texels4 next() {
        const ints4 here = ahead;
        ulanes = ulanes + ustep;
        vlanes = vlanes + vstep;
        ahead = offsets();
        return stored.gather(0, unpack(here));
    }
    texels4 last(int count) const { return stored.gather(0, unpack(ahead & firstlanes(count))); }

private:
    static ints4 ramp(i32 step) {
        return ints4::of(0, step, wrapmultiply(2, step), wrapmultiply(3, step));
    }
    ints4 offsets() const { return (vlanes >> affineshift) * pitch + (ulanes >> affineshift); }

    source stored;
    u32 pitch;
    ints4 ulanes, vlanes;
    ints4 ustep, vstep;
    ints4 ahead{}; // the offsets are worked out a step early, so that no load waits for them
};

// ---- Runs

template <class cursor, class rule>
void drawfour(pixel* to, cursor& from, const rule& apply) {
    apply(from.next(), pixels4::load(to)).store(to);
}

template <class cursor, class rule>
void draweight(pixel* to, cursor& from, const rule& apply) {
    drawfour(to, from, apply);
    drawfour(to + 4, from, apply);
}

// Most of a typical image with alpha is opaque or transparent, and there the same pixels come
// cheaper.
inline void draweight(pixel* to, rowcursor<directsource>& from,
                      const always<asis, alphaover>& apply) {
    switch (from.stored.coverageofeight(from.offset)) {
    case coverage::transparent: from.offset += 8; break;
    case coverage::opaque: draweight(to, from, always(asis{}, opaqueover{})); break;
    case coverage::mixed: drawfour(to, from, apply); drawfour(to + 4, from, apply);
    }
}

template <class cursor, class rule>
void drawrun(pixel* to, int count, cursor from, const rule& apply) {
    for (; count >= 8; count -= 8, to += 8) {
        draweight(to, from, apply);
    }
    if (count >= 4) {
        drawfour(to, from, apply);
        count -= 4;
        to += 4;
    }
    if (count > 0) {
        apply(from.last(count), pixels4::load(to, count)).store(to, count);
    }
}

// ---- Walks. Arguments come by value, as copies that no store to the target can be thought to
// change.

template <class source>
rowcursor<source> cursorat(const blit& job, placement at, int x, int y) {
    return {source(job.image), static_cast<std::size_t>((y - at.y) * job.image.pitch + (x - at.x))};
}

template <class source, class rule>
[[gnu::flatten]] void drawloop(const blit job, const placement at, const rule apply) {
    const rectangle& area = job.area;
    for (int y = area.top; y < area.bottom; ++y) {
        drawrun(job.targetat(area.left, y), area.width(), cursorat<source>(job, at, area.left, y),
                apply);
    }
}

// Every row of the area has a run in the spans.
template <class source, class rule>
[[gnu::flatten]] void clippedloop(const blit job, const placement at, const placedspans spans,
                                  const rule apply) {
    for (int y = job.area.top; y < job.area.bottom; ++y) {
        if (const run shown = spans.runwithin(y, job.area); !shown.empty()) {
            drawrun(job.targetat(shown.begin, y), shown.length(),
                    cursorat<source>(job, at, shown.begin, y), apply);
        }
    }
}

template <class source, class rule>
[[gnu::flatten]] void scaledloop(const blit job, const stretch across, const stretch down,
                                 const rule apply) {
    u32 v = down.start;
    for (int y = down.begin; y < down.end; ++y, v += down.step) {
        const std::size_t row = (v >> fixedshift) * job.image.pitch;
        drawrun(job.targetat(across.begin, y), across.end - across.begin,
                scaledcursor<source>{source(job.image), row, across.start, across.step}, apply);
    }
}

// allowed(y) is the run of row y that may be drawn.
template <class source, class rule, class runs>
void affinerows(const blit& job, const spritetransform& transform, const rule& apply,
                const runs& allowed) {
    const affinecursor<source> cursor(job.image, transform);
    for (int y = job.area.top; y < job.area.bottom; ++y) {
        if (const run shown = transform.covered(y, allowed(y)); !shown.empty()) {
            const int column = shown.begin - transform.left;
            const int row = y - transform.top;
            drawrun(job.targetat(shown.begin, y), shown.length(),
                    cursor.at(transform.u.at(column, row), transform.v.at(column, row)), apply);
        }
    }
}

template <class source, class rule>
[[gnu::flatten]] void affineloop(const blit job, const spritetransform transform,
                                 const rule apply) {
    affinerows<source>(job, transform, apply, [&](int) {
        return run{job.area.left, job.area.right};
    });
}

// Every row of the area has a run in affineclip.
template <class source, class rule>
[[gnu::flatten]] void affineclippedloop(const blit job, const spritetransform transform,
                                        const placedspans affineclip, const rule apply) {
    affinerows<source>(job, transform, apply,
                       [&](int y) { return affineclip.runwithin(y, job.area); });
}

} // namespace nuvo

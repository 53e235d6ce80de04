#include "sprites/sprite.h"

#include "sprites/form.h"
#include "sprites/spanclip.h"
#include "util/scopeexit.h"

namespace nuvo {
namespace {

// Where along one axis the frames of a tiled draw go: from first, a full size apart, before end.
struct tilerange {
    i64 first, end;
    i64 drawn; // the tiles' lengths inside the clip add up to no more than this
};

// Leaves out the tiles whose stored pixels miss the clip.
tilerange tilesof(const spriteaxis& axis, int from, int length, int clipbegin, int clipend) {
    const i64 gap = i64{clipbegin} - from - axis.leadingpad - axis.stored;
    const i64 hidden = gap < 0 ? 0 : gap / axis.full + 1;
    const i64 first = from + hidden * axis.full;
    const i64 end = std::min(i64{from} + length, i64{clipend} - axis.leadingpad);
    const i64 count = first < end ? (end - first - 1) / axis.full + 1 : 0;
    return {first, end, count * std::min(axis.stored, clipend - clipbegin)};
}

// Negative pads make tiles overlap, up to as many deep as the sprite has pixels. This is how many
// pixels a tiled draw may spend on that: a fraction of a second's worth on a full screen.
i64 tilebudget(const rectangle& clip) {
    constexpr i64 layers = 256;
    constexpr i64 least = 1 << 26;
    return std::max(layers * clip.width() * clip.height(), least);
}

} // namespace

sprite::sprite(nuvo::toolkit& toolkit, int width, int height)
    : toolkit(toolkit), width(width), height(height) {
    checkrange("width", width, 0);
    checkrange("height", height, 0);
}

void sprite::draw(i64 x, i64 y, const spritepaint& paint) const {
    refuseifbusy();
    const rectangle stored = placedat(x, y);
    if (const auto job = blitinto(stored.intersect(toolkit.clip()))) {
        paint.checkmodes();
        form().loops.draw(*job, {stored.left, stored.top}, paint);
    }
}

void sprite::drawclipped(int x, int y, const spanclip& shape, int clipx, int clipy) const {
    const spriteform& own = form();
    if (own.busyrefusesclipped) {
        refuseifbusy();
    }
    const i64 origin = own.spansfromclipleft ? toolkit.clipleft : 0;
    const placedspans spans = shape.placedat(origin + clipx, clipy);
    const rectangle stored = placedat(x, y);
    if (const auto job = blitinto(spans.rowswithin(stored.intersect(toolkit.clip())))) {
        own.loops.drawclipped(*job, {stored.left, stored.top}, spans);
    }
}

void sprite::drawtiled(int x, int y, int w, int h, const spritepaint& paint) const {
    refuseifbusy();
    const rectangle saved = toolkit.clip();
    const scopeexit restore([&] { toolkit.setclip(saved); });
    // Only the far edges cut: a negative pad may draw above or left of the rectangle.
    const rectangle asked = rectangle::sized(x, y, w, h);
    toolkit.narrowclip({saved.left, saved.top, asked.right, asked.bottom});

    const rectangle clip = toolkit.clip();
    if (fullwidth() <= 0 || fullheight() <= 0 || !blitinto(clip)) {
        return;
    }
    const tilerange columns = tilesof(across(), x, w, clip.left, clip.right);
    const tilerange rows = tilesof(down(), y, h, clip.top, clip.bottom);
    if (columns.drawn == 0 || rows.drawn == 0) {
        return;
    }
    paint.checkmodes();
    if (rows.drawn > tilebudget(clip) / columns.drawn) {
        return;
    }
    for (i64 top = rows.first; top < rows.end; top += fullheight()) {
        for (i64 left = columns.first; left < columns.end; left += fullwidth()) {
            draw(left, top, paint);
        }
    }
}

void sprite::drawscaled(int x, int y, int w, int h, const spritepaint& paint) const {
    const spriteform& own = form();
    if (own.busyrefusesscaled) {
        refuseifbusy();
    }
    if (w <= 0 || h <= 0) {
        return;
    }
    const stretch columns = stretch::of(across(), x, w, toolkit.clipleft, toolkit.clipright);
    const stretch rows = stretch::of(down(), y, h, toolkit.cliptop, toolkit.clipbottom);
    const auto job = blitinto({columns.begin, rows.begin, columns.end, rows.end});
    if (job || own.testshiddenscaled) {
        paint.checkmodes();
    }
    if (job) {
        own.loops.drawscaled(*job, columns, rows, paint);
    }
}

void sprite::drawtransformed(const parallelogram& corners, const spritepaint& paint) const {
    refuseifbusy();
    const auto transform = setuptransform(corners);
    if (transform && paint.knownblend() && paint.knownpreblend()) {
        if (const auto job = blitinto(transform->area)) {
            form().loops.drawaffine(*job, *transform, paint);
        }
    }
}

void sprite::drawtransformedclipped(const parallelogram& corners, const spanclip& shape, int clipx,
                                    int clipy) const {
    refuseifbusy();
    if (const auto transform = setuptransform(corners)) {
        // The runs are laid on the box, and go where it goes.
        const placedspans affineclip = shape.placedat(i64{clipx} + transform->drift, clipy);
        if (const auto job = blitinto(affineclip.rowswithin(transform->area))) {
            form().loops.drawaffineclipped(*job, *transform, affineclip);
        }
    }
}

void sprite::refuseifbusy() const {
    if (toolkit.busy) {
        throw IllegalStateException();
    }
}

rectangle sprite::placedat(i64 x, i64 y) const {
    return rectangle::sized(x + padleft, y + padtop, width, height);
}

std::optional<blit> sprite::blitinto(const rectangle& area) const {
    const spriteimage stored = image();
    if (area.empty() || width == 0 || height == 0 || !stored.exists()) {
        return std::nullopt;
    }
    return blit{stored, area, toolkit.pixels, toolkit.width};
}

} // namespace nuvo

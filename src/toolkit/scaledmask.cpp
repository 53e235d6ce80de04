// A byte mask stretched over a rectangle in two colours.
#include "toolkit/blends.h"
#include "toolkit/toolkit.h"

namespace nuvo {
namespace {

// The area must be non-empty and lie within both the mask's rectangle and the clip, as
// drawscaledmask makes sure. Then the divisions by w and h have a divisor above 0, and no sample
// index is negative.
template <class blend>
void scaledmaskloop(const toolkit& target, const scaledmask& mask, const rectangle& area) {
    // 16.16 mask pixels per target pixel. They round down, so no sample leaves the mask.
    const i64 maskheight = static_cast<i64>(mask.bytes.size()) / mask.maskwidth;
    // A mask 3 wide stretched over 7 columns gives a step of 28086. The last column samples 6 *
    // 28086 = 168516, which is mask column 2, the last one.
    const i64 ustep = i64{mask.maskwidth} * fixedone / mask.w;
    const i64 vstep = maskheight * fixedone / mask.h;
    // Counted from the mask's own left edge, so columns cut off by the clip skip their samples and
    // the picture does not shift.
    const i64 ustart = (i64{area.left} - mask.x) * ustep;
    const i64 ulast = (i64{area.right} - 1 - mask.x) * ustep;
    const pixels4 colour0 = pixels4::all(mask.colour0);
    const pixels4 colour1 = pixels4::all(mask.colour1);

    for (int y = area.top; y < area.bottom; ++y) {
        const i64 v = (i64{y} - mask.y) * vstep;
        const u8* row = mask.bytes.data() + (v >> fixedshift) * mask.maskwidth;
        // The spare lanes of a row's tail sample its last column again.
        const auto sample = [&](i64 u) { return row[std::min(u, ulast) >> fixedshift]; };
        i64 u = ustart;
        changerow(target.pixelat(area.left, y), area.width(), [&](pixels4 under) {
            const pixels4 bytes = pixels4::of(sample(u), sample(u + ustep), sample(u + 2 * ustep),
                                              sample(u + 3 * ustep));
            u += 4 * ustep;
            return blend()(select(iszero(bytes), colour0, colour1), under);
        });
    }
}

constexpr auto scaledmaskstore = scaledmaskloop<overwrite>;
constexpr auto scaledmaskalpha = scaledmaskloop<alphaover>;
constexpr auto scaledmaskadd = scaledmaskloop<saturatingadd>;

} // namespace

void toolkit::drawscaledmask(const scaledmask& mask, blendmode mode) const {
    const rectangle area = rectangle::sized(mask.x, mask.y, mask.w, mask.h).intersect(clip());
    if (area.empty()) {
        return;
    }
    // The alpha of the two colours ANDed together is 255 only if both are 255. Blending would then
    // change nothing, so the plain store serves.
    const bool bothopaque = alphaof(mask.colour0 & mask.colour1) == 255;
    if (mode == blendmode::store || (mode == blendmode::alpha && bothopaque)) {
        scaledmaskstore(*this, mask, area);
    } else if (mode == blendmode::alpha) {
        scaledmaskalpha(*this, mask, area);
    } else if (mode == blendmode::add) {
        scaledmaskadd(*this, mask, area);
    } else {
        // An empty area returns before the mode is looked at, so a bad mode throws only when
        // something would be drawn.
        throw IllegalArgumentException();
    }
}

} // namespace nuvo

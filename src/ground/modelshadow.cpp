// The shadow that a model casts on level ground at its origin.
#include "ground/groundmap.h"
#include "scene/model.h"

namespace nuvo {
namespace {

void rasterizeshadow(const model& caster, footprintmask& mask) {
    const auto cellof = [&](u16 vertex) {
        const vector4& p = caster.positions[vertex];
        const cell cast = shadowcell(*caster.toolkit,
                                     {truncatetoint(p.x), truncatetoint(p.y), truncatetoint(p.z)});
        // Relative to the mask's top left cell, so left and top must be set before any face is
        // filled.
        return cell{wrapsubtract(cast.column, mask.left), wrapsubtract(cast.row, mask.top)};
    };
    for (int face = 0; face < caster.facecount; ++face) {
        if (caster.alpha(face) != invisiblealpha && caster.type(face) != facetype::hidden) {
            const auto [a, b, c] = caster.corners(face);
            filltriangle(mask, {cellof(a), cellof(b), cellof(c)});
        }
    }
}

} // namespace

footprint model::getshadow(footprintmask* reuse) {
    require(FM_GETSHADOW, "Can't getshadow if functionmask does not contain FM_GETSHADOW");
    // A model without faces gives an empty footprint, before any bounds are worked out; reuse is
    // not touched.
    if (facecount == 0) {
        return {};
    }
    // The corners of the bounds whose shadows fall farthest each way.
    const modelbounds& box = needbounds();
    // A shadow slides with height. Where the shift is positive the greatest y gives the least
    // cell, and where it is negative the smallest y does. The two shifts may differ in sign, so
    // column and row each choose their own y.
    const auto reach = [&](int x, int z, bool least) {
        const auto y = [&](int shadowshift) {
            return (shadowshift > 0) == least ? box.maxy : box.miny;
        };
        return cell{shadowcell(*toolkit, {x, y(toolkit->shadowshiftx), z}).column,
                    shadowcell(*toolkit, {x, y(toolkit->shadowshiftz), z}).row};
    };
    const cell first = reach(box.minx, box.minz, true);
    const cell last = reach(box.maxx, box.maxz, false);
    const int width = std::max(last.column - first.column, 0);
    const int height = std::max(last.row - first.row, 0);

    // Room for one more column and row than the mask's size: columns 3 to 10 and rows 2 to 6 give
    // a width of 7 and a height of 4, but 8 * 5 = 40 bytes.
    footprint made = footprint::blank(*memorymanager, i64{width + 1} * (height + 1), reuse);
    made.mask->width = width;
    made.mask->height = height;
    made.mask->left = first.column;
    made.mask->top = first.row;
    rasterizeshadow(*this, *made.mask);
    return made;
}

} // namespace nuvo

/*
 * Draws triangles into byte masks and hands out blank masks to draw into. A triangle is cut to 16
 * bits, dropped unless it faces up, sorted by row, and filled between its longest side and the two
 * others. Rows are clipped in filltriangle and columns in fillspan, so a mask's width and height
 * must be set first.
 */
#include "ground/footprintmask.h"

namespace nuvo {
namespace {

// The columns of one side of a triangle, in 16.16, stepped from its upper end.
class edge {
public:
    edge(cell from, cell to) : from(from) {
        // Cutting the difference to 16 bits keeps the product within an i32.
        const i32 across = static_cast<i16>(to.column - from.column) * fixedone;
        const int down = to.row - from.row;
        // A side without rows has no slope, but the extreme value still lets isleftof tell on
        // which side it lies.
        const i32 level = to.column >= from.column ? std::numeric_limits<i32>::max()
                                                   : std::numeric_limits<i32>::min();
        slope = down != 0 ? across / down : level;
    }

    // Rounds down: from column 2 to 5 over 2 rows the slope is 1.5, so the next row gives 3.
    int columnat(int row) const {
        return wrapadd(from.column * fixedone, wrapmultiply(slope, row - from.row)) >> fixedshift;
    }

    bool isleftof(const edge& other) const { return slope <= other.slope; }

private:
    cell from;
    i32 slope;
};

// Strict, so a triangle without area does not face up.
bool facesup(const celltriangle& corners) {
    const auto [a, b, c] = corners;
    return i64{b.row - c.row} * (a.column - b.column) > i64{b.row - a.row} * (c.column - b.column);
}

} // namespace

void footprintmask::clear() {
    if (bytes.count() > 0) {
        fillbytes(bytes.data(), 0, bytes.count());
    }
}

// The end is exclusive. The row is not checked here.
void footprintmask::fillspan(int row, int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, width);
    if (start < end) {
        fillbytes(&bytes[row * width + start], 1, end - start);
    }
}

footprint footprint::blank(memorymanager& pool, i64 bytecount, footprintmask* reuse) {
    if (reuse != nullptr && !reuse->bytes.iscleared() && reuse->bytes.count() >= bytecount) {
        reuse->clear();
        // A null created tells the caller that it got its own mask back.
        return {reuse, nullptr};
    }
    auto created = std::make_unique<footprintmask>(pool, bytecount);
    footprintmask* const mask = created.get();
    return {mask, std::move(created)};
}

void filltriangle(footprintmask& mask, celltriangle corners) {
    for (cell& corner : corners) {
        corner = {static_cast<i16>(corner.column), static_cast<i16>(corner.row)};
    }
    if (!facesup(corners)) {
        return;
    }
    // Sorting loses the winding, so facesup has to be asked before.
    std::sort(corners.begin(), corners.end(), [](cell a, cell b) { return a.row < b.row; });
    const auto [first, middle, last] = corners;
    const edge longest(first, last);
    const edge upper(first, middle);
    const edge lower(middle, last);
    const bool middleonleft = upper.isleftof(longest);
    for (int row = std::max(first.row, 0); row < std::min(last.row, mask.height); ++row) {
        const int bent = (row < middle.row ? upper : lower).columnat(row);
        const int straight = longest.columnat(row);
        mask.fillspan(row, middleonleft ? bent : straight, middleonleft ? straight : bent);
    }
}

} // namespace nuvo

#include "raster/outline.h"

namespace nuvo::raster {
namespace {

using vertices = std::array<u8, 3>;

// Top, middle and bottom. Of two vertices on one row, the one with the higher number comes first.
const vertices& sorted(bool zeroaboveone, bool oneabovetwo, bool zeroabovetwo) {
    static constexpr std::array<vertices, 8> orders{
        {{2, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}}};
    return orders[4 * int{zeroaboveone} + 2 * int{oneabovetwo} + int{zeroabovetwo}];
}

// Row and column of vertices 0, 1 and 2, rounded.
class roundedpositions {
public:
    explicit roundedpositions(const std::array<floats4, 3>& position) {
        roundtoint(joinlowhalves(position[0], position[1])).store(values.data());
        roundtoint(joinlowhalves(position[2], position[2])).store(values.data() + 4);
    }

    int row(int vertex) const { return values[2 * vertex]; }
    int column(int vertex) const { return values[2 * vertex + 1]; }
    corner at(int vertex) const { return {row(vertex), column(vertex), vertex}; }

    // Whether all fit 16 bits. What was not finite has rounded to a value that does not.
    bool inrange() const {
        constexpr u32 bias = 0x8000;
        u32 bits = 0;
        for (const i32 value : values) {
            bits |= static_cast<u32>(value) + bias;
        }
        return bits < 2 * bias;
    }

private:
    std::array<i32, 8> values;
};

const vertices& sorted(const std::array<floats4, 3>& position) {
    const float r0 = position[0].first();
    const float r1 = position[1].first();
    const float r2 = position[2].first();
    return sorted(r0 < r1, r1 < r2, r0 < r2);
}

// Here vertex 0 does come before vertex 2 on the same row, if vertex 1 is below them.
const vertices& sorted(const roundedpositions& position) {
    const int r0 = position.row(0);
    const int r1 = position.row(1);
    const int r2 = position.row(2);
    return sorted(r0 < r1, r1 < r2, r0 < r2 + int{r0 < r1});
}

i64 slopeof(const corner& from, const corner& to) {
    const int rows = to.row - from.row;
    const i64 columns = i64{to.column - from.column} * fixedone;
    // A 32-bit division is several times as fast, and nearly always wide enough.
    const auto narrow = static_cast<i32>(columns);
    const int divisor = std::max(rows, 1);
    return columns == narrow ? narrow / divisor : columns / divisor;
}

edge edgethrough(const corner& start, i64 slope) {
    const auto step = static_cast<u32>(slope);
    return {(static_cast<u32>(start.column) << fixedshift) - static_cast<u32>(start.row) * step,
            step};
}

} // namespace

bool outline::scan(const rastercontext& context, vertexorder order, const clipwindow& window) {
    const roundedpositions rounded(context.position);
    if (!rounded.inrange() || window.width <= 0) {
        return false;
    }
    const vertices& downward =
        order == vertexorder::byexactrow ? sorted(context.position) : sorted(rounded);
    top = rounded.at(downward[0]);
    middle = rounded.at(downward[1]);
    bottom = rounded.at(downward[2]);
    firstrow = std::max(top.row, 0);
    endrow = std::min(bottom.row, window.height);
    if (firstrow >= endrow) {
        return false;
    }

    slopetopmid = slopeof(top, middle);
    slopemidbottom = slopeof(middle, bottom);
    slopetopbottom = slopeof(top, bottom);
    // A level top edge is steeper than any other, so only its direction counts.
    const i64 lean = top.row == middle.row ? slopetopmid + 1 : slopetopmid - slopetopbottom;
    middleonleft = lean <= 0;

    straight = edgethrough(top, slopetopbottom);
    bent = {edgethrough(top, slopetopmid), edgethrough(middle, slopemidbottom)};
    return true;
}

} // namespace nuvo::raster

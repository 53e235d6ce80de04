// The set-up of a transformed draw. It is all in single precision, and the order of the operations
// decides where the pixels fall.
#include "sprites/transform.h"

#include "sprites/form.h"
#include "sprites/sprite.h"
#include "sprites/stretch.h"

#include <cmath>

namespace nuvo {
namespace {

constexpr float affineone = 1 << affineshift;
// The first sample is placed to a sixteenth of a pixel.
constexpr int subpixelshift = 4;
constexpr float subpixels = 1 << subpixelshift;
// What truncatetoint gives for a value that is too large or not a number.
constexpr i32 outofrange = std::numeric_limits<i32>::min();

// The x, or the y, of the top-left, top-right and bottom-left corners.
struct cornervalues {
    float origin, right, below;

    float opposite() const { return (right - origin) + below; }
    float across() const { return right - origin; }
    float down() const { return below - origin; }
};

// From the corners of the frame to those of the stored pixels.
cornervalues withoutpads(const sprite& shown, const cornervalues& frame) {
    if (shown.fullwidth() == shown.width && shown.fullheight() == shown.height) {
        return frame;
    }
    const float percolumn = frame.across() / static_cast<float>(shown.fullwidth());
    const float perrow = frame.down() / static_cast<float>(shown.fullheight());
    const float left = static_cast<float>(shown.padleft) * percolumn;
    const float right = static_cast<float>(shown.padright) * percolumn;
    const float top = static_cast<float>(shown.padtop) * perrow;
    const float bottom = static_cast<float>(shown.padbottom) * perrow;
    return {left + top + frame.origin, -right + top + frame.right, -bottom + left + frame.below};
}

// One axis of the parallelogram's bounding box, cut to the clip.
struct extent {
    float least, most;
    i32 start; // of the first sample, half a pixel in, from the parallelogram's centre; subpixels

    extent(const cornervalues& corners, int clipbegin, int clipend) {
        const auto [low, high] =
            std::minmax({corners.origin, corners.right, corners.below, corners.opposite()});
        least = std::max(low, static_cast<float>(clipbegin));
        most = std::min(high, static_cast<float>(clipend));
        const float sum = corners.opposite() + corners.origin + corners.right + corners.below;
        start = truncatetoint((least * subpixels + subpixels / 2) - sum * 0.25F * subpixels);
    }

    // False also if any corner is not finite, since the centre then is not.
    bool usable() const { return start != outofrange && least < most; }
    int length() const { return truncatetoint(most - least); }
};

i32 stepof(int size, float overarea, float edge) {
    return truncatetoint(static_cast<float>(size) * overarea * edge * affineone);
}

// The centre of the parallelogram shows the middle of the sprite, rounded down to a whole pixel.
// The terms of the first sample are 16.16 until shifted. They fit 32 bits for a sprite drawn
// upright, whose box begins inside it, of up to longestaxis pixels a side.
affinecoordinate coordinateof(int size, i32 percolumn, i32 perrow, const extent& x,
                              const extent& y) {
    const auto middle = static_cast<i32>(static_cast<u32>(size / 2) << affineshift);
    const i32 rowterm = wrapmultiply(y.start, perrow) >> subpixelshift;
    const i32 columnterm = wrapmultiply(x.start, percolumn) >> subpixelshift;
    const u32 limit = static_cast<u32>(size) << affineshift;
    return {wrapadd(middle, rowterm + columnterm), percolumn, perrow, limit};
}

// A quarter-turned or mirrored sprite is drawn without any shear that its corners have. One that
// is too enlarged to step along a row loses both row steps, so its whole box has one sample.
void dropshear(affinecoordinate& u, affinecoordinate& v) {
    if (u.percolumn == 0) {
        v.perrow = 0;
    }
    if (u.percolumn <= 0 && v.percolumn == 0) {
        u.perrow = 0;
    }
}

} // namespace

std::optional<spritetransform> sprite::setuptransform(const parallelogram& corners) const {
    const cornervalues xs = withoutpads(*this, {corners.x0, corners.x1, corners.x2});
    const cornervalues ys = withoutpads(*this, {corners.y0, corners.y1, corners.y2});
    const extent x(xs, toolkit.clipleft, toolkit.clipright);
    const extent y(ys, toolkit.cliptop, toolkit.clipbottom);
    if (!x.usable() || !y.usable() || width == 0 || height == 0 ||
        std::max(width, height) > longestaxis) {
        return std::nullopt;
    }

    const float area = xs.across() * ys.down() - xs.down() * ys.across(); // signed
    const float overarea = 1 / area;
    const i32 dudx = stepof(width, overarea, ys.down());
    const i32 dvdx = stepof(height, -overarea, ys.across());
    const i32 dudy = stepof(width, -overarea, xs.down());
    const i32 dvdy = stepof(height, overarea, xs.across());
    if (!std::isfinite(area) || std::min({dudx, dvdx, dudy, dvdy}) == outofrange) {
        return std::nullopt; // flat, or nearly so
    }
    if (dudx == 0 && dvdx == 0 && !form().drawsconstantaffine) {
        return std::nullopt;
    }

    // The box's first pixel is found by its index, as a float, which can round up to the next.
    const int top = truncatetoint(y.least);
    const int rowstart = top * toolkit.width;
    const int left = truncatetoint(static_cast<float>(rowstart) + x.least) - rowstart;
    spritetransform transform{
        .left = left,
        .top = top,
        .drift = left - truncatetoint(x.least),
        .area = rectangle::sized(left, top, x.length(), y.length()).intersect(toolkit.clip()),
        .u = coordinateof(width, dudx, dudy, x, y),
        .v = coordinateof(height, dvdx, dvdy, x, y)};
    dropshear(transform.u, transform.v);
    return transform.area.empty() ? std::nullopt : std::optional(transform);
}

} // namespace nuvo

/*
 * Sizes the scratch memory of a draw when the renderer is made, and turns thick lines and ready
 * triangles into work for the rasterizer. Both drawing methods overwrite fields of the one shared
 * raster context before they submit it.
 */
#include "scene/renderer.h"

#include "raster/submission.h"

#include <cstdlib>

namespace nuvo {
namespace {

// Wide enough for any sum or product of a line's ends and width.
struct offset {
    i64 x, y;

    offset operator+(offset other) const { return {x + other.x, y + other.y}; }
    offset operator-(offset other) const { return {x - other.x, y - other.y}; }

    floats4 position() const {
        return floats4::of(static_cast<float>(y), static_cast<float>(x), 0, 0);
    }
};

} // namespace

renderer::renderer(nuvo::toolkit& toolkit, int facecapacity, int pointcapacity)
    : toolkit(toolkit), pointcapacity(pointcapacity), facecapacity(facecapacity),
      projected(pointcapacity), heights(pointcapacity), nearflags(facecapacity),
      facebillboard(facecapacity), buckets(facecapacity + nuvo::worldpoints::capacity),
      priorities(facecapacity + nuvo::worldpoints::capacity) {}

std::span<projectedvertex> renderer::reservevertices(int count) {
    if (count > pointcapacity) {
        throw RuntimeException("nump invalid");
    }
    return projected.span().first(count);
}

void renderer::drawthickline(const nuvo::toolkit& frame, const line& ends, pixel colour,
                             int width) {
    const offset along = offset{ends.x1, ends.y1} - offset{ends.x0, ends.y0};
    // The longer side gives the number of steps, so the larger part of a step is one whole pixel:
    // 8 across and 4 down make 8 steps of (1, 0.5). Zero steps must end here, before the
    // divisions.
    const i64 steps = std::max(std::abs(along.x), std::abs(along.y));
    if (steps == 0) {
        return;
    }
    // In 16.16, one step along the line and one across it.
    const offset step{along.x * fixedone / steps, along.y * fixedone / steps};
    // Takes the perpendicular whose x and y add up to zero or less: up for a level line, whichever
    // way it is drawn.
    const offset across = step.y > step.x ? offset{-step.y, step.x} : offset{step.y, -step.x};
    // The extra bit of shift halves the width: a level line of width 4 gets (0, -2), so its long
    // edges lie 4 rows apart.
    const auto halfwidth = [&](int bias) {
        return offset{(across.x * width + bias) >> (fixedshift + 1),
                      (across.y * width + bias) >> (fixedshift + 1)};
    };
    const offset ahead = halfwidth(0);
    const offset back = halfwidth(1);

    // One step more, as triangles leave out their last row and column.
    const offset start = offset{ends.x0, ends.y0} - offset{frame.clipleft, frame.cliptop};
    const offset end = start + along + offset{step.x >> fixedshift, step.y >> fixedshift};

    raster.colour[0] = colour;
    const floats4 first = (start + ahead).position();
    const floats4 opposite = (end - back).position();
    raster.setpositions(first, (start - back).position(), opposite);
    submit(triangle_flat, raster);
    // Shares the diagonal from first to opposite with the triangle before, which completes the
    // four-cornered shape.
    raster.setpositions(first, opposite, (end + ahead).position());
    submit(triangle_flat, raster);
}

void renderer::drawtriangle(const std::array<floats4, 3>& corners,
                            const std::array<pixel, 3>& colours) {
    raster.position = corners;
    raster.colour = colours;
    submit(triangle_gouraud, raster);
}

} // namespace nuvo

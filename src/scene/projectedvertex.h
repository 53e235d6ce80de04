// Points as the camera sees them: what the array transforms of matrix produce.
#pragma once

#include "scene/matrix.h"
#include "toolkit/toolkit.h"
#include "util/lanes.h"

namespace nuvo {

// screen = centre + camera x or y * scale / depth, for depths from near on.
struct projection {
    float near;
    float centrex, centrey;
    float scalex, scaley;

    // A toolkit's, counted from the clip's top-left corner as triangles are, or from the target's
    // as sprites are.
    static projection inclip(const toolkit& kit) {
        return {kit.near, kit.centrexinclip, kit.centreyinclip, kit.scalex, kit.scaley};
    }
    static projection intarget(const toolkit& kit) {
        return {kit.near, kit.centrex, kit.centrey, kit.scalex, kit.scaley};
    }

    float column(float x, float depth) const { return x * scalex / depth + centrex; }
    float row(float y, float depth) const { return y * scaley / depth + centrey; }
};

struct depthrange {
    float nearest = 0, farthest = 0;
};

// A corner of triangles. Nearer than the near plane only camera is written, so test z() first.
struct projectedvertex {
    floats4 camera;     // x, y, z, 0
    floats4 screen;     // row and column, rounded to whole numbers; the other lanes mean nothing
    floats4 reciprocal; // approximately 1 / z in lane 0

    float x() const { return camera[0]; }
    float y() const { return camera[1]; }
    float z() const { return camera[2]; }
    float row() const { return screen[0]; }
    float column() const { return screen[1]; }
};

// The centre of a sprite or a circle. Row and column are not rounded, and are likewise left alone
// for a point nearer than the near plane.
struct projectedpoint {
    vector3 camera;
    float row = 0, column = 0;
};

// True if all three corners are left of a window of this width, or all three right of it.
inline bool besidewindow(const projectedvertex& a, const projectedvertex& b,
                         const projectedvertex& c, float width) {
    return (a.column() < 0 && b.column() < 0 && c.column() < 0) ||
           (a.column() > width && b.column() > width && c.column() > width);
}

// True if the corners run anticlockwise on the screen, which is how a triangle's front is seen.
inline bool frontfacing(const projectedvertex& a, const projectedvertex& b,
                        const projectedvertex& c) {
    return (a.column() - b.column()) * (c.row() - b.row()) >
           (c.column() - b.column()) * (a.row() - b.row());
}

} // namespace nuvo

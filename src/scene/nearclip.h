// Cutting off the part of a face that is nearer than the near plane.
#pragma once

#include "scene/model.h"
#include "scene/projectedvertex.h"

namespace nuvo {

struct facecorner {
    projectedvertex vertex;
    pixel colour;
    texcoord uv;
};

// Four corners where one was cut off, three where two were.
struct clippedface {
    std::array<facecorner, 4> corners;
    int count = 0;
};

// The new corners are projected in perspective, and not rounded.
clippedface cliptonear(const std::array<facecorner, 3>& face, const projection& view);

} // namespace nuvo

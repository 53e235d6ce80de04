#pragma once

#include "native/sia.h"
#include "raster/rastercontext.h"
#include "scene/projectedvertex.h"
#include "toolkit/toolkit.h"

namespace nuvo {

// The way from 3-D geometry to the rasterizer, and the peer of Java class wa. It keeps no scene,
// only the scratch of one draw, all allocated when it is made.
class renderer {
public:
    renderer(nuvo::toolkit& toolkit, int facecapacity, int pointcapacity);

    // The toolkit's projection, counted from the clip's top-left corner as triangles are, and from
    // the target's as sprites are.
    projection projectioninclip() const;
    projection projectionintarget() const;

    // Room to project this many vertices; RuntimeException "nump invalid" beyond the capacity.
    std::span<projectedvertex> reservevertices(int count);

    nuvo::toolkit& toolkit;
    const int pointcapacity; // the most vertices and faces that one draw may have
    const int facecapacity;

    SIA<projectedvertex> projected;
    SIA<float> heights; // of the vertices in the world, while fog is by height
    rastercontext raster;
};

} // namespace nuvo

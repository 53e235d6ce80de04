#pragma once

#include "native/sia.h"
#include "raster/rastercontext.h"
#include "scene/depthbuckets.h"
#include "scene/pointlightset.h"
#include "scene/priorityorder.h"
#include "scene/projectedvertex.h"
#include "scene/worldpoints.h"
#include "toolkit/toolkit.h"

namespace nuvo {

struct model;

// In place of a divisor: divide by the depth.
inline constexpr int perspective = -1;

// A model's outline as a capsule, in target pixels: the ends of its centre line, and a radius.
struct screenbox {
    int x0, y0, x1, y1, radius;
};

// How to draw a model.
struct modeldraw {
    const matrix& instance; // model to world
    int divisor = perspective;
    std::optional<screenbox>* box = nullptr; // if wanted; stays empty for a model out of view
    bool withpoints = false;                 // sorts the renderer's world points in with the faces
};

// The way from 3-D geometry to the rasterizer, and the peer of Java class wa. It keeps no scene,
// only the scratch of one draw, all allocated when it is made.
class renderer {
public:
    // A sort numbers the faces, then the world points, in 16 bits.
    static constexpr int maxfacecapacity = 0xffff - nuvo::worldpoints::capacity;

    // Neither capacity is negative.
    renderer(nuvo::toolkit& toolkit, int facecapacity, int pointcapacity);

    // Lights the model if it is not lit. May call Java, for that and for textures (drawmodel.cpp).
    void drawmodel(model& mesh, const modeldraw& how);
    // The ends are pixels of the frame's target.
    void drawthickline(const nuvo::toolkit& frame, const line& ends, pixel colour, int width);
    // Lane 0 of a corner is its row and lane 1 its column, in the clip.
    void drawtriangle(const std::array<floats4, 3>& corners, const std::array<pixel, 3>& colours);

    // Room to project this many vertices; RuntimeException "nump invalid" beyond the capacity.
    std::span<projectedvertex> reservevertices(int count);

    nuvo::toolkit& toolkit;
    const int pointcapacity; // the most vertices and faces that one draw may have
    const int facecapacity;

    SIA<projectedvertex> projected;
    SIA<float> heights; // of the vertices in the world, while fog is by height
    nuvo::worldpoints worldpoints;
    rastercontext raster;

private:
    friend class facedrivers;

    // What the view test has found out about a model.
    struct sighting {
        matrix modelview;
        depthrange depths;
        bool fog;
    };

    // ---- The stages of a draw (rendermodel.cpp)
    void rendermodel(model& mesh, const modeldraw& how, sighting seen);
    bool projectvertices(const model& mesh, const matrix& modelview, int divisor);
    void measureheights(const model& mesh, const matrix& instance);
    void indexbillboards(const model& mesh);
    bool sortfaces(const model& mesh, bool crossing);
    void sortpoints();
    std::span<const drawentry> order(const model& mesh);
    void drive(const model& mesh, std::span<const drawentry> entries, bool fog);

    static constexpr int nobillboard = -1;

    SIA<bool> nearflags;    // per face that is kept: it crosses the near plane
    SIA<int> facebillboard; // per face of a model with billboards: which one, or nobillboard
    depthbuckets buckets;
    priorityorder priorities;
    pointlightset pointlights;
};

} // namespace nuvo

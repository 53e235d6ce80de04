// From one face that has been kept to the triangles that the rasterizer is given.
#pragma once

#include "scene/model.h"
#include "scene/renderer.h"

namespace nuvo {

// The three ways to draw the faces of a model that the renderer has projected and sorted.
//
// Looking up a texture may call Java and so move the model's arrays. Each driver therefore does
// that first, and none keeps a pointer into them from one face to the next.
class facedrivers {
public:
    facedrivers(renderer& owner, const model& mesh)
        : owner(owner), raster(owner.raster), mesh(mesh),
          hasbillboards(mesh.billboards.count() > 0) {}

    // With its billboard, unless the face has to be clipped.
    void drawface(int face);
    // With its billboard. Leaves out a face that crosses the near plane.
    void drawfacepointlit(int face);
    // With point lights too, but never a billboard. A face that has to be clipped keeps its fog.
    void drawfacefogged(int face);

private:
    // What decides how a face's triangles are drawn.
    struct surface {
        const textureentry* texture; // may be null
        u8 alpha;
        bool fog = false;

        bool hidden() const { return texture != nullptr && texture->record.hidden; }
    };

    template <class function>
    void withbillboard(int face, function drawsurface);
    surface surfaceof(int face) const;
    cornercolours pointlitcolours(int face) const;
    int visibility(int vertex) const;

    // These take the colours of the face's corners from the raster context.
    void drawwhole(int face, const surface& look);
    void drawfaceclipped(int face, const surface& look);

    void settexture(const textureentry& texture, texcoord a, texcoord b, texcoord c);
    void route(const surface& look);

    const renderer& owner;
    rastercontext& raster;
    const model& mesh;
    const bool hasbillboards;
};

} // namespace nuvo

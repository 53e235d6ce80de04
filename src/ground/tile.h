// The mesh that covers one square of a ground map.
#pragma once

#include "ground/footprintmask.h"
#include "ground/groundscratch.h"
#include "ground/groundview.h"

namespace nuvo {

class renderer;

// A tile's or a corner's place on the map's grid.
struct gridplace {
    int x, z;
};

// Where a tile lies in the top view: the pixel of its origin, and the length of its side. The
// map's z runs up the screen.
struct topviewsquare {
    float column, row, size;
};

// A tile with any of these has a footprint.
enum tileflags : u8 {
    TF_FOOTPRINT = 0x01, // asked for when it was built
    TF_HIDDEN = 0x02,    // has only hidden triangles
    TF_WATER = 0x08,     // has a texture that is drawn translucent
};

// A tile's vertices and what its triangles' corners carry. Tiles don't know where they lie: each
// operation is told.
class genericground {
public:
    genericground(memorymanager& pool, const groundscratch& mesh, u8 flags);
    virtual ~genericground() = default;

    virtual void rasterizefootprint(const groundmap& map, gridplace at,
                                    footprintmask& mask) const = 0;
    // In perspective, through the toolkit's camera (tiledrawing.cpp).
    virtual void draw(renderer& with, groundmap& map, gridplace at) = 0;
    // Flat, from above (topview.cpp).
    virtual void drawtriangles(renderer& with, const groundmap& map, gridplace at,
                               const topviewsquare& square) const = 0;
    footprint makefootprint(const groundmap& map, gridplace at, footprintmask* reuse) const;

    // Null while no view lights the tile. It lies in the pool.
    groundviewrecord* views() { return viewrecords.isnull() ? nullptr : &viewrecords[viewrecord]; }

    // In the world. The first four are the corners: the origin, then (S, 0), (S, S) and (0, S).
    allocatedmemory<vector4> vertices;
    allocatedmemory<u16> sinkweights; // per vertex, if any
    // Per triangle corner. The top byte is for height fog. None if all are hidden.
    allocatedmemory<pixel> colours;
    allocatedmemory<pixel> mapcolours; // the same for the top view, if any
    allocatedmemory<u16> textureids;
    allocatedmemory<texturescale> texturescales;
    u8 flags;

    // Both blocks are shared with other tiles.
    allocatedmemory<u8> intensity; // a strip of intensity maps; none until a shadow has fallen here
    int intensitycolumn = 0;       // where this tile's begins
    allocatedmemory<groundviewrecord> viewrecords;
    int viewrecord = 0;
};

// A tile with its triangles.
class complexground : public genericground {
public:
    complexground(memorymanager& pool, const groundscratch& mesh, u8 flags);

    void rasterizefootprint(const groundmap& map, gridplace at, footprintmask& mask) const override;
    void draw(renderer& with, groundmap& map, gridplace at) override;
    void drawtriangles(renderer& with, const groundmap& map, gridplace at,
                       const topviewsquare& square) const override;

    // Notes on which side of the diagonal each drawable triangle lies (views.cpp).
    void classifyhalves(const groundmap& map, gridplace at, diagonal along);

    // The drawable triangles are those that are not hidden.
    int drawablecount() const;
    template <class visitor>
    void walkdrawable(visitor&& visit) const {
        walktriangles(groupcounts, trianglegroup::untextured, visit);
    }

    const vector4& vertexof(const storedtriangle& triangle, int corner) const {
        return vertices[triangles[triangle.index][corner]];
    }

    allocatedmemory<vertexindices> triangles;
    allocatedmemory<texturecoordinates> texcoords; // per textured triangle
    allocatedmemory<tilehalf> halves;              // per drawable triangle, once classified
    trianglecounts groupcounts;
};

} // namespace nuvo

#pragma once

#include "ground/shadowmap.h"
#include "ground/tile.h"
#include "native/sia.h"
#include "toolkit/toolkit.h"

namespace nuvo {

enum groundflags : u32 {
    GF_WATER = 0x08,        // textures of the two kinds of water are drawn translucent
    GF_SHADOWS = 0x10,      // the map has a shadow map
    GF_NOTEXELALPHA = 0x20, // a texture with texel alpha counts as none, and there are no shadows
};

inline constexpr std::array<u8, 2> waterkinds{4, 8}; // of a texture record

// Each grid has a value for every corner, in the order of groundmap::cornerindex.
struct groundshape {
    int width, depth; // in tiles; at least 1
    int tilesize;     // rounded down to a power of two
    std::span<const i32> heights;
    std::span<const i32> lightingheights; // the normals are made from these
};

// The triangles of a tile: three corners each, and in every array an entry for each corner. The
// optional arrays may be empty.
struct tiledescription {
    std::span<const i32> x;             // 0 to the tile size
    std::span<const i32> yoffsets;      // optional; from the ground
    std::span<const i32> z;             // 0 to the tile size
    std::span<const i32> sinkweights;   // optional
    std::span<const i32> colours;       // HSL; -1 at all three corners hides a triangle
    std::span<const i32> mapcolours;    // optional
    std::span<const i32> textureids;    // -1 for none
    std::span<const i32> texturescales; // optional; the units that a texture spans, 0 for a tile
    int weightscale;                    // the sink weight at which a vertex is wholly fogged
    pixel weightcolour;                 // what an untextured vertex fades to
    bool footprint;
};

struct worldpoint {
    int x, y, z;
};

struct viewdescription {
    i32 key;
    worldpoint position;
    int radius;
    pixel colour;
    std::span<const i32> mask; // a tilehalf for each tile in reach, x running fastest
};

// A rectangle of square tiles over a grid of heights, and the peer of Java class da. World x runs
// along its width and z along its depth.
class groundmap {
public:
    groundmap(nuvo::toolkit& toolkit, memorymanager& pool, const groundshape& shape, u32 flags);

    nuvo::toolkit& toolkit;
    const poolref pool;
    const int width, depth;
    const int tileshift;
    const int tilesize; // S = 1 << tileshift
    const u32 flags;

    SIA<std::unique_ptr<complexground>> tiles; // null where none was built
    // Per corner. The normals and the shade are needed only while tiles and views are added.
    allocatedmemory<i32> heights;
    allocatedmemory<vector4> normals;
    allocatedmemory<u8> shade;
    std::unique_ptr<nuvo::shadowmap> shadowmap; // may be null

    // ---- The grid

    int tileindex(gridplace at) const { return at.x * depth + at.z; }
    int cornerindex(gridplace at) const { return at.x * (depth + 1) + at.z; }
    // The corners of a tile: its origin, then (0, S), (S, S) and (S, 0).
    static std::array<gridplace, tilecorners> cornersof(gridplace at) {
        return {{at, {at.x, at.z + 1}, {at.x + 1, at.z + 1}, {at.x + 1, at.z}}};
    }
    void checktile(gridplace at) const;
    void checkcorner(gridplace at) const;
    complexground* tileat(gridplace at) const { return tiles[tileindex(at)].get(); }

    int toworld(int gridline) const { return wrapmultiply(gridline, tilesize); }
    vector3 originof(gridplace at) const { return vector3::of(toworld(at.x), 0, toworld(at.z)); }
    // A vertex's x and z in whole units from its tile's origin.
    std::array<i32, 2> withintile(gridplace at, const vector4& vertex) const {
        return {wrapsubtract(truncatetoint(vertex.x), toworld(at.x)),
                wrapsubtract(truncatetoint(vertex.z), toworld(at.z))};
    }
    // The vertex that lies this far below the ground at (x, z); y grows downward.
    vector4 standingat(float x, float z, int yoffset) const;

    bool iswater(const texturerecord& record) const;

    // Throws IllegalStateException if the pool has been emptied under the map.
    void checkmemory() const;

    // ---- Building. Once the build data is freed, the first two and addview refuse.

    void raiseshade(gridplace corner, int value);
    void buildtile(gridplace at, const tiledescription& description); // tilebuilder.cpp
    void freebuilddata();

    // ---- Shadows, cast from a point along the light. Both need a shadow map.

    void addfootprint(const footprintmask& mask, worldpoint from);
    void subtractfootprint(const footprintmask& mask, worldpoint from);

    // ---- Views (views.cpp)

    static constexpr int maxviews = 255;

    void addview(const viewdescription& description);
    int viewcount();
    // A value of 0 to 1 for each view, the oldest first.
    void setviewintensities(std::span<const float> values);
    void removeview(i32 key);
    const groundview& viewat(u8 index) const { return views[index]; }

private:
    void computenormals(std::span<const i32> lightingheights);
    void needbuilddata() const;
    u16 cornerviewvalue(gridplace corner, worldpoint from, int reach) const;
    u8 indexof(const groundview& view) const { return &view - views.data(); }

    std::array<groundview, maxviews> views;
    listlink freeviews;
    listlink registeredviews;
};

// Interpolated between the four corners round the point. 0 outside the tiles, and so also on the
// map's two far edges.
int groundheight(const groundmap& map, int x, int z);

// The cell on which a point's shadow falls at height 0.
cell shadowcell(const toolkit& toolkit, worldpoint from);

} // namespace nuvo

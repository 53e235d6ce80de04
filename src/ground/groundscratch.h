// Where a tile's mesh is put together, by building or by cutting, before it goes into the pool. The
// scratch is a local of fixed size: it does not move when a texture request makes the pool do so,
// and a build that fails leaves nothing behind.
#pragma once

#include "ground/trianglegroups.h"
#include "native/checks.h"
#include "scene/vectors.h"
#include "util/pixel.h"

#include <optional>
#include <span>

namespace nuvo {

inline constexpr int tilecorners = 4;       // a tile's first vertices
inline constexpr int maxtilevertices = 256; // triangles name them by a byte
inline constexpr int maxbuilttriangles = 85;
inline constexpr int maxtiletriangles = 3 * maxbuilttriangles; // a cut makes at most three of one
static_assert(maxtiletriangles <= 255, "a group's triangles are counted in a byte");

using vertexindices = std::array<u8, 3>;

// Of a triangle's three corners. Either coordinate runs from 0 to lasttexelcoordinate over a tile.
struct texturecoordinates {
    std::array<float, 3> u, v;
};

// A texture's repetition: 65536 coordinate units cover scale texels, starting at the offsets.
struct texturescale {
    u16 scale, uoffset, voffset;
};

// All that a triangle takes from one of its corners. A group with one id or scale record for the
// whole triangle takes that of the first corner.
struct trianglecorner {
    u8 vertex = 0;
    pixel colour = 0;
    float u = 0, v = 0;
    u16 textureid = 0;
    texturescale scale{};
};

using trianglecorners = std::array<trianglecorner, 3>;

template <class element, int capacity>
class boundedlist {
public:
    void append(const element& value) {
        assertion(length < capacity, "length<capacity");
        elements[length++] = value;
    }

    int count() const { return length; }
    element& operator[](int index) { return elements[index]; }
    std::span<const element> span() const { return std::span(elements).first(length); }

private:
    std::array<element, capacity> elements;
    int length = 0;
};

// A list that stays empty becomes an array that the tile does not have.
struct groundscratch {
    boundedlist<vector4, maxtilevertices> vertices;
    boundedlist<u16, maxtilevertices> sinkweights;
    boundedlist<pixel, 3 * maxtiletriangles> colours;
    boundedlist<pixel, 3 * maxbuilttriangles> mapcolours;
    boundedlist<u16, 3 * maxtiletriangles> textureids;
    boundedlist<texturescale, 3 * maxtiletriangles> texturescales;

    boundedlist<vertexindices, maxtiletriangles> triangles;
    boundedlist<texturecoordinates, maxtiletriangles> texcoords;
    trianglecounts groupcounts{};

    bool hassinkweights = false;
    bool hascolours = true;

    void addvertex(const vector4& position, u16 sinkweight);
    // The vertex, other than the tile's corners, that has this x and z, or else a new one. None if
    // there is no room for that.
    std::optional<u8> findoraddvertex(const vector4& position, u16 sinkweight);
    // Triangles must come group by group.
    void addtriangle(trianglegroup group, const trianglecorners& corners);
};

} // namespace nuvo

#pragma once

#include "scene/functionmask.h"
#include "scene/grouptable.h"
#include "scene/vectors.h"
#include "util/memorymanager/allocatedmemory.h"
#include "util/pixel.h"

#include <array>
#include <optional>
#include <span>

namespace nuvo {

class footprintmask;
class groundmap;
class renderer;
class toolkit;
struct animationstep;
struct footprint;
struct groundfit;
struct groundtilt;
struct modelsource;

inline constexpr int maxmodelfaces = 65535;
inline constexpr u8 nopriority = 0xff;
inline constexpr u8 invisiblealpha = 255; // a face's alpha is its transparency: 0 is opaque

// A face of any other value is drawn but never lit.
enum class facetype : u8 { smooth = 0, flat = 1, hidden = 2 };

// In texture repeats times the scale of the span that will draw the face.
struct texcoord {
    float u, v;
};

using cornercolours = std::array<pixel, 3>; // of corners a, b and c

// A sprite that stands at the centre of a face.
struct billboard {
    u16 face;
    u16 width, height; // half of each, in model units
    u16 textureid;
    u8 blendmode, preblendmode;
    bool replacesface;
    // The centre and half the size in target pixels, which the renderer writes at each draw.
    i32 screenx, screeny, screenwidth, screenheight;
};

// What animations change of a billboard.
struct billboardparams {
    pixel colour = 0;
    float scalex = 1, scaley = 1;
    float offsetx = 0, offsety = 0; // in camera space
    i32 angle = 0;                  // not drawn
    std::array<i32, 4> spare{};     // not used, but Java sees it in the count of allocated bytes
};

// Of the drawn vertices, cut to 16 bits. Some edits leave them behind, so they are good for culling
// but must not be trusted to hold every vertex.
struct modelbounds {
    i16 radiusxz = 0, radiusxyz = 0; // about the origin
    i16 miny = 0, maxy = 0, minx = 0, maxx = 0, minz = 0, maxz = 0;
};

// What Java may ask of a masked copy besides its mask.
struct copyoptions {
    bool facetypeslack = false; // a new array of face types gets room to spare
    bool preparesource = false; // light the source first, so that all its copies share the result
};

// A triangle mesh in pool memory, and the peer of Java class fa.
//
// Once checkmemory() has passed, a reader can trust these without looking:
//  - An array that is not null has at least the elements that its heading gives. It may have more,
//    so go by the model's counts. Only those marked "optional" or "derived" can be null, unless
//    that count is 0.
//  - Corners are below drawnvertexcount, export indices below vertexcount, a billboard's face is
//    below facecount, and the members of a group exist.
// Coordinates may be anything, not finite included.
//
// Operations marked "moves" allocate or call Java, after which pointers into any pool are stale.
// A native that may reach one fetches the model with exclusivelivepeer.
struct model {
    nuvo::toolkit* toolkit = nullptr;
    poolref memorymanager; // null in an empty model
    u32 functionmask = 0;
    u32 flags = 0;

    // ---- Per vertex
    int vertexcount = 0;
    allocatedmemory<vector4> positions;
    allocatedmemory<u16> vertexmasks; // optional; which masked animation steps move the vertex

    // ---- Per drawn vertex: the leading ones, which faces may use
    int drawnvertexcount = 0;
    allocatedmemory<vector4> vertexnormals; // derived; the mean of the smooth faces' unit normals
    allocatedmemory<vector4> sharednormals; // optional; sums across the seams with other models

    // ---- Per face
    int facecount = 0; // at most maxmodelfaces
    allocatedmemory<u16> facea, faceb, facec;
    allocatedmemory<u16> fhsl;                 // optional: goes when no relighting can need it
    allocatedmemory<cornercolours> litcolours; // derived; their alpha is 255 - the face's
    allocatedmemory<vector4> facenormals;      // derived; of flat faces only
    allocatedmemory<facetype> facetypes;       // optional
    allocatedmemory<i8> facepriorities;        // optional; any values
    allocatedmemory<u8> facealpha;             // optional
    allocatedmemory<u16> facemasks;            // optional; as vertexmasks

    // ---- Per textured face: the leading ones
    int texturedfacecount = 0;
    allocatedmemory<u16> textureids; // may have become notexture
    allocatedmemory<texcoord> texcoorda, texcoordb, texcoordc;

    // ---- Per billboard: billboards.count() of them
    allocatedmemory<billboard> billboards;
    allocatedmemory<nuvo::billboardparams> billboardparams;

    // ---- Three per exported triangle, then one per exported point
    int exporttrianglecount = 0;
    int exportpointcount = 0;
    allocatedmemory<i32> exportindices;

    grouptable vertexgroups, facegroups, billboardgroups; // optional

    u8 priority = nopriority; // of every face, when there are no facepriorities
    i32 lightnessscale = 0;   // 128 leaves the colours' lightness as it is
    i32 lightdivisor = 0;     // the larger, the weaker the directional light
    bool boundsvalid = false;
    modelbounds bounds;

    vector3 pivot;               // of the animations' turning and scaling
    bool pivotcentroid = false;  // the pivot has yet to be carried into a step's frame
    bool colourschanged = false; // an animation has outdated the lit colours

    // ---- Making one (modelbuild.cpp, modelmerge.cpp, modelcopy.cpp)

    model() = default;
    // Checks every length and index. Moves.
    model(nuvo::toolkit& owner, nuvo::memorymanager& pool, const modelsource& source);
    // All the sources as one lit model, fit only to be drawn. Checks their memory, lights those
    // that are unlit and skips null entries. Moves.
    model(nuvo::toolkit& owner, nuvo::memorymanager& pool, std::span<model* const> sources);

    // Makes the destination a copy that permits only the mask's edits. It shares the arrays that
    // those can't change, and takes the others from the cache, which keeps them for the next copy;
    // a block of the cache's that the source holds is passed over, so that edits stay apart. Moves.
    void copywithmask(model& destination, model& cache, u32 mask, copyoptions options);
    // Moves.
    void setfunctionmask(u32 mask);

    // ---- Reading

    // Throws IllegalStateException if a pool has taken the model's arrays. Every native calls this
    // before it uses them; the operations below take it as done.
    void checkmemory() const;

    bool permits(u32 functions) const { return (functionmask & functions) == functions; }
    bool permitsany(u32 functions) const { return (functionmask & functions) != 0; }
    // Throws IllegalStateException unless the model permits them all.
    void require(u32 functions, const char* complaint = "") const;

    std::array<u16, 3> corners(int face) const { return {facea[face], faceb[face], facec[face]}; }
    facetype type(int face) const {
        return facetypes.isnull() ? facetype::smooth : facetypes[face];
    }
    u8 alpha(int face) const { return facealpha.isnull() ? 0 : facealpha[face]; }
    // The top byte of the face's colours.
    pixel opacity(int face) const { return makepixel(255 - alpha(face), 0, 0, 0); }
    std::array<vector3, 3> pointsat(std::array<u16, 3> at) const {
        return {positions[at[0]].xyz(), positions[at[1]].xyz(), positions[at[2]].xyz()};
    }
    std::span<const vector4> drawnpositions() const {
        return positions.span().first(drawnvertexcount);
    }

    // What lights a smooth face's corner. The model must have normals.
    const vector4& smoothnormal(int vertex) const {
        const bool shared = !sharednormals.isnull() && sharednormals[vertex].w != 0;
        return shared ? sharednormals[vertex] : vertexnormals[vertex];
    }

    // ---- Derived data (modellight.cpp, modelbounds.cpp)

    void computebounds();
    void computenormals(); // moves
    void light();          // moves

    // The same, only if they are missing. A lit model need not have normals.
    const modelbounds& needbounds() {
        if (!boundsvalid) {
            computebounds();
        }
        return bounds;
    }
    void neednormals() {
        if (vertexnormals.isnull() || facenormals.isnull()) {
            computenormals();
        }
    }
    void needlight() {
        if (litcolours.isnull()) {
            light();
        }
    }

    // Ends a pass of animation steps: drops what they have outdated.
    void unlight();
    // Smooths the seam with a model that lies at an offset from this one. Moves.
    void sharelight(model& other, vector3 offset);

    // Least and greatest x and y from the clip's top-left corner, and depth; none without drawn
    // vertices. A positive divisor stands in for the depth.
    std::optional<std::array<i32, 6>> screenbounds(const matrix& instance, int divisor) const;

    // ---- Edits (modeledits.cpp). Each first requires its bits of the function mask.

    void translate(int dx, int dy, int dz);
    void scale(int x, int y, int z); // in 128ths
    void mirror();
    void recolour(u16 find, u16 replace);
    void retexture(u16 find, u16 replace); // moves

    // The shading turns with the model. Moves.
    void rotate(axis about, int angle);
    void rotatex(int angle) { rotate(axis::x, angle); }
    void rotatey(int angle) { rotate(axis::y, angle); }
    void rotatez(int angle) { rotate(axis::z, angle); }

    // The normals turn too. Moves.
    void rotatexnormals(int angle) { rotatenormals(axis::x, angle); }
    void rotateynormals(int angle) { rotatenormals(axis::y, angle); }
    void rotateznormals(int angle) { rotatenormals(axis::z, angle); }

    // ---- Animation (animation.cpp). None of these allocates or takes a lock.

    void animate(const animationstep& step, std::span<const i32> groups);
    // Acts only on elements whose mask shares a bit with this one, and within a frame if given.
    void animate2(const animationstep& step, std::span<const i32> groups, u32 mask,
                  std::optional<std::span<const i32>> frame);
    void animatemodel(const animationstep& step);

    // ---- Queries that come through the renderer

    bool hittest(const matrix& instance, renderer& scratch, int x, int y, bool boxonly);
    int exportedvertices() const { return 3 * exporttrianglecount + exportpointcount; }
    // Writes x, y and z of each of them.
    void exporttriangles(const matrix& transform, std::span<i32> out) const;

    // ---- On the ground (defined in ground/)

    void fittoground(const groundfit& fit);
    void tilttoground(const groundmap& ground, const groundtilt& tilt);
    footprint getshadow(footprintmask* reuse); // moves

private:
    nuvo::memorymanager& needpool() const;
    void rotatenormals(axis about, int angle);
    void invalidatenormals();
    pixel facecolour(u16 textureid, u16 hsl) const;
    pixel lightintensity(const vector4& normal, pixel colour, float scale) const;
};

} // namespace nuvo

// Edits of a whole model, in place.
#include "scene/model.h"
#include "scene/rotation.h"
#include "scene/shading.h"
#include "toolkit/toolkit.h"

#include <cmath>

namespace nuvo {
namespace {

constexpr int unitscale = 128;

constexpr u32 changesof(bool x, bool y, bool z) {
    return (x ? FM_CHANGE_X : 0) | (y ? FM_CHANGE_Y : 0) | (z ? FM_CHANGE_Z : 0);
}

constexpr u32 changesof(axis about) {
    return changesof(about != axis::x, about != axis::y, about != axis::z);
}

// The first elements of an array, or none if the model does not have it.
template <class element>
std::span<element> leading(allocatedmemory<element>& array, int count) {
    return array.span().first(array.isnull() ? 0 : count);
}

// A quarter of a turn about y.
void rotatey4096(std::span<vector4> vectors) {
    for (vector4& v : vectors) {
        v.setxyz({v.z, v.y, -v.x});
    }
}

// Quarter turns about y are exact, so that models which are laid out on a grid still meet.
void rotateall(std::span<vector4> vectors, axis about, int angle) {
    constexpr int quarter = fullturn / 4;
    if (about == axis::y && angle > 0 && angle < fullturn && angle % quarter == 0) {
        for (int turned = 0; turned < angle; turned += quarter) {
            rotatey4096(vectors);
        }
        return;
    }
    const sinecosine by = sincosof(angle);
    for (vector4& v : vectors) {
        rotateabout(about, by, v);
    }
}

// Rounds down to whole units, unless the factor leaves the axis alone.
void scaleaxis(std::span<vector4> points, float vector4::*coordinate, int factor) {
    if (factor != unitscale) {
        const double by = static_cast<float>(factor) / unitscale;
        for (vector4& p : points) {
            p.*coordinate = static_cast<float>(std::floor(p.*coordinate * by));
        }
    }
}

void replaceall(std::span<u16> values, u16 find, u16 replace) {
    std::replace(values.begin(), values.end(), find, replace);
}

} // namespace

// The bounds stay behind until another edit or unlight() outdates them.
void model::translate(int dx, int dy, int dz) {
    require(changesof(dx != 0, dy != 0, dz != 0));
    const vector3 offset = vector3::of(dx, dy, dz);
    for (vector4& p : leading(positions, vertexcount)) {
        p.setxyz(p.xyz() + offset);
    }
}

void model::scale(int x, int y, int z) {
    require(changesof(x != unitscale, y != unitscale, z != unitscale));
    scaleaxis(leading(positions, vertexcount), &vector4::x, x);
    scaleaxis(leading(positions, vertexcount), &vector4::y, y);
    scaleaxis(leading(positions, vertexcount), &vector4::z, z);
    boundsvalid = false;
}

void model::mirror() {
    require(FM_MIRROR);
    for (const std::span<vector4> vectors :
         {leading(positions, vertexcount), leading(vertexnormals, drawnvertexcount),
          leading(sharednormals, drawnvertexcount), leading(facenormals, facecount)}) {
        for (vector4& v : vectors) {
            v.z = -v.z;
        }
    }
    // Reversing the faces keeps their fronts outside. The blocks, which copies share, stay as they
    // are.
    std::swap(faceb, facec);
    std::swap(texcoordb, texcoordc);
    boundsvalid = false;
    litcolours.release();
}

void model::rotate(axis about, int angle) {
    require(changesof(about));
    rotateall(leading(positions, vertexcount), about, angle);
    invalidatenormals();
}

// Only a turn about y goes on to the flat faces, the bounds and the light.
void model::rotatenormals(axis about, int angle) {
    require(changesof(about) | FM_CHANGE_NORMALS);
    if (vertexnormals.isnull()) {
        rotate(about, angle);
        return;
    }
    rotateall(leading(positions, vertexcount), about, angle);
    rotateall(leading(vertexnormals, drawnvertexcount), about, angle);
    if (about == axis::y) {
        rotateall(leading(facenormals, facecount), about, angle);
        boundsvalid = false;
        litcolours.release();
    }
}

void model::invalidatenormals() {
    vertexnormals.release();
    sharednormals.release();
    facenormals.release();
    boundsvalid = false;
    if ((flags & MF_POINTLIGHTS) != 0) {
        computenormals(); // every draw needs them
    }
}

void model::recolour(u16 find, u16 replace) {
    require(FM_RECOLOUR);
    replaceall(leading(fhsl, facecount), find, replace);
    litcolours.release();
}

void model::retexture(u16 find, u16 replace) {
    require(FM_RETEXTURE);
    if (textureids.isnull()) {
        return;
    }
    replaceall(leading(textureids, texturedfacecount), find, replace);
    const texturetint before = texturetint::of(toolkit->getrecord(find));
    const texturetint after = texturetint::of(toolkit->getrecord(replace));
    // A model that can't be lit again is better off with the old tint than with no colours.
    if (before != after && !fhsl.isnull()) {
        litcolours.release();
    }
}

} // namespace nuvo

// What Java builds a model from: parallel arrays, as yet unchecked.
#pragma once

#include "native/checks.h"
#include "util/numbers.h"

#include <array>
#include <span>

namespace nuvo {

// Elements that stay in place, or none at all, which is not the same as an empty array.
template <class element>
struct sourcearray : std::span<const element> {
    bool given = false;

    sourcearray() = default;
    sourcearray(std::span<const element> elements)
        : std::span<const element>(elements), given(true) {}

    void checkrequired(i64 count, const char* name) const {
        if (!given && count > 0) {
            throw NullPointerException();
        }
        checkoptional(count, name);
    }

    void checkoptional(i64 count, const char* name) const {
        if (given) {
            checklength(name, static_cast<i64>(this->size()), count);
        }
    }
};

struct vertexsource {
    int count = 0;
    int drawncount = 0;
    sourcearray<i32> x, y, z;
    sourcearray<i32> labels;
    sourcearray<u16> masks;
};

// In Java's order, which the model does not keep.
struct facesource {
    int count = 0;
    sourcearray<u16> a, b, c;
    sourcearray<u8> types, priorities, alpha;
    sourcearray<u8> mappings; // indices into the mappingsource
    sourcearray<u16> colours, textureids;
    sourcearray<i32> labels;
    sourcearray<u16> masks;

    std::array<u16, 3> corners(int face) const { return {a[face], b[face], c[face]}; }
};

// The ways in which textures are laid over the faces.
struct mappingsource {
    int count = 0;
    sourcearray<u8> kinds;
    sourcearray<u16> p, m, n; // three vertices, or an axis in signed 32767ths
    std::array<sourcearray<i32>, 3> scales;
    sourcearray<u8> angles;                  // about the axis, in 256ths of a turn
    sourcearray<u8> orientations;            // quarter turns of the texture
    std::array<sourcearray<i32>, 3> offsets; // in 256ths of the texture
};

struct exportsource {
    sourcearray<i32> indices;
    int trianglecount = 0;
    int pointcount = 0;
};

struct modelsource {
    vertexsource vertices;
    facesource faces;
    mappingsource mappings;
    exportsource exports;
    sourcearray<i32> billboards; // seven ints for each, then a label for each
    u8 priority = 0;
    u32 functionmask = 0;
    u32 flags = 0;
    i32 lightnessscale = 0;
    i32 lightdivisor = 0;
};

// In a table of the model's index for each of Java's faces: the model does not have this one.
inline constexpr i32 droppedface = -1;

} // namespace nuvo

#pragma once

#include "util/numbers.h"

#include <array>
#include <span>

namespace nuvo {

struct vector3 {
    float x = 0, y = 0, z = 0;

    static vector3 of(int x, int y, int z) {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// One 16-byte vector. In a position w means nothing. In a normal it is the divisor of x, y and z,
// which may be sums, and 0 says that there is no normal.
struct alignas(16) vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    vector3 xyz() const { return {x, y, z}; }
    void setxyz(vector3 to) { *this = {to.x, to.y, to.z, w}; }

    void operator+=(const vector4& other) {
        *this = {x + other.x, y + other.y, z + other.z, w + other.w};
    }
};

// These are in projectedvertex.h.
struct depthrange;
struct projectedpoint;
struct projectedvertex;
struct projection;

enum class axis { x, y, z };

// An affine transform, out = A * in + t, and the peer of Java class ja. Angles are in 16384ths of a
// turn. Sums keep the order in which they are written here: their rounding shows in the picture.
struct matrix {
    // (A00 A11 A22 0) (A02 A10 A21 0) (A01 A12 A20 0) (t0 t1 t2 0), so that with whole vectors
    // out = row0 * (x y z) + row1 * (z x y) + row2 * (y z x) + row3.
    std::array<std::array<float, 4>, 4> rows{{{1, 1, 1, 0}}};

    // The weight of input j in output i.
    float& a(int i, int j) { return rows[(i - j + 3) % 3][i]; }
    float a(int i, int j) const { return rows[(i - j + 3) % 3][i]; }
    float& t(int i) { return rows[3][i]; }
    float t(int i) const { return rows[3][i]; }

    void setrow(int i, vector3 weights) {
        a(i, 0) = weights.x;
        a(i, 1) = weights.y;
        a(i, 2) = weights.z;
    }

    static matrix makerotation(axis about, int angle);
    static matrix maketranslation(vector3 offset);
    // World to camera, for a camera at (x, y, z): Rz(-roll) * Rx(-pitch) * Ry(-yaw).
    static matrix makecamera(int x, int y, int z, int pitch, int yaw, int roll);
    static matrix makelookat(vector3 eye, vector3 target, vector3 up);
    // Applies inner first, then outer.
    static matrix multiply(const matrix& outer, const matrix& inner);

    // These follow the transform with a rotation or a translation.
    void rotate(axis about, int angle);
    void translate(vector3 offset);

    // A * v
    vector3 transformdirection(vector3 v) const {
        const auto row = [&](int i) { return (a(i, 2) * v.z + a(i, 1) * v.y) + a(i, 0) * v.x; };
        return {row(0), row(1), row(2)};
    }

    // A * v + t
    vector3 transform(vector3 v) const {
        const vector3 turned = transformdirection(v);
        return {turned.x + t(0), turned.y + t(1), turned.z + t(2)};
    }

    // transpose(A) * (v - t): the inverse of a transform that only rotates and translates.
    vector3 untransform(vector3 v) const {
        const vector3 d{v.x - t(0), v.y - t(1), v.z - t(2)};
        const auto column = [&](int j) { return (a(2, j) * d.z + a(1, j) * d.y) + a(0, j) * d.x; };
        return {column(0), column(1), column(2)};
    }

    // ---- Whole arrays (transforms.cpp). Each fills one record of out for each point, and answers
    // whether any point is nearer than the near plane. Such a point gets no screen position.

    // Into camera space only; projectpoints then does the rest.
    bool transformpoints(std::span<const vector4> points, projectedvertex* out, float near) const;
    static void projectpoints(std::span<projectedvertex> vertices, const projection& view);
    bool transformproject(std::span<const vector4> points, projectedvertex* out,
                          const projection& view) const;
    // Divides by a constant in place of the depth.
    bool transformprojectscaled(std::span<const vector4> points, projectedvertex* out,
                                const projection& view, int divisor) const;
    // A point is three ints, in 4096ths. Widens the depths to take the points in.
    bool transformfixedpoints(std::span<const i32> coordinates, projectedpoint* out,
                              const projection& view, depthrange& depths) const;
};

} // namespace nuvo

/*
 * Builds and combines affine transforms. The make functions and multiply return a new matrix,
 * while rotate and translate change one in place. All reach the weights through a and t, which
 * hide the shifted storage order.
 */
#include "scene/matrix.h"

#include "scene/vectors.h"
#include "toolkit/tables.h"

#include <cmath>

namespace nuvo {
namespace {

// A rotation about an axis turns the next axis toward the one after it.
struct plane {
    int from, toward;

    // About y, for example, from is z and toward is x.
    explicit plane(axis about)
        : from((static_cast<int>(about) + 1) % 3), toward((static_cast<int>(about) + 2) % 3) {}
};

vector3 normalise(vector3 v) {
    // A vector of length 0 comes out as NaN, so callers must not pass one.
    return v * static_cast<float>(1 / std::sqrt(static_cast<long double>(dot(v, v))));
}

} // namespace

matrix matrix::makerotation(axis about, int angle) {
    const auto [from, toward] = plane(about);
    const auto [s, c] = sincosof(angle);
    matrix m;
    m.a(from, from) = m.a(toward, toward) = c;
    // With these signs a quarter turn, 4096, about z takes x to y.
    m.a(toward, from) = s;
    m.a(from, toward) = -s;
    return m;
}

matrix matrix::maketranslation(vector3 offset) {
    matrix m;
    m.translate(offset);
    return m;
}

matrix matrix::makecamera(int x, int y, int z, int pitch, int yaw, int roll) {
    const auto [sp, cp] = sincosof(pitch);
    const auto [sy, cy] = sincosof(yaw);
    const auto [sr, cr] = sincosof(roll);
    matrix m;
    m.setrow(0, {sr * sp * sy + cr * cy, sr * cp, sr * sp * cy - cr * sy});
    m.setrow(1, {cr * sp * sy - sr * cy, cr * cp, sr * sy + cr * sp * cy});
    m.setrow(2, {sy * cp, -sp, cy * cp});
    // The translation is -A * (x, y, z). Here x is negated in advance, while y and z are
    // subtracted in the loop.
    const vector3 p = vector3::of(wrapsubtract(0, x), y, z);
    for (int i = 0; i < 3; ++i) {
        m.t(i) = (p.x * m.a(i, 0) - p.y * m.a(i, 1)) - p.z * m.a(i, 2);
    }
    return m;
}

matrix matrix::makelookat(vector3 eye, vector3 target, vector3 up) {
    const vector3 ahead = target - eye;
    // The up vector needs neither unit length nor a right angle to the view, but it must not be
    // parallel to it, or the cross product is zero.
    const vector3 side = normalise(cross(up, ahead));
    const vector3 forward = normalise(ahead);
    // The second axis needs no normalising, being the product of two perpendicular unit vectors.
    const std::array axes{side, cross(forward, side), forward};
    matrix m;
    for (int i = 0; i < 3; ++i) {
        m.setrow(i, axes[i]);
        m.t(i) = -dot(axes[i], eye);
    }
    return m;
}

matrix matrix::multiply(const matrix& outer, const matrix& inner) {
    matrix m;
    for (int i = 0; i < 3; ++i) {
        const auto weigh = [&](float x, float y, float z) {
            return (outer.a(i, 0) * x + outer.a(i, 1) * y) + outer.a(i, 2) * z;
        };
        for (int j = 0; j < 3; ++j) {
            m.a(i, j) = weigh(inner.a(0, j), inner.a(1, j), inner.a(2, j));
        }
        // The inner offset passes through the outer weights before the outer offset is added.
        m.t(i) = weigh(inner.t(0), inner.t(1), inner.t(2)) + outer.t(i);
    }
    return m;
}

void matrix::rotate(axis about, int angle) {
    // Only the outputs from and toward change, offsets included; the output along the axis stays
    // as it was.
    const plane turning(about);
    const sinecosine by = sincosof(angle);
    for (int j = 0; j < 3; ++j) {
        by.turn(a(turning.from, j), a(turning.toward, j));
    }
    by.turn(t(turning.from), t(turning.toward));
}

void matrix::translate(vector3 offset) {
    t(0) += offset.x;
    t(1) += offset.y;
    t(2) += offset.z;
}

} // namespace nuvo

// Points and directions as meshes store them, and their arithmetic.
#pragma once

#include "scene/matrix.h"

namespace nuvo {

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

inline vector3 operator+(vector3 a, vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline vector3 operator-(vector3 a, vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline vector3 operator*(vector3 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

inline float dot(vector3 a, vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline vector3 cross(vector3 a, vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace nuvo

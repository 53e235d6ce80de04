// Arithmetic on points and directions.
#pragma once

#include "scene/matrix.h"

namespace nuvo {

// A triangle's centre is the sum of its corners times this.
inline constexpr float onethird = 0.33333334F;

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
    return (a.z * b.z + a.y * b.y) + a.x * b.x;
}

inline vector3 cross(vector3 a, vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Twice as long as the triangle's area.
inline vector3 normalof(const std::array<vector3, 3>& corners) {
    return cross(corners[1] - corners[0], corners[2] - corners[0]);
}

} // namespace nuvo

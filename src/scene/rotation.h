#pragma once

#include "scene/matrix.h"
#include "toolkit/tables.h"

namespace nuvo {

// Turns a model's point or normal. About x it takes y toward z, and about y it takes z toward x,
// as a matrix does; but about z it takes y toward x, which is a matrix's other way round.
inline void rotateabout(axis about, sinecosine by, vector4& v) {
    switch (about) {
    case axis::x: return by.turn(v.y, v.z);
    case axis::y: return by.turn(v.z, v.x);
    case axis::z: return by.turn(v.y, v.x);
    }
}

} // namespace nuvo

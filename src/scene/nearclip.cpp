/*
 * Walks the three corners in order, keeps those at or beyond the near plane and replaces a cut one
 * with the points where its edges to kept neighbours meet the plane. cliptonear picks the edges;
 * crossing interpolates along one and projects the new point. A face with nothing cut comes back
 * with its own three corners, and one wholly cut has a count of 0.
 */
#include "scene/nearclip.h"

namespace nuvo {
namespace {

// Each byte from a at t = 0 to just short of b at t = 1.
pixel modulatecolour(pixel a, pixel b, float t) {
    // At most 65535, while the shift divides by 65536: from 0 to 255, t = 1 gives 254.
    const i32 weight = static_cast<u16>(truncatetoint(t * 65535));
    const auto channel = [&](auto channelof) {
        const auto from = static_cast<i32>(channelof(a));
        return static_cast<u32>(from + ((static_cast<i32>(channelof(b)) - from) * weight >> 16));
    };
    return makepixel(channel([](pixel colour) { return alphaof(colour); }), channel(redof),
                     channel(greenof), channel(blueof));
}

// Where the edge between two corners meets the near plane.
facecorner crossing(const facecorner& cut, const facecorner& kept, const projection& view) {
    // One corner is nearer than the plane and the other is not, so the divisor is above 0. With
    // near 50 and depths 20 and 80, t is 0.5.
    const float t = (view.near - cut.vertex.z()) / (kept.vertex.z() - cut.vertex.z());
    const auto between = [t](float from, float to) { return from + (to - from) * t; };
    const float x = between(cut.vertex.x(), kept.vertex.x());
    const float y = between(cut.vertex.y(), kept.vertex.y());
    return {{.camera = floats4::of(x, y, view.near, 0),
             .screen = floats4::of(view.row(y, view.near), view.column(x, view.near), 0, 0),
             .reciprocal = floats4::all(1 / view.near)},
            modulatecolour(cut.colour, kept.colour, t),
            {between(cut.uv.u, kept.uv.u), between(cut.uv.v, kept.uv.v)}};
}

} // namespace

clippedface cliptonear(const std::array<facecorner, 3>& face, const projection& view) {
    const auto iscut = [&](const facecorner& corner) { return corner.vertex.z() < view.near; };
    clippedface polygon{};
    for (int i = 0; i < 3; ++i) {
        if (!iscut(face[i])) {
            polygon.corners[polygon.count++] = face[i];
            continue;
        }
        // The previous neighbour comes first, which keeps the corners in order around the face:
        // with only corner 1 cut, the result is 0, the crossing towards 0, the crossing towards 2,
        // then 2.
        for (const int neighbour : {(i + 2) % 3, (i + 1) % 3}) {
            if (!iscut(face[neighbour])) {
                polygon.corners[polygon.count++] = crossing(face[i], face[neighbour], view);
            }
        }
    }
    return polygon;
}

} // namespace nuvo

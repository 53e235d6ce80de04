// Where the toolkit's camera sees points of the world.
#include "toolkit/toolkit.h"

namespace nuvo {

// The clip stays where it is, but its bounds relative to the centre change. Selecting a target
// puts the centre back in its middle, so a projection of one's own has to be set after the target.
void toolkit::setprojection(float x, float y, float xscale, float yscale) {
    centrex = x;
    centrey = y;
    scalex = xscale;
    scaley = yscale;
    deriveclip();
}

// x and y count from the projection centre. Every bound is inclusive, and no NaN is within one.
std::optional<screenpoint> toolkit::placeinclip(float x, float y, float depth) const {
    const auto within = [](float value, float least, float most) {
        return value >= least && value <= most;
    };
    if (!within(depth, near, far) || !within(x, clipleftrel, cliprightrel) ||
        !within(y, cliptoprel, clipbottomrel)) {
        return std::nullopt;
    }
    // With the clip starting at column 100 and the centre at 400, clipleftrel is -300, so an x of
    // 50 becomes 350, counted from the clip's left edge. As the bounds are inclusive, a result can
    // equal the clip's width or height.
    return screenpoint{truncatetoint(x - clipleftrel), truncatetoint(y - cliptoprel),
                       truncatetoint(depth)};
}

std::optional<screenpoint> toolkit::projectpoint(vector3 world) const {
    const vector3 seen = needcamera().transform(world);
    // A depth of 0 makes this infinite, so x and y become infinite or NaN and placeinclip refuses
    // the point.
    const float reciprocal = 1 / seen.z;
    return placeinclip(seen.x * scalex * reciprocal, seen.y * scaley * reciprocal, seen.z);
}

std::optional<screenpoint> toolkit::projectpointdivided(vector3 world, int divisor) const {
    const vector3 seen = needcamera().transform(world);
    const auto by = static_cast<float>(divisor);
    return placeinclip(seen.x * scalex / by, seen.y * scaley / by, seen.z);
}

bool toolkit::segmentvisible(vector3 from, vector3 to) const {
    const auto project = [&](vector3 world) {
        const vector3 seen = needcamera().transform(world);
        // Raising the depth to at least 1 keeps the reciprocal positive, so a point behind the
        // camera is not mirrored to the other side.
        const float depth = std::max(seen.z, 1.0F);
        const float reciprocal = 1 / depth;
        return vector3{seen.x * scalex * reciprocal, seen.y * scaley * reciprocal, depth};
    };
    const auto misses = [](float a, float b, float least, float most) {
        return (a < least && b < least) || (a > most && b > most);
    };
    const vector3 a = project(from);
    const vector3 b = project(to);
    return !misses(a.z, b.z, near, far) && !misses(a.x, b.x, clipleftrel, cliprightrel) &&
           !misses(a.y, b.y, cliptoprel, clipbottomrel);
}

} // namespace nuvo

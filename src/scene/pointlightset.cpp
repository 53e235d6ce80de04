#include "scene/pointlightset.h"

#include "scene/shading.h"

namespace nuvo {

pointlightset::pointlightset(const lighting& lights, const matrix& instance)
    : count(lights.pointlightcount), ranges(floats4::load(lights.pointlightrange.data())),
      colours(lights.pointlightcolour) {
    // transpose(A) * (position - t), which undoes an instance that only rotates and translates.
    // It is summed from x to z, so matrix::untransform would round differently.
    const auto& at = lights.pointlightposition;
    const auto offsets = [&](float vector3::*part, float t) {
        return floats4::of(at[0].*part, at[1].*part, at[2].*part, at[3].*part) - floats4::all(t);
    };
    const floats4 dx = offsets(&vector3::x, instance.t(0));
    const floats4 dy = offsets(&vector3::y, instance.t(1));
    const floats4 dz = offsets(&vector3::z, instance.t(2));
    const auto column = [&](int j) {
        return floats4::all(instance.a(0, j)) * dx + floats4::all(instance.a(1, j)) * dy +
               floats4::all(instance.a(2, j)) * dz;
    };
    pointlightx = column(0);
    pointlighty = column(1);
    pointlightz = column(2);
}

pixel pointlightset::addpointlights(pixel colour, const vector4& position,
                                    const vector4& normal) const {
    const floats4 dx = pointlightx - floats4::all(position.x);
    const floats4 dy = pointlighty - floats4::all(position.y);
    const floats4 dz = pointlightz - floats4::all(position.z);
    const floats4 squared = dz * dz + dy * dy + dx * dx;
    const floats4 lambert =
        (floats4::all(normal.x) * dx + floats4::all(normal.y) * dy + floats4::all(normal.z) * dz) /
        squareroot(squared);
    // In 256ths. A light behind the surface adds nothing, nor does one exactly at the vertex.
    std::array<i32, maxpointlights> strengths;
    (truncatetoint(ranges / squared * lambert) & ispositive(lambert)).store(strengths.data());

    // From here on a lane is a channel.
    const words8 own = widenlow(pixels4::all(colour));
    ints4 sum = widenlow(own);
    for (int i = 0; i < count; ++i) {
        const ints4 reflected = widenlow(widenlow(pixels4::all(colours[i])) * own >> 8);
        sum = sum + (reflected * static_cast<u32>(strengths[i]) >> 8 & ints4::all(0xffffff));
    }
    const words8 limited = minimumsigned(
        maximumsigned(saturatetowords(sum), words8::all(darkestlit)), words8::all(brightestlit));
    return (colour & alphamask) | (narrow(limited, limited).first() & rgbmask);
}

} // namespace nuvo

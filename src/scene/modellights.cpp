/*
 * Adds point lights to the colour of a vertex, computing four lights side by side. The constructor
 * moves the lights into the model's own space once, so that addpointlights can take positions and
 * normals as the model stores them. Each call works out a strength per light first and then adds
 * the lights one after another, a channel per lane.
 */
#include "scene/modellights.h"

#include "scene/shading.h"

namespace nuvo {

modellights::modellights(const lighting& lights, const matrix& instance)
    : count(lights.pointlightcount), ranges(floats4::load(lights.pointlightrange.data())),
      colours(lights.pointlightcolour) {
    std::array<vector3, maxpointlights> at;
    std::ranges::transform(lights.pointlightposition, at.begin(),
                           [&](vector3 world) { return instance.untransform(world); });
    pointlightx = floats4::of(at[0].x, at[1].x, at[2].x, at[3].x);
    pointlighty = floats4::of(at[0].y, at[1].y, at[2].y, at[3].y);
    pointlightz = floats4::of(at[0].z, at[1].z, at[2].z, at[3].z);
}

pixel modellights::addpointlights(pixel colour, const vector4& position,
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
    // The sum starts from the colour itself, so without lights only the limits below can change
    // it.
    ints4 sum = widenlow(own);
    for (int i = 0; i < count; ++i) {
        // A light is tinted by the surface: channel 128 under light channel 255 reflects 255 * 128
        // >> 8 = 127, and a strength of 256 adds all of it, giving 255.
        const ints4 reflected = widenlow(widenlow(pixels4::all(colours[i])) * own >> 8);
        sum = sum + (reflected * static_cast<u32>(strengths[i]) >> 8 & ints4::all(0xffffff));
    }
    const words8 limited = minimumsigned(
        maximumsigned(saturatetowords(sum), words8::all(darkestlit)), words8::all(brightestlit));
    return (colour & alphamask) | (narrow(limited, limited).first() & rgbmask);
}

} // namespace nuvo

// The front of the rasterizer. Each dispatcher counts one triangle, drawn or not, sets the clamp
// bounds if its variants read them, and runs the variant that its flags choose.
#pragma once

#include "raster/triangles.h"
#include "toolkit/counters.h"
#include "toolkit/texture.h"

namespace nuvo {

// Counts a triangle and draws it, for a caller that knows its variant.
inline void submit(trianglesetup setup, const rastercontext& context) {
    ++trianglecount;
    setup(context);
}

// From a at t = 0 to b at t = 255, each end scaled by 255 / 256. Alpha becomes 0.
constexpr pixel lerpcolour(pixel a, pixel b, u8 t) {
    return scalergb(a, 255 - t) + scalergb(b, t);
}

constexpr bool kindallowstransparency(const texturerecord& record) {
    constexpr std::array<u8, 5> solidkinds{1, 2, 7, 8, 9};
    return std::find(solidkinds.begin(), solidkinds.end(), record.kind) == solidkinds.end();
}

// ---- For models. Raster modes 0 to 2 modulate, 3 adds, 4 subtracts and any other draws nothing.
// Adding and subtracting take no fog.

void dispatch_gouraudblend(rastercontext& context);
// A texture that wraps both ways is modulated whatever its mode.
void dispatch_tex_opaque(rastercontext& context, int rastermode, bool wrapu, bool wrapv, bool fog);
void dispatch_tex_key(rastercontext& context, int rastermode, bool fog);
void dispatch_tex_blend(rastercontext& context, int rastermode, bool fog);
void dispatch_tex_alpha(rastercontext& context, bool fog);

// ---- For the ground

void dispatch_tex_clamp(rastercontext& context, bool fog, bool blend, bool intensity);
void dispatch_atlas(rastercontext& context, bool fog, bool blend, bool intensity);
void dispatch_tex3(rastercontext& context, bool fog, bool intensity);
void dispatch_atlas3(rastercontext& context, bool fog, bool intensity);

} // namespace nuvo

#include "raster/triangles.h"

namespace nuvo {
namespace {

void nothing(const rastercontext& /*context*/) {}

} // namespace

const trianglesetup triangle_flat = nothing;
const trianglesetup triangle_gouraud = nothing;
const trianglesetup triangle_gouraudexact = nothing;
const trianglesetup triangle_gouraudblend = nothing;
const trianglesetup triangle_tex_wrap_modulate = nothing;
const trianglesetup triangle_tex_wrap_modulate_fog = nothing;
const trianglesetup triangle_tex_wrap_modulate_key = nothing;
const trianglesetup triangle_tex_wrap_modulate_key_fog = nothing;
const trianglesetup triangle_tex_wrap_add_key = nothing;
const trianglesetup triangle_tex_wrap_subtract_key = nothing;
const trianglesetup triangle_tex_wrap_modulate_blend = nothing;
const trianglesetup triangle_tex_wrap_modulate_blend_fog = nothing;
const trianglesetup triangle_tex_wrap_add_blend = nothing;
const trianglesetup triangle_tex_wrap_subtract_blend = nothing;
const trianglesetup triangle_tex_wrap_modulate_alpha = nothing;
const trianglesetup triangle_tex_wrap_modulate_alpha_fog = nothing;
const trianglesetup triangle_tex_mixed_modulate = nothing;
const trianglesetup triangle_tex_mixed_modulate_fog = nothing;
const trianglesetup triangle_tex_mixed_add = nothing;
const trianglesetup triangle_tex_mixed_subtract = nothing;
const trianglesetup triangle_tex_clamp_add = nothing;
const trianglesetup triangle_tex_clamp_subtract = nothing;
const trianglesetup triangle_tex_clamp_modulate = nothing;
const trianglesetup triangle_tex_clamp_modulate_fog = nothing;
const trianglesetup triangle_tex_clamp_modulate_blend = nothing;
const trianglesetup triangle_tex_clamp_modulate_blend_fog = nothing;
const trianglesetup triangle_tex_clamp_modulate_intensity = nothing;
const trianglesetup triangle_tex_clamp_modulate_fog_intensity = nothing;
const trianglesetup triangle_tex_clamp_modulate_blend_intensity = nothing;
const trianglesetup triangle_tex_clamp_modulate_blend_fog_intensity = nothing;
const trianglesetup triangle_atlas = nothing;
const trianglesetup triangle_atlas_fog = nothing;
const trianglesetup triangle_atlas_blend = nothing;
const trianglesetup triangle_atlas_blend_fog = nothing;
const trianglesetup triangle_atlas_intensity = nothing;
const trianglesetup triangle_atlas_fog_intensity = nothing;
const trianglesetup triangle_atlas_blend_intensity = nothing;
const trianglesetup triangle_atlas_blend_fog_intensity = nothing;
const trianglesetup triangle_tex3 = nothing;
const trianglesetup triangle_tex3_fog = nothing;
const trianglesetup triangle_tex3_intensity = nothing;
const trianglesetup triangle_tex3_fog_intensity = nothing;
const trianglesetup triangle_atlas3 = nothing;
const trianglesetup triangle_atlas3_fog = nothing;
const trianglesetup triangle_atlas3_intensity = nothing;
const trianglesetup triangle_atlas3_fog_intensity = nothing;

} // namespace nuvo

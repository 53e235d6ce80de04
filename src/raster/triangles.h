// The 46 ways to draw a triangle into rendertarget.
//
// Positions are rounded to whole pixels. The top row and the left column are drawn, the bottom row
// and the right column are not. A triangle with a position that is not finite, or that rounds to
// outside -32768..32767, draws nothing. A setup cannot fail, allocates nothing and counts nothing.
//
// After the addressing, a textured variant's name tells its steps:
//   modulate, add, subtract   how texel and vertex colour combine (modulate if none is named)
//   key                       texels of 0 are not drawn
//   blend                     mixed with the target by the weights of setblendalpha
//   alpha                     mixed with the target by texel alpha times the fourth channel
//   intensity                 darkened by the intensity map
//   fog                       faded to the fog colour as the fourth channel falls
#pragma once

#include "raster/rastercontext.h"

namespace nuvo {

using trianglesetup = void (*)(const rastercontext& context);

// Untextured. Flat stores colour 0 as it is. Gouraud holds a colour for four pixels, exact for
// one; blend mixes with the target by the weights of setblendalpha.
extern const trianglesetup triangle_flat;
extern const trianglesetup triangle_gouraud;
extern const trianglesetup triangle_gouraudexact;
extern const trianglesetup triangle_gouraudblend;

// One texture, repeating both ways.
extern const trianglesetup triangle_tex_wrap_modulate;
extern const trianglesetup triangle_tex_wrap_modulate_fog;
extern const trianglesetup triangle_tex_wrap_modulate_key;
extern const trianglesetup triangle_tex_wrap_modulate_key_fog;
extern const trianglesetup triangle_tex_wrap_add_key;
extern const trianglesetup triangle_tex_wrap_subtract_key;
extern const trianglesetup triangle_tex_wrap_modulate_blend;
extern const trianglesetup triangle_tex_wrap_modulate_blend_fog;
extern const trianglesetup triangle_tex_wrap_add_blend;
extern const trianglesetup triangle_tex_wrap_subtract_blend;
extern const trianglesetup triangle_tex_wrap_modulate_alpha;
extern const trianglesetup triangle_tex_wrap_modulate_alpha_fog;

// One texture, repeating one way.
extern const trianglesetup triangle_tex_mixed_modulate;
extern const trianglesetup triangle_tex_mixed_modulate_fog;
extern const trianglesetup triangle_tex_mixed_add;
extern const trianglesetup triangle_tex_mixed_subtract;

// One texture, its edges drawn out.
extern const trianglesetup triangle_tex_clamp_add;
extern const trianglesetup triangle_tex_clamp_subtract;
extern const trianglesetup triangle_tex_clamp_modulate;
extern const trianglesetup triangle_tex_clamp_modulate_fog;
extern const trianglesetup triangle_tex_clamp_modulate_blend;
extern const trianglesetup triangle_tex_clamp_modulate_blend_fog;
extern const trianglesetup triangle_tex_clamp_modulate_intensity;
extern const trianglesetup triangle_tex_clamp_modulate_fog_intensity;
extern const trianglesetup triangle_tex_clamp_modulate_blend_intensity;
extern const trianglesetup triangle_tex_clamp_modulate_blend_fog_intensity;

// One cell of an atlas.
extern const trianglesetup triangle_atlas;
extern const trianglesetup triangle_atlas_fog;
extern const trianglesetup triangle_atlas_blend;
extern const trianglesetup triangle_atlas_blend_fog;
extern const trianglesetup triangle_atlas_intensity;
extern const trianglesetup triangle_atlas_fog_intensity;
extern const trianglesetup triangle_atlas_blend_intensity;
extern const trianglesetup triangle_atlas_blend_fog_intensity;

// Three textures or three cells, one for each vertex, fading into each other.
extern const trianglesetup triangle_tex3;
extern const trianglesetup triangle_tex3_fog;
extern const trianglesetup triangle_tex3_intensity;
extern const trianglesetup triangle_tex3_fog_intensity;
extern const trianglesetup triangle_atlas3;
extern const trianglesetup triangle_atlas3_fog;
extern const trianglesetup triangle_atlas3_intensity;
extern const trianglesetup triangle_atlas3_fog_intensity;

} // namespace nuvo

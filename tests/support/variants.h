// Every triangle setup, by its name.
#pragma once

#include "raster/triangles.h"

#include <map>
#include <string>

namespace nuvo {

// Each key is the function's name without its triangle_ prefix, so a new setup needs a line here
// before it can be found by name. Iteration follows the sorted keys, not the order below: atlas
// comes first and flat after all the atlas names. If a key were given twice, the map would
// silently keep the first entry. Being const, the map has no operator[]; use find, or at, which
// throws std::out_of_range for an unknown name. It is inline, so all sources that include the
// header share one map, filled at run time before main.
inline const std::map<std::string, trianglesetup> variants{
    {"flat", triangle_flat},
    {"gouraud", triangle_gouraud},
    {"gouraudexact", triangle_gouraudexact},
    {"gouraudblend", triangle_gouraudblend},
    {"tex_wrap_modulate", triangle_tex_wrap_modulate},
    {"tex_wrap_modulate_fog", triangle_tex_wrap_modulate_fog},
    {"tex_wrap_modulate_key", triangle_tex_wrap_modulate_key},
    {"tex_wrap_modulate_key_fog", triangle_tex_wrap_modulate_key_fog},
    {"tex_wrap_add_key", triangle_tex_wrap_add_key},
    {"tex_wrap_subtract_key", triangle_tex_wrap_subtract_key},
    {"tex_wrap_modulate_blend", triangle_tex_wrap_modulate_blend},
    {"tex_wrap_modulate_blend_fog", triangle_tex_wrap_modulate_blend_fog},
    {"tex_wrap_add_blend", triangle_tex_wrap_add_blend},
    {"tex_wrap_subtract_blend", triangle_tex_wrap_subtract_blend},
    {"tex_wrap_modulate_alpha", triangle_tex_wrap_modulate_alpha},
    {"tex_wrap_modulate_alpha_fog", triangle_tex_wrap_modulate_alpha_fog},
    {"tex_mixed_modulate", triangle_tex_mixed_modulate},
    {"tex_mixed_modulate_fog", triangle_tex_mixed_modulate_fog},
    {"tex_mixed_add", triangle_tex_mixed_add},
    {"tex_mixed_subtract", triangle_tex_mixed_subtract},
    {"tex_clamp_add", triangle_tex_clamp_add},
    {"tex_clamp_subtract", triangle_tex_clamp_subtract},
    {"tex_clamp_modulate", triangle_tex_clamp_modulate},
    {"tex_clamp_modulate_fog", triangle_tex_clamp_modulate_fog},
    {"tex_clamp_modulate_blend", triangle_tex_clamp_modulate_blend},
    {"tex_clamp_modulate_blend_fog", triangle_tex_clamp_modulate_blend_fog},
    {"tex_clamp_modulate_intensity", triangle_tex_clamp_modulate_intensity},
    {"tex_clamp_modulate_fog_intensity", triangle_tex_clamp_modulate_fog_intensity},
    {"tex_clamp_modulate_blend_intensity", triangle_tex_clamp_modulate_blend_intensity},
    {"tex_clamp_modulate_blend_fog_intensity", triangle_tex_clamp_modulate_blend_fog_intensity},
    {"atlas", triangle_atlas},
    {"atlas_fog", triangle_atlas_fog},
    {"atlas_blend", triangle_atlas_blend},
    {"atlas_blend_fog", triangle_atlas_blend_fog},
    {"atlas_intensity", triangle_atlas_intensity},
    {"atlas_fog_intensity", triangle_atlas_fog_intensity},
    {"atlas_blend_intensity", triangle_atlas_blend_intensity},
    {"atlas_blend_fog_intensity", triangle_atlas_blend_fog_intensity},
    {"tex3", triangle_tex3},
    {"tex3_fog", triangle_tex3_fog},
    {"tex3_intensity", triangle_tex3_intensity},
    {"tex3_fog_intensity", triangle_tex3_fog_intensity},
    {"atlas3", triangle_atlas3},
    {"atlas3_fog", triangle_atlas3_fog},
    {"atlas3_intensity", triangle_atlas3_intensity},
    {"atlas3_fog_intensity", triangle_atlas3_fog_intensity},
};

} // namespace nuvo

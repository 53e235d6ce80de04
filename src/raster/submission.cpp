/*
 * Turns the flags of one triangle into one function pointer, so that the choice is made before any
 * pixel is touched. Where the raster mode counts, bymode picks between a modulating, an adding and
 * a subtracting variant. The ground dispatchers keep their variants in families of four and share
 * submitground. Clamp bounds go into the context before submit, because the context is all that a
 * variant receives.
 */
#include "raster/submission.h"

namespace nuvo {
namespace {

enum rastermodes { firstmodulatemode = 0, lastmodulatemode = 2, addmode = 3, subtractmode = 4 };

// Takes the place of a variant for an unknown mode, so that submit can count and call without a
// test for null.
void drawnothing(const rastercontext& /*context*/) {}

trianglesetup bymode(int rastermode, trianglesetup modulate, trianglesetup add,
                     trianglesetup subtract) {
    // Mode 1 lies in 0 to 2 and gives modulate, 3 gives add, and both 5 and -1 end at drawnothing.
    if (rastermode >= firstmodulatemode && rastermode <= lastmodulatemode) {
        return modulate;
    }
    if (rastermode == addmode) {
        return add;
    }
    return rastermode == subtractmode ? subtract : drawnothing;
}

// Four variants that differ only in their last steps.
struct groundfamily {
    // References, not copies: the pointers get their values in triangles.cpp, so a constexpr
    // family cannot read them here but can bind to them. Initialisers must keep this order, since
    // all four have the same type and a swap would still compile.
    const trianglesetup& plain;
    const trianglesetup& fog;
    const trianglesetup& intensity;
    const trianglesetup& fogintensity;
};

void submitground(const groundfamily& family, rastercontext& context, bool fog, bool intensity) {
    context.setclampbounds();
    // Fog alone gives family.fog, and both flags together give family.fogintensity.
    if (intensity) {
        submit(fog ? family.fogintensity : family.intensity, context);
    } else {
        submit(fog ? family.fog : family.plain, context);
    }
}

} // namespace

void dispatch_gouraudblend(rastercontext& context) {
    submit(triangle_gouraudblend, context);
}

void dispatch_tex_opaque(rastercontext& context, int rastermode, bool wrapu, bool wrapv, bool fog) {
    // Returns before the bounds are set and the mode is looked at, so even mode 4 draws modulated
    // here.
    if (wrapu && wrapv) {
        submit(fog ? triangle_tex_wrap_modulate_fog : triangle_tex_wrap_modulate, context);
        return;
    }
    context.setclampbounds(wrapu, wrapv);
    if (wrapu || wrapv) {
        // Fog chooses only between the modulating variants: mode 3 with fog set still gives
        // triangle_tex_mixed_add.
        const auto modulate = fog ? triangle_tex_mixed_modulate_fog : triangle_tex_mixed_modulate;
        submit(bymode(rastermode, modulate, triangle_tex_mixed_add, triangle_tex_mixed_subtract),
               context);
    } else {
        const auto modulate = fog ? triangle_tex_clamp_modulate_fog : triangle_tex_clamp_modulate;
        submit(bymode(rastermode, modulate, triangle_tex_clamp_add, triangle_tex_clamp_subtract),
               context);
    }
}

void dispatch_tex_key(rastercontext& context, int rastermode, bool fog) {
    // Keyed variants exist only with wrapping, so there are no bounds to set.
    const auto modulate = fog ? triangle_tex_wrap_modulate_key_fog : triangle_tex_wrap_modulate_key;
    submit(bymode(rastermode, modulate, triangle_tex_wrap_add_key, triangle_tex_wrap_subtract_key),
           context);
}

void dispatch_tex_blend(rastercontext& context, int rastermode, bool fog) {
    const auto modulate =
        fog ? triangle_tex_wrap_modulate_blend_fog : triangle_tex_wrap_modulate_blend;
    submit(
        bymode(rastermode, modulate, triangle_tex_wrap_add_blend, triangle_tex_wrap_subtract_blend),
        context);
}

void dispatch_tex_alpha(rastercontext& context, bool fog) {
    submit(fog ? triangle_tex_wrap_modulate_alpha_fog : triangle_tex_wrap_modulate_alpha, context);
}

void dispatch_tex_clamp(rastercontext& context, bool fog, bool blend, bool intensity) {
    // Listed as plain, fog, intensity, then fog with intensity, to match the members of
    // groundfamily.
    static constexpr groundfamily opaque{
        triangle_tex_clamp_modulate, triangle_tex_clamp_modulate_fog,
        triangle_tex_clamp_modulate_intensity, triangle_tex_clamp_modulate_fog_intensity};
    static constexpr groundfamily blended{triangle_tex_clamp_modulate_blend,
                                          triangle_tex_clamp_modulate_blend_fog,
                                          triangle_tex_clamp_modulate_blend_intensity,
                                          triangle_tex_clamp_modulate_blend_fog_intensity};
    submitground(blend ? blended : opaque, context, fog, intensity);
}

void dispatch_atlas(rastercontext& context, bool fog, bool blend, bool intensity) {
    static constexpr groundfamily opaque{triangle_atlas, triangle_atlas_fog,
                                         triangle_atlas_intensity, triangle_atlas_fog_intensity};
    static constexpr groundfamily blended{triangle_atlas_blend, triangle_atlas_blend_fog,
                                          triangle_atlas_blend_intensity,
                                          triangle_atlas_blend_fog_intensity};
    submitground(blend ? blended : opaque, context, fog, intensity);
}

void dispatch_tex3(rastercontext& context, bool fog, bool intensity) {
    // One family is enough, as the variants for three textures have no blended form.
    static constexpr groundfamily family{triangle_tex3, triangle_tex3_fog, triangle_tex3_intensity,
                                         triangle_tex3_fog_intensity};
    submitground(family, context, fog, intensity);
}

void dispatch_atlas3(rastercontext& context, bool fog, bool intensity) {
    static constexpr groundfamily family{triangle_atlas3, triangle_atlas3_fog,
                                         triangle_atlas3_intensity, triangle_atlas3_fog_intensity};
    submitground(family, context, fog, intensity);
}

} // namespace nuvo

/*
 * Builds every drawing function from a single row loop, instantiated once for each span type. The
 * outline finds which rows and columns the triangle covers, and the span type decides what is
 * written to them. Each span type is put together from an addressing and a list of stages, so a
 * new variant needs an alias, a pointer here and its declaration in the header. The pointers at
 * the end are the only way in from outside. The target is the shared rendertarget, read anew on
 * each call.
 */
#include "raster/triangles.h"

#include "raster/spans.h"

namespace nuvo {
namespace {

using namespace raster;

// Flattened, or a stage that many variants share would be called instead of inlined.
template <class span>
[[gnu::flatten]] void triangle(const rastercontext& context) {
    // The scan must succeed before the span is built, because the span's constructor reads the
    // finished outline.
    outline shape;
    if (!shape.scan(context, span::order, rendertarget)) {
        return;
    }
    span rows(context, shape);
    // The span can also turn the triangle down, and nothing has been written by then.
    if (!rows.ready()) {
        return;
    }
    // A local copy keeps one target for the whole triangle, and pixel writes cannot alter its
    // width or pitch, which the compiler may therefore hold in registers.
    const clipwindow window = rendertarget;
    // Rows are not clipped here. The range from firstrow up to but not including endrow must
    // already lie inside the target when scan succeeds, or the pointer below would leave it.
    for (int row = shape.firstrow; row < shape.endrow; ++row) {
        const auto [left, right] = shape.columnsof(row);
        // Columns are clipped here instead. With a width of 640, a row from -5 to 20 becomes 0 to
        // 20, and one from 650 to 700 becomes 650 to 640, which the next test drops.
        const int first = std::max(left, 0);
        const int end = std::min(right, window.width);
        if (first < end) {
            // The product is formed in ptrdiff_t, so a large target cannot overflow an int. Pitch
            // counts pixels, not bytes.
            pixel* const pixels = window.base + std::ptrdiff_t{row} * window.pitch + first;
            // Passes the start clipped and unclipped. The row from -5 to 20 gives a count of 20,
            // first 0, left -5 and 640 columns up to the window's right edge.
            rows.draw({pixels, end - first, first, left, window.width - first});
        }
        // Runs for rows with no visible columns too. Skipping it there would leave the span's
        // state behind the row number for the rest of the triangle.
        rows.nextrow(shape.halfof(row));
    }
}

// The addressing, then the stages in the order in which a pixel passes them.

using span_tex_wrap_modulate = texturedspan<wrap, modulate>;
using span_tex_wrap_modulate_fog = texturedspan<wrap, modulate, fogged>;
using span_tex_wrap_modulate_key = texturedspan<wrap, modulate, key>;
using span_tex_wrap_modulate_key_fog = texturedspan<wrap, modulate, fogged, key>;
using span_tex_wrap_add_key = texturedspan<wrap, add, key>;
using span_tex_wrap_subtract_key = texturedspan<wrap, subtract, key>;
using span_tex_wrap_modulate_blend = texturedspan<wrap, modulate, blend>;
using span_tex_wrap_modulate_blend_fog = texturedspan<wrap, modulate, blend, fogged>;
using span_tex_wrap_add_blend = texturedspan<wrap, add, blend>;
using span_tex_wrap_subtract_blend = texturedspan<wrap, subtract, blend>;
using span_tex_wrap_modulate_alpha = texturedspan<wrap, modulate, alpha>;
using span_tex_wrap_modulate_alpha_fog = texturedspan<wrap, modulate, alpha, fogged>;

using span_tex_mixed_modulate = texturedspan<mixed, modulate>;
using span_tex_mixed_modulate_fog = texturedspan<mixed, modulate, fogged>;
using span_tex_mixed_add = texturedspan<mixed, add>;
using span_tex_mixed_subtract = texturedspan<mixed, subtract>;

using span_tex_clamp_add = texturedspan<clamp, add>;
using span_tex_clamp_subtract = texturedspan<clamp, subtract>;
using span_tex_clamp_modulate = texturedspan<clamp, modulate>;
using span_tex_clamp_modulate_fog = texturedspan<clamp, modulate, fogged>;
using span_tex_clamp_modulate_blend = texturedspan<clamp, modulate, blend>;
using span_tex_clamp_modulate_blend_fog = texturedspan<clamp, modulate, blend, fogged>;
using span_tex_clamp_modulate_intensity = texturedspan<clamp, modulate, intensity>;
using span_tex_clamp_modulate_fog_intensity = texturedspan<clamp, modulate, intensity, fogged>;
using span_tex_clamp_modulate_blend_intensity = texturedspan<clamp, modulate, blend, intensity>;
using span_tex_clamp_modulate_blend_fog_intensity =
    texturedspan<clamp, modulate, blend, intensity, fogged>;

using span_atlas = texturedspan<cell, modulate>;
using span_atlas_fog = texturedspan<cell, modulate, fogged>;
using span_atlas_blend = texturedspan<cell, modulate, blend>;
using span_atlas_blend_fog = texturedspan<cell, modulate, blend, fogged>;
using span_atlas_intensity = texturedspan<cell, modulate, intensity>;
using span_atlas_fog_intensity = texturedspan<cell, modulate, intensity, fogged>;
using span_atlas_blend_intensity = texturedspan<cell, modulate, blend, intensity>;
using span_atlas_blend_fog_intensity = texturedspan<cell, modulate, blend, intensity, fogged>;

using span_tex3 = weightedspan<clamp, modulate>;
using span_tex3_fog = weightedspan<clamp, modulate, fogged>;
using span_tex3_intensity = weightedspan<clamp, modulate, intensity>;
using span_tex3_fog_intensity = weightedspan<clamp, modulate, intensity, fogged>;

using span_atlas3 = weightedspan<cell, modulate>;
using span_atlas3_fog = weightedspan<cell, modulate, fogged>;
using span_atlas3_intensity = weightedspan<cell, modulate, intensity>;
using span_atlas3_fog_intensity = weightedspan<cell, modulate, intensity, fogged>;

} // namespace

// A function's address is a constant, so these pointers are set before any dynamic initialiser
// runs. The extern declarations in the header give them external linkage, which a const at
// namespace scope otherwise lacks. Calling one directly draws without counting; submit does both.
const trianglesetup triangle_flat = triangle<span_flat>;
const trianglesetup triangle_gouraud = triangle<span_gouraud>;
const trianglesetup triangle_gouraudexact = triangle<span_gouraudexact>;
const trianglesetup triangle_gouraudblend = triangle<span_gouraudblend>;

// The wrapping variants are submitted without a call to setclampbounds.
const trianglesetup triangle_tex_wrap_modulate = triangle<span_tex_wrap_modulate>;
const trianglesetup triangle_tex_wrap_modulate_fog = triangle<span_tex_wrap_modulate_fog>;
const trianglesetup triangle_tex_wrap_modulate_key = triangle<span_tex_wrap_modulate_key>;
// Fog comes before the key stage here, while in the blended variants it comes after the blend.
const trianglesetup triangle_tex_wrap_modulate_key_fog = triangle<span_tex_wrap_modulate_key_fog>;
const trianglesetup triangle_tex_wrap_add_key = triangle<span_tex_wrap_add_key>;
const trianglesetup triangle_tex_wrap_subtract_key = triangle<span_tex_wrap_subtract_key>;
const trianglesetup triangle_tex_wrap_modulate_blend = triangle<span_tex_wrap_modulate_blend>;
const trianglesetup triangle_tex_wrap_modulate_blend_fog =
    triangle<span_tex_wrap_modulate_blend_fog>;
const trianglesetup triangle_tex_wrap_add_blend = triangle<span_tex_wrap_add_blend>;
const trianglesetup triangle_tex_wrap_subtract_blend = triangle<span_tex_wrap_subtract_blend>;
const trianglesetup triangle_tex_wrap_modulate_alpha = triangle<span_tex_wrap_modulate_alpha>;
const trianglesetup triangle_tex_wrap_modulate_alpha_fog =
    triangle<span_tex_wrap_modulate_alpha_fog>;

// The same four pointers serve a texture that wraps only in u and one that wraps only in v. The
// context has to tell them apart, through setclampbounds(wrapu, wrapv).
const trianglesetup triangle_tex_mixed_modulate = triangle<span_tex_mixed_modulate>;
const trianglesetup triangle_tex_mixed_modulate_fog = triangle<span_tex_mixed_modulate_fog>;
const trianglesetup triangle_tex_mixed_add = triangle<span_tex_mixed_add>;
const trianglesetup triangle_tex_mixed_subtract = triangle<span_tex_mixed_subtract>;

const trianglesetup triangle_tex_clamp_add = triangle<span_tex_clamp_add>;
const trianglesetup triangle_tex_clamp_subtract = triangle<span_tex_clamp_subtract>;
// Used for models and for the ground: dispatch_tex_opaque reaches it when neither direction wraps,
// dispatch_tex_clamp when no flag is set.
const trianglesetup triangle_tex_clamp_modulate = triangle<span_tex_clamp_modulate>;
const trianglesetup triangle_tex_clamp_modulate_fog = triangle<span_tex_clamp_modulate_fog>;
const trianglesetup triangle_tex_clamp_modulate_blend = triangle<span_tex_clamp_modulate_blend>;
const trianglesetup triangle_tex_clamp_modulate_blend_fog =
    triangle<span_tex_clamp_modulate_blend_fog>;
const trianglesetup triangle_tex_clamp_modulate_intensity =
    triangle<span_tex_clamp_modulate_intensity>;
// The name puts fog first, but the stages run intensity, then fog.
const trianglesetup triangle_tex_clamp_modulate_fog_intensity =
    triangle<span_tex_clamp_modulate_fog_intensity>;
const trianglesetup triangle_tex_clamp_modulate_blend_intensity =
    triangle<span_tex_clamp_modulate_blend_intensity>;
// The longest chain: the pixel is mixed with the target first, then passes the intensity stage and
// the fog stage.
const trianglesetup triangle_tex_clamp_modulate_blend_fog_intensity =
    triangle<span_tex_clamp_modulate_blend_fog_intensity>;

// The same eight stage lists as the modulating clamp variants, with cell in place of clamp as the
// addressing.
const trianglesetup triangle_atlas = triangle<span_atlas>;
const trianglesetup triangle_atlas_fog = triangle<span_atlas_fog>;
const trianglesetup triangle_atlas_blend = triangle<span_atlas_blend>;
const trianglesetup triangle_atlas_blend_fog = triangle<span_atlas_blend_fog>;
const trianglesetup triangle_atlas_intensity = triangle<span_atlas_intensity>;
const trianglesetup triangle_atlas_fog_intensity = triangle<span_atlas_fog_intensity>;
const trianglesetup triangle_atlas_blend_intensity = triangle<span_atlas_blend_intensity>;
const trianglesetup triangle_atlas_blend_fog_intensity = triangle<span_atlas_blend_fog_intensity>;

// Built on weightedspan instead of texturedspan, but with the same stages.
const trianglesetup triangle_tex3 = triangle<span_tex3>;
const trianglesetup triangle_tex3_fog = triangle<span_tex3_fog>;
const trianglesetup triangle_tex3_intensity = triangle<span_tex3_intensity>;
const trianglesetup triangle_tex3_fog_intensity = triangle<span_tex3_fog_intensity>;

// These differ from the triangle_tex3 group in their addressing alone.
const trianglesetup triangle_atlas3 = triangle<span_atlas3>;
const trianglesetup triangle_atlas3_fog = triangle<span_atlas3_fog>;
const trianglesetup triangle_atlas3_intensity = triangle<span_atlas3_intensity>;
const trianglesetup triangle_atlas3_fog_intensity = triangle<span_atlas3_fog_intensity>;

} // namespace nuvo

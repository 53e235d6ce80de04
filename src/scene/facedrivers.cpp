/*
 * Turns one face at a time into state in the raster context and submits its triangles. A driver
 * finds the face's surface, puts the corner colours in the context, and passes on to drawwhole or,
 * in two of the drivers, to drawfaceclipped when the near flag is set. Those add positions and
 * texture coordinates, and route picks the rasterizer's variant from the surface. The context is
 * shared by all faces, so whatever a variant reads must be set again for each one. The renderer's
 * near flags and projected vertices have to be ready beforehand.
 */
#include "scene/facedrivers.h"

#include "raster/submission.h"
#include "scene/billboards.h"
#include "scene/nearclip.h"

namespace nuvo {
namespace {

constexpr u8 unlitkind = 6; // of texture; point lights pass it by, except in fog

} // namespace

// ---- The drivers

void facedrivers::drawface(int face) {
    if (owner.nearflags[face]) {
        if (const surface look = surfaceof(face); !look.hidden()) {
            raster.colour = mesh.litcolours[face];
            drawfaceclipped(face, look);
        }
        return;
    }
    withbillboard(face, [&](const surface& look) {
        raster.colour = mesh.litcolours[face];
        drawwhole(face, look);
    });
}

void facedrivers::drawfacepointlit(int face) {
    if (owner.nearflags[face]) {
        return;
    }
    withbillboard(face, [&](const surface& look) {
        // A face without a texture always takes the point lights; only this kind of texture keeps
        // the colours it was lit with.
        const bool unlit = look.texture != nullptr && look.texture->record.kind == unlitkind;
        raster.colour = unlit ? mesh.litcolours[face] : pointlitcolours(face);
        drawwhole(face, look);
    });
}

void facedrivers::drawfacefogged(int face) {
    surface look = surfaceof(face);
    const auto [a, b, c] = mesh.corners(face);
    const std::array shades{visibility(a), visibility(b), visibility(c)};
    const int total = shades[0] + shades[1] + shades[2];
    // A textured face whose corners are all at the least visibility is dropped. One without a
    // texture is still drawn, in colours mixed with the fog's.
    if (look.hidden() || (look.texture != nullptr && total == 3 * leastvisibility)) {
        return;
    }

    const cornercolours colours =
        owner.pointlights.any() ? pointlitcolours(face) : mesh.litcolours[face];
    if (look.texture == nullptr) {
        for (int i = 0; i < 3; ++i) {
            // The share of fog runs against the visibility: a shade of leastvisibility gives
            // fullvisibility, and the other way round.
            const auto share = static_cast<u8>(fullvisibility + leastvisibility - shades[i]);
            raster.colour[i] = lerpcolour(colours[i], owner.toolkit.fogcolour, share);
        }
    } else if (total == 3 * fullvisibility) {
        // No corner is fogged, so look.fog stays false and route takes the variant without fog.
        raster.colour = colours;
    } else {
        raster.setfogcolour(owner.toolkit.fogcolour);
        raster.setvertexcolours(colours[0], shades[0], colours[1], shades[1], colours[2],
                                shades[2]);
        // Set before the triangles are drawn, because route reads it to choose the fogged variant.
        look.fog = true;
    }

    if (owner.nearflags[face]) {
        drawfaceclipped(face, look);
    } else {
        drawwhole(face, look);
    }
}

// Draws the face's surface, unless its billboard replaces it, and then the billboard. A hidden
// texture hides both.
template <class function>
void facedrivers::withbillboard(int face, function drawsurface) {
    // An index is kept rather than a reference to the billboard, since the texture lookup in
    // surfaceof may move the array. Without billboards, facebillboard is not read at all.
    const int index = hasbillboards ? owner.facebillboard[face] : renderer::nobillboard;
    const bool present = index != renderer::nobillboard;
    // A billboard that replaces the face skips surfaceof, so in that case the face's texture is
    // not looked up and cannot hide anything here.
    if (!present || !mesh.billboards[index].replacesface) {
        const surface look = surfaceof(face);
        if (look.hidden()) {
            return;
        }
        drawsurface(look);
    }
    if (present) {
        drawfacebillboard(mesh, index);
    }
}

// ---- What a face looks like

inline facedrivers::surface facedrivers::surfaceof(int face) const {
    // Textured faces come first in the model, and textureids is read only for them. A later face,
    // or one whose lookup gives null, is drawn in its colours alone.
    const textureentry* texture =
        face < mesh.texturedfacecount ? owner.toolkit.gettexture(mesh.textureids[face]) : nullptr;
    return {texture, mesh.alpha(face)};
}

cornercolours facedrivers::pointlitcolours(int face) const {
    cornercolours colours = mesh.litcolours[face];
    const facetype type = mesh.type(face);
    // Only smooth and flat faces have a normal to light by here; other types keep their lit
    // colours.
    if (type != facetype::smooth && type != facetype::flat) {
        return colours;
    }
    const std::array<u16, 3> corners = mesh.corners(face);
    for (int i = 0; i < 3; ++i) {
        // A flat face uses one normal for all three corners, but each corner still passes its own
        // position, so the added light can differ between them.
        const vector4& normal =
            type == facetype::smooth ? mesh.smoothnormal(corners[i]) : mesh.facenormals[face];
        colours[i] =
            owner.pointlights.addpointlights(colours[i], mesh.positions[corners[i]], normal);
    }
    return colours;
}

inline int facedrivers::visibility(int vertex) const {
    const toolkit& kit = owner.toolkit;
    if (kit.heightfog) {
        const float height = owner.heights[vertex] + static_cast<float>(kit.heightfogoffset);
        // Height lowers the visibility from its full value. The subtraction wraps because the
        // truncated height can lie anywhere in the int range.
        return limitvisibility(wrapsubtract(fullvisibility, truncatetoint(height)));
    }
    // What is left before the far plane is the visibility: with far at 3500, a vertex at depth
    // 3400 has 100 before the limits apply.
    return limitvisibility(truncatetoint(kit.far - owner.projected[vertex].z()));
}

// ---- Triangles

inline void facedrivers::drawwhole(int face, const surface& look) {
    const projectedvertex& a = owner.projected[mesh.facea[face]];
    const projectedvertex& b = owner.projected[mesh.faceb[face]];
    const projectedvertex& c = owner.projected[mesh.facec[face]];
    raster.setpositions(a.screen, b.screen, c.screen);
    if (look.texture != nullptr) {
        raster.perspective = {a.reciprocal, b.reciprocal, c.reciprocal};
        settexture(*look.texture, mesh.texcoorda[face], mesh.texcoordb[face], mesh.texcoordc[face]);
    }
    route(look);
}

void facedrivers::drawfaceclipped(int face, const surface& look) {
    const std::array<u16, 3> vertices = mesh.corners(face);
    const std::array coordinates{&mesh.texcoorda, &mesh.texcoordb, &mesh.texcoordc};
    std::array<facecorner, 3> corners;
    for (int i = 0; i < 3; ++i) {
        // The colours are copied out of the raster context first, as the loop below overwrites
        // them for each triangle.
        corners[i] = {owner.projected[vertices[i]], raster.colour[i],
                      look.texture != nullptr ? (*coordinates[i])[face] : texcoord{}};
    }

    const clippedface polygon = cliptonear(corners, projection::inclip(owner.toolkit));
    // The polygon is drawn as a fan around corner 0: four corners give 0 1 2 and 0 2 3, and fewer
    // than three give nothing.
    for (int last = 2; last < polygon.count; ++last) {
        const facecorner& a = polygon.corners[0];
        const facecorner& b = polygon.corners[last - 1];
        const facecorner& c = polygon.corners[last];
        raster.setpositions(a.vertex.screen, b.vertex.screen, c.vertex.screen);
        raster.colour = {a.colour, b.colour, c.colour};
        if (look.texture != nullptr) {
            raster.perspective = {a.vertex.reciprocal, b.vertex.reciprocal, c.vertex.reciprocal};
            settexture(*look.texture, a.uv, b.uv, c.uv);
        }
        route(look);
    }
}

inline void facedrivers::settexture(const textureentry& texture, texcoord a, texcoord b,
                                    texcoord c) {
    raster.texels[0] = texture.texels;
    // Corner a fills two of the four lanes, and the texture's offsets are added lane by lane.
    raster.u = floats4::of(c.u, b.u, a.u, a.u) + floats4::load(texture.uoffset.data());
    raster.v = floats4::of(c.v, b.v, a.v, a.v) + floats4::load(texture.voffset.data());
}

// Chooses the rasterizer's variant for the triangle in the raster context.
inline void facedrivers::route(const surface& look) {
    if (look.texture == nullptr) {
        // An alpha of 0 means that the face is solid, so it needs no blending.
        if (look.alpha == 0) {
            submit(triangle_gouraud, raster);
        } else {
            raster.setblendalpha(look.alpha);
            dispatch_gouraudblend(raster);
        }
        return;
    }
    const texturerecord& record = look.texture->record;
    const bool transparent = !record.opaque && kindallowstransparency(record);
    // Either source of partial transparency leads here, and this comes before the key test, which
    // is left with faces of alpha 0 and textures without texel alpha.
    if (transparent && (look.alpha != 0 || record.texelalpha)) {
        // The face's own alpha is in the top byte of its colours.
        dispatch_tex_alpha(raster, look.fog);
    } else if (transparent) {
        dispatch_tex_key(raster, record.rastermode, look.fog);
    } else if (look.alpha != 0) {
        raster.setblendalpha(look.alpha);
        dispatch_tex_blend(raster, record.rastermode, look.fog);
    } else {
        // Only this variant is told how the texture wraps.
        dispatch_tex_opaque(raster, record.rastermode, record.wrapu, record.wrapv, look.fog);
    }
}

} // namespace nuvo

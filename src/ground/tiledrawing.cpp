// A tile in perspective: project, cull, light, fog, and choose the rasterizer's variant.
#include "ground/groundmap.h"
#include "raster/submission.h"
#include "scene/renderer.h"
#include "toolkit/rendertarget.h"

namespace nuvo {
namespace {

constexpr u8 wateralpha = 100; // the share, out of 255, of what lies under water

// Moves vertices by their weights, more and more as they recede into the fog band.
void sink(std::span<projectedvertex> vertices, std::span<const u16> weights, float fogstart) {
    // In front of fogstart, into is negative and the vertex stays put. Across the band the
    // distance grows from nothing to the full weight, where min holds it: with a weight of 60, a
    // vertex a quarter of the way in moves by 15, and one far beyond the band by 60.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        projectedvertex& vertex = vertices[i];
        const float into = std::min(vertex.z() - fogstart, fog::fogband);
        const float distance = static_cast<float>(weights[i]) * into * (1 / fog::fogband);
        if (distance > 0) {
            vertex.camera = vertex.camera - floats4::of(0, distance, 0, 0);
        }
    }
}

// False if the tile is not to be drawn. One that reaches the near plane is dropped, not clipped.
bool projecttile(const genericground& tile, renderer& with) {
    const toolkit& toolkit = with.toolkit;
    const matrix& camera = toolkit.needcamera();
    const std::span<projectedvertex> projected = with.reservevertices(tile.vertices.count());
    const projection view = projection::inclip(toolkit);
    bool toonear = false;
    // Sinking works on camera coordinates, so it has to fall between the transform and the
    // projection. Without weights, one call does both.
    if (toolkit.heightfog && !tile.sinkweights.isnull()) {
        toonear = camera.transformpoints(tile.vertices.span(), projected.data(), view.near);
        sink(projected, tile.sinkweights.span(), toolkit.far - toolkit.fogdepth);
        matrix::projectpoints(projected, view);
    } else {
        toonear = camera.transformproject(tile.vertices.span(), projected.data(), view);
    }
    // Only the tile's corners, which lead the vertex array, are tested, and all of them must lie
    // more than a whole fog band beyond far. One nearer corner keeps the tile.
    const auto lostinfog = [&](const projectedvertex& corner) {
        return toolkit.heightfog && corner.z() > toolkit.far + fog::fogband;
    };
    return !toonear && !std::all_of(projected.begin(), projected.begin() + tilecorners, lostinfog);
}

// Hands the triangles of a projected tile to the rasterizer. A texture request may move the tile's
// arrays, so nothing here keeps a pointer into them across one.
class tiledrawer {
public:
    tiledrawer(complexground& tile, renderer& with, const groundmap& map, gridplace at)
        : tile(tile), map(map), at(at), toolkit(with.toolkit), projected(with.projected.data()),
          raster(with.raster), heightfog(toolkit.heightfog) {}

    void draw(const storedtriangle& triangle) {
        // Copied rather than referenced, since fetchtextures below may move the tile's arrays. The
        // corner pointers lead into the projected vertices instead, and so outlast it.
        const vertexindices indices = tile.triangles[triangle.index];
        corners = {&projected[indices[0]], &projected[indices[1]], &projected[indices[2]]};
        const auto [a, b, c] = corners;
        // Culling comes before fetchtextures, so a triangle dropped here asks for no texture.
        if (besidewindow(*a, *b, *c, static_cast<float>(rendertarget.width)) ||
            !frontfacing(*a, *b, *c)) {
            return;
        }
        const textureentry* texture = fetchtextures(triangle);
        raster.setpositions(a->screen, b->screen, c->screen);
        for (int i = 0; i < 3; ++i) {
            raster.colour[i] = tile.colours[triangle.colourindex(i)];
        }
        if (heightfog) {
            drawtrianglegroupnoviews(triangle, texture);
        } else {
            drawtrianglegroup(triangle, texture);
        }
    }

private:
    struct variant {
        bool fog, blend, intensity;
    };

    // Gives the rasterizer the texels. Answers the first texture, or null if any is missing.
    const textureentry* fetchtextures(const storedtriangle& triangle) {
        std::array<const textureentry*, 3> found{};
        bool complete = true;
        // The loop goes on after a miss, so each id is still asked for. One missing texture makes
        // the whole triangle untextured; a triangle without ids leaves found[0] null and ends the
        // same way.
        for (int i = 0; i < triangle.layout().ids; ++i) {
            found[i] = toolkit.gettexture(tile.textureids[triangle.firstid + i]);
            raster.texels[i] = found[i] != nullptr ? found[i]->texels : nullptr;
            complete = complete && found[i] != nullptr;
        }
        return complete ? found[0] : nullptr;
    }

    // With views, depth fog, water and shadows.
    void drawtrianglegroup(const storedtriangle& triangle, const textureentry* texture) {
        // Relighting has to come first, because the fog is then mixed into the colours it leaves,
        // or handed over along with them.
        applyviews(triangle);
        const std::array<int, 3> visibility = depthvisibility();
        const int sum = visibility[0] + visibility[1] + visibility[2];
        const bool fog = sum != 3 * fullvisibility;
        if (sum == 3 * leastvisibility) {
            drawinfogcolour();
        } else if (texture == nullptr) {
            for (int i = 0; fog && i < 3; ++i) {
                raster.colour[i] =
                    lerpcolour(raster.colour[i], toolkit.fogcolour, fullvisibility - visibility[i]);
            }
            submit(triangle_gouraud, raster);
        } else {
            if (fog) {
                raster.setvertexcolours(raster.colour[0], visibility[0], raster.colour[1],
                                        visibility[1], raster.colour[2], visibility[2]);
            }
            drawtextured(triangle, {fog, map.iswater(texture->record), !tile.intensity.isnull()});
        }
    }

    // In height fog, whose thickness was put into the colours when the tile was built.
    void drawtrianglegroupnoviews(const storedtriangle& triangle, const textureentry* texture) {
        // The alpha holds half the visibility, as the tile builder stored it, so the limit is
        // halved too. A corner built with the thickest fog, 255, gets a visibility of
        // leastvisibility + 255 - 255, and so just meets the limit.
        const auto lost = [](pixel colour) { return alphaof(colour) <= leastvisibility / 2; };
        if (std::all_of(raster.colour.begin(), raster.colour.end(), lost)) {
            drawinfogcolour();
        } else if (texture == nullptr) {
            submit(triangle_gouraud, raster);
        } else {
            drawtextured(triangle, {.fog = true, .blend = false, .intensity = false});
        }
    }

    void applyviews(const storedtriangle& triangle) {
        const groundviewrecord* views = tile.views();
        if (views == nullptr) {
            return;
        }
        // Without halves the triangle is relit as a whole. The new colours go to the rasterizer
        // only; the tile keeps its own, so the next draw starts from them afresh.
        const tilehalf half = tile.halves.isnull() ? tilehalf::whole : tile.halves[triangle.index];
        for (int i = 0; i < 3; ++i) {
            const auto [x, z] = map.withintile(at, tile.vertexof(triangle, i));
            raster.colour[i] = views->relight(map, raster.colour[i], x, z, half);
        }
    }

    std::array<int, 3> depthvisibility() const {
        const auto inband = [&](const projectedvertex* corner) {
            return corner->z() > toolkit.far - toolkit.fogdepth;
        };
        // Once one corner is in the band, all three are measured by their distance from far. With
        // far at 3500 and a fogdepth of 300, a corner at 3400 gives 100 before limiting, while a
        // triangle with no corner beyond 3200 stays clear.
        if (toolkit.fogdepth <= 0 || std::none_of(corners.begin(), corners.end(), inband)) {
            return {fullvisibility, fullvisibility, fullvisibility};
        }
        const auto of = [&](int i) {
            return limitvisibility(truncatetoint(toolkit.far - corners[i]->z()));
        };
        return {of(0), of(1), of(2)};
    }

    void drawinfogcolour() {
        raster.colour[0] = toolkit.fogcolour;
        submit(triangle_flat, raster);
    }

    void drawtextured(const storedtriangle& triangle, variant needs) {
        // Texture coordinates exist only for textured triangles, so this must not be reached
        // without a texture.
        const auto& [u, v] = tile.texcoords[triangle.index];
        raster.u = floats4::of(u[2], u[1], u[0], u[0]);
        raster.v = floats4::of(v[2], v[1], v[0], v[0]);
        raster.perspective = {corners[0]->reciprocal, corners[1]->reciprocal,
                              corners[2]->reciprocal};
        for (int i = 0; i < triangle.layout().scales; ++i) {
            const texturescale& cell = tile.texturescales[triangle.firstscale + i];
            raster.setatlascell(i, cell.scale, cell.uoffset, cell.voffset);
        }
        raster.setfogcolour(toolkit.fogcolour);
        if (needs.blend) {
            raster.setblendalpha(wateralpha);
        }
        if (needs.intensity) {
            // The strip is shared with other tiles, so the rasterizer is started at this tile's
            // column. The map must have a shadowmap whenever a tile has intensity.
            raster.intensitymap = tile.intensity.span().subspan(tile.intensitycolumn);
            raster.intensityshift = map.shadowmap->intensityshift();
        }

        // The blend flag is passed on only for triangles with a single texture. The last case is a
        // texture whose scale is the tile's own size, so it spans the tile once.
        if (triangle.group == trianglegroup::threescaled) {
            dispatch_atlas3(raster, needs.fog, needs.intensity);
        } else if (triangle.group == trianglegroup::three) {
            dispatch_tex3(raster, needs.fog, needs.intensity);
        } else if (triangle.group == trianglegroup::onescaled) {
            dispatch_atlas(raster, needs.fog, needs.blend, needs.intensity);
        } else {
            dispatch_tex_clamp(raster, needs.fog, needs.blend, needs.intensity);
        }
    }

    complexground& tile;
    const groundmap& map;
    const gridplace at;
    const nuvo::toolkit& toolkit;
    const projectedvertex* projected;
    rastercontext& raster;
    const bool heightfog;
    std::array<const projectedvertex*, 3> corners{}; // of the triangle being drawn
};

} // namespace

void complexground::draw(renderer& with, groundmap& map, gridplace at) {
    // A tile with only hidden triangles may have no colours at all, so it must leave here before
    // any are read.
    if (drawablecount() == 0 || !projecttile(*this, with)) {
        return;
    }
    // Waits until the tile is known to be drawn, but comes before its triangles, whose variant
    // depends on tile.intensity.
    if (map.shadowmap) {
        map.shadowmap->prepareshadow(*this, at);
    }
    tiledrawer drawer(*this, with, map, at);
    walkdrawable([&](const storedtriangle& triangle) { drawer.draw(triangle); });
}

} // namespace nuvo

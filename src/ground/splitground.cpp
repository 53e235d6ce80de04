/*
 * Replaces a tile by one whose triangles each lie on one side of a diagonal. The cutter does all
 * its work in its constructor: it copies the tile's vertices to a scratch, then walks the drawable
 * triangles and adds each one whole or in two or three pieces. If the scratch had room for every
 * cut point, splittile builds the new tile from it, and that tile takes ownership of the old one.
 * Otherwise the tile stays as it was.
 */
#include "ground/splitground.h"

#include "ground/groundmap.h"

namespace nuvo {
namespace {

// from + trunc((to - from) * share)
u32 between(i32 from, i32 to, float share) {
    // Truncation is toward zero, so the result leans toward from: 10 to 7 at a share of 0.5 gives
    // 10 - 1 = 9.
    return wrapadd(from, truncatetoint(static_cast<float>(to - from) * share));
}

pixel colourbetween(pixel from, pixel to, float share) {
    pixel mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Each byte is mixed by itself and masked, so that no channel spills into the next: 0x40
        // to 0x80 at 0.25 gives 0x50.
        mixed |= (between(from >> shift & 0xff, to >> shift & 0xff, share) & 0xff) << shift;
    }
    return mixed;
}

// Cuts one tile's drawable triangles into pieces that each lie on one side of a diagonal. It
// allocates nothing, so the source's arrays stay where they are.
class tilecutter {
public:
    tilecutter(const complexground& source, const groundmap& map, gridplace at, diagonal along)
        : source(source), map(map), origin(map.originof(at)), along(along) {
        // Must precede the first addvertex, which reads it to decide whether to store the weight.
        pieces.hassinkweights = !source.sinkweights.isnull();
        // All vertices are copied in their order, so the source's indices hold for the pieces too,
        // and the tile's corners stay the first four.
        for (int i = 0; i < source.vertices.count(); ++i) {
            pieces.addvertex(source.vertices[i], sinkweightof(i));
        }
        source.walkdrawable([this](const storedtriangle& triangle) { cut(triangle); });
    }

    groundscratch pieces;
    // Once false, it stays so. Cutting still goes on to the end, but the pieces are then of no
    // use.
    bool fits = true;

private:
    struct point {
        float x, z; // from the tile's origin
    };

    point placeof(const trianglecorner& corner) const {
        const vector4& vertex = source.vertices[corner.vertex];
        return {vertex.x - origin.x, vertex.z - origin.z};
    }

    u16 sinkweightof(int vertex) const {
        return pieces.hassinkweights ? source.sinkweights[vertex] : 0;
    }

    // 1 or -1 for the two sides, 0 on the line.
    int sideof(const trianglecorner& corner) const {
        const auto [x, z] = placeof(corner);
        const auto compare = [](float a, float b) { return int{a > b} - int{a < b}; };
        // At (30, 50) this gives -1 for the main diagonal, and 1 for the other, since 30 + 50 is
        // below 128.
        return along == diagonal::main ? compare(x, z) : compare(antidiagonalsum, x + z);
    }

    trianglecorners cornersof(const storedtriangle& triangle) const {
        const grouplayout layout = triangle.layout();
        trianglecorners corners;
        for (int i = 0; i < 3; ++i) {
            trianglecorner& corner = corners[i];
            corner.vertex = source.triangles[triangle.index][i];
            corner.colour = source.colours[triangle.colourindex(i)];
            if (triangle.textured()) {
                corner.u = source.texcoords[triangle.index].u[i];
                corner.v = source.texcoords[triangle.index].v[i];
                // The remainder picks the corner's own record if there are three, and the shared
                // one if there is one.
                corner.textureid = source.textureids[triangle.firstid + i % layout.ids];
            }
            if (layout.scales > 0) {
                corner.scale = source.texturescales[triangle.firstscale + i % layout.scales];
            }
        }
        return corners;
    }

    void cut(const storedtriangle& triangle) {
        const trianglecorners corners = cornersof(triangle);
        const std::array sides{sideof(corners[0]), sideof(corners[1]), sideof(corners[2])};
        const auto [least, most] = std::minmax({sides[0], sides[1], sides[2]});
        // A triangle that only touches the line, or lies along it, needs no cut.
        if (least >= 0 || most <= 0) {
            pieces.addtriangle(triangle.group, corners);
            return;
        }
        // Turns the corners round without reordering them, so the triangle keeps its winding.
        const auto from = [&](int first) {
            return trianglecorners{corners[first], corners[(first + 1) % 3],
                                   corners[(first + 2) % 3]};
        };
        // Both 1 and -1 occur from here on, so at most one corner is on the line.
        const int online = std::find(sides.begin(), sides.end(), 0) - sides.begin();
        if (online < 3) {
            cuttwo(triangle.group, from(online));
        } else if (sides[0] == sides[1]) {
            cutthree(triangle.group, from(0));
        } else {
            // Here corner 1 or corner 0 is the lone one. With sides 1, -1, 1 it is corner 1, and
            // from(2) gives 2, 0, 1, which puts it last.
            cutthree(triangle.group, from(sides[1] != sides[2] ? 2 : 1));
        }
    }

    // Corner a is on the line.
    void cuttwo(trianglegroup group, const trianglecorners& corners) {
        const auto& [a, b, c] = corners;
        const trianglecorner onbc = intersectdiagonal(b, c);
        // In each piece the cut point takes the place of the corner that was cut off, which keeps
        // the winding.
        pieces.addtriangle(group, {a, b, texturedlike(c, onbc)});
        pieces.addtriangle(group, {texturedlike(b, onbc), c, a});
    }

    // Corner c is alone on its side.
    void cutthree(trianglegroup group, const trianglecorners& corners) {
        const auto& [a, b, c] = corners;
        const trianglecorner onbc = intersectdiagonal(b, c);
        const trianglecorner onca = intersectdiagonal(c, a);
        // The first and third pieces make up the four-sided part with a and b; the second is the
        // tip at c.
        pieces.addtriangle(group, {a, b, texturedlike(c, onbc)});
        pieces.addtriangle(group, {texturedlike(b, onbc), c, texturedlike(a, onca)});
        pieces.addtriangle(group, {texturedlike(c, onca), a, texturedlike(b, onbc)});
    }

    // Textures can't be interpolated, so a cut point takes that of the corner it stands in for.
    static trianglecorner texturedlike(const trianglecorner& replaced, trianglecorner cutpoint) {
        cutpoint.textureid = replaced.textureid;
        cutpoint.scale = replaced.scale;
        return cutpoint;
    }

    // Where the line crosses an edge. The point lies on the ground, even if the edge does not.
    trianglecorner intersectdiagonal(const trianglecorner& from, const trianglecorner& to) {
        const point p = placeof(from);
        const point q = placeof(to);
        // The ends lie strictly on opposite sides, so the divisor is not 0 and the share is
        // between 0 and 1. On the main diagonal, (90, 30) to (40, 60) gives 60 / (30 + 50) = 0.75,
        // which is the point (52.5, 52.5).
        const float share = along == diagonal::main
                                ? (p.x - p.z) / ((q.z - p.z) - (q.x - p.x))
                                : (antidiagonalsum - p.x - p.z) / ((q.x - p.x) + (q.z - p.z));
        const auto mix = [share](float a, float b) { return a + (b - a) * share; };
        const std::optional<u8> vertex = pieces.findoraddvertex(
            map.standingat(origin.x + mix(p.x, q.x), origin.z + mix(p.z, q.z), 0),
            between(sinkweightof(from.vertex), sinkweightof(to.vertex), share));
        fits = fits && vertex.has_value();
        // Vertex 0 only fills the gap when there was no room. The texture id and scale stay at
        // their defaults until texturedlike sets them.
        return {.vertex = vertex.value_or(0),
                .colour = colourbetween(from.colour, to.colour, share),
                .u = mix(from.u, to.u),
                .v = mix(from.v, to.v)};
    }

    const complexground& source;
    const groundmap& map;
    const vector3 origin;
    const diagonal along;
};

} // namespace

splitground::splitground(memorymanager& pool, const groundscratch& pieces,
                         std::unique_ptr<complexground>& uncut)
    : complexground(pool, pieces, uncut->flags), source(std::move(uncut)) {
    // No scaled triangle was cut, so the records are the same.
    if (texturescales.count() == source->texturescales.count()) {
        texturescales = source->texturescales;
    }
    // The shadows that lie on the tile stay there.
    intensity = std::move(source->intensity);
    // The column goes with the intensity map, as it tells where in the shared strip this tile's
    // part begins.
    intensitycolumn = source->intensitycolumn;
}

bool needssplit(const complexground& tile) {
    // A tile that was split before is not split again, whichever diagonal it was cut along.
    return tile.drawablecount() > 0 && dynamic_cast<const splitground*>(&tile) == nullptr;
}

void splittile(std::unique_ptr<complexground>& tile, const groundmap& map, gridplace at,
               diagonal along) {
    const tilecutter cutter(*tile, map, at, along);
    if (cutter.fits) {
        // The new tile moves the old one out of the pointer only after its base has been built, so
        // if that throws, the old tile is still in place.
        tile = std::make_unique<splitground>(*map.pool, cutter.pieces, tile);
    }
}

} // namespace nuvo

/*
 * Collects a tile's vertices and triangles in parallel lists, which stay in step only if
 * hassinkweights and hascolours are set before the first add.
 */
#include "ground/groundscratch.h"

namespace nuvo {

void groundscratch::addvertex(const vector4& position, u16 sinkweight) {
    vertices.append(position);
    if (hassinkweights) {
        sinkweights.append(sinkweight);
    }
}

std::optional<u8> groundscratch::findoraddvertex(const vector4& position, u16 sinkweight) {
    for (int i = tilecorners; i < vertices.count(); ++i) {
        // Height is not compared, and a vertex that matches keeps its own y and sink weight.
        if (vertices[i].x == position.x && vertices[i].z == position.z) {
            return i;
        }
    }
    // With 256 vertices the last index is 255, the highest that a byte holds, and append would
    // fail its assertion.
    if (vertices.count() == maxtilevertices) {
        return std::nullopt;
    }
    addvertex(position, sinkweight);
    return vertices.count() - 1;
}

void groundscratch::addtriangle(trianglegroup group, const trianglecorners& corners) {
    const auto& [a, b, c] = corners;
    const grouplayout layout = layoutof(group);
    ++groupcounts[static_cast<int>(group)];
    triangles.append({a.vertex, b.vertex, c.vertex});
    if (layout.ids > 0) {
        texcoords.append({{a.u, b.u, c.u}, {a.v, b.v, c.v}});
    }
    for (int i = 0; i < 3; ++i) {
        if (hascolours) {
            colours.append(corners[i].colour);
        }
        // With ids of 1 only corner 0 passes this test; with 3 each corner does.
        if (i < layout.ids) {
            textureids.append(corners[i].textureid);
        }
        if (i < layout.scales) {
            texturescales.append(corners[i].scale);
        }
    }
}

} // namespace nuvo

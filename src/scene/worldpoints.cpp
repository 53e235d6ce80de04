/*
 * Copies points out of the caller's arrays, projects them through a camera and draws each as a
 * disc or a scaled sprite. Loading comes first, then projecting, as the draws read the stored
 * depths, rows and columns. The batch draw projects for itself, while drawing a single point
 * relies on an earlier projection.
 */
#include "scene/worldpoints.h"

#include "sprites/sprite_32.h"

namespace nuvo {

// The count must lie between 0 and capacity, for which the arrays are sized.
void worldpoints::load(const pointarrays& source) {
    loaded = source.count;
    std::copy_n(source.coordinates.begin(), 3 * loaded, coordinates.data());
    for (int point = 0; point < loaded; ++point) {
        looks[point] = {source.colours[point], source.sizes[point], source.textureids[point],
                        source.priorities.empty() ? u8{0} : source.priorities[point]};
    }
}

void worldpoints::project(const toolkit& kit, depthrange& depths) {
    kit.needcamera().transformfixedpoints(coordinates.span().first(3 * loaded), projected.data(),
                                          projection::intarget(kit), depths);
}

void worldpoints::drawworldpointsprite(toolkit& kit, int point) const {
    const int wholedepth = truncatetoint(depth(point));
    // A size of 4000 at depth 250.7 gives 1000 / 250, so 4 pixels. The divisor 1 avoids dividing
    // by a depth that truncates to 0.
    drawpointsprite(kit, point, (looks[point].size >> 2) / (wholedepth != 0 ? wholedepth : 1));
}

// The viewer supplies the camera, depth limits and clip, while kit receives the drawing.
void worldpoints::drawpointbatch(const toolkit& viewer, toolkit& kit) {
    depthrange unused;
    project(viewer, unused);
    for (int point = 0; point < loaded; ++point) {
        const auto wholedepth = static_cast<float>(truncatetoint(depth(point)));
        const int column = truncatetoint(projected[point].column);
        const int row = truncatetoint(projected[point].row);
        // Truncation can lift a depth to the near plane, but such a point was not projected.
        if (depth(point) >= viewer.near && wholedepth >= viewer.near && wholedepth <= viewer.far &&
            column >= viewer.clipleft && column <= viewer.clipright && row >= viewer.cliptop &&
            row <= viewer.clipbottom) {
            drawworldpointsprite(kit, point);
        }
    }
}

// The size is in pixels: a disc's diameter, or half a sprite's side.
void worldpoints::drawpointsprite(toolkit& kit, int point, int size) const {
    if (size == 0) {
        return;
    }
    const look& style = looks[point];
    const int column = truncatetoint(projected[point].column);
    const int row = truncatetoint(projected[point].row);
    // A size of 5 gives a disc of radius 2, or a sprite of side 10 that starts 4 pixels left of
    // and above the centre.
    const int half = size >> 1;
    if (style.textureid == notexture) {
        kit.fillcircle(column, row, half, style.colour, blendmode::alpha);
    } else if (const textureentry* texture = kit.gettexture(style.textureid)) {
        asm_sprite_32(kit, texture->texels)
            .drawscaled(wrapsubtract(column, 2 * half), wrapsubtract(row, 2 * half), 2 * size,
                        2 * size,
                        {static_cast<int>(preblendmode::tint), style.colour,
                         static_cast<int>(blendmode::alpha)});
    }
}

} // namespace nuvo

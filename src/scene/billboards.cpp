/*
 * Finds where each billboard of a model stands on the screen, from the centre of its face, and
 * later draws it there as a scaled sprite. The two halves meet only in the billboard's own screen
 * fields: placebillboards writes them and drawfacebillboard reads them, so placement has to come
 * first for each view.
 */
#include "scene/billboards.h"

#include "scene/renderer.h"
#include "sprites/sprite_32.h"

namespace nuvo {
namespace {

constexpr int offscreen = -100000; // the column of a billboard that is too near

vector3 centreof(const model& mesh, int face) {
    const auto [a, b, c] = mesh.pointsat(mesh.corners(face));
    return (a + b + c) * onethird;
}

void place(billboard& board, const billboardparams& params, vector3 centre, const projection& view,
           int divisor) {
    // The negated test also takes a NaN depth as too near. Only the column is written here, so the
    // other three screen fields keep their old values.
    if (!(centre.z > view.near)) {
        board.screenx = offscreen;
        return;
    }
    const float reciprocal = 1 / centre.z;
    const auto divide = [&](float value) {
        return divisor == perspective ? value * reciprocal : value / static_cast<float>(divisor);
    };
    board.screenx = truncatetoint(divide((centre.x + params.offsetx) * view.scalex) + view.centrex);
    board.screeny = truncatetoint(divide((centre.y + params.offsety) * view.scaley) + view.centrey);
    // These are half sizes, which the draw subtracts from the centre and then doubles. A width of
    // 10 with params.scalex 1, view.scalex 512 and a depth of 1024 gives 5, and so a sprite 10
    // wide.
    board.screenwidth = truncatetoint(divide(board.width * params.scalex * view.scalex));
    board.screenheight = truncatetoint(divide(board.height * params.scaley * view.scaley));
}

} // namespace

void placebillboards(model& mesh, const matrix& modelview, const projection& view, int divisor) {
    for (int index = 0; index < mesh.billboards.count(); ++index) {
        billboard& board = mesh.billboards[index];
        const vector3 centre = modelview.transform(centreof(mesh, board.face));
        place(board, mesh.billboardparams[index], centre, view, divisor);
    }
}

void drawfacebillboard(const model& mesh, int index) {
    const textureentry* texture = mesh.toolkit->gettexture(mesh.billboards[index].textureid);
    if (texture == nullptr) {
        return;
    }
    // Only now, as the lookup may have moved the model's arrays.
    const billboard& board = mesh.billboards[index];
    sprite_32(*mesh.toolkit, texture->texels)
        .drawscaled(wrapsubtract(board.screenx, board.screenwidth),
                    wrapsubtract(board.screeny, board.screenheight),
                    wrapmultiply(2, board.screenwidth), wrapmultiply(2, board.screenheight),
                    {board.preblendmode, mesh.billboardparams[index].colour, board.blendmode});
}

} // namespace nuvo

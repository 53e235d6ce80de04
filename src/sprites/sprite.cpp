#include "sprites/sprite.h"

namespace nuvo {

sprite::sprite(nuvo::toolkit& toolkit, int width, int height)
    : toolkit(toolkit), width(width), height(height) {
    checkrange("width", width, 0);
    checkrange("height", height, 0);
}

void sprite::drawscaled(int, int, int, int, const spritepaint&) const {}

} // namespace nuvo

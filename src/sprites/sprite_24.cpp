/*
 * Turns the colours that its base class copies into keyed pixels, in place, and lets a toolkit
 * draw into such a sprite.
 */
#include "sprites/sprite_24.h"

#include "util/lanes.h"

namespace nuvo {

sprite_24::sprite_24(nuvo::toolkit& toolkit, memorymanager& pool, const sourcerows<pixel>& source)
    : directsprite(toolkit, pool, source) {
    changerow(pixels.data(), pixels.count(), [](pixels4 argb) {
        // All ones only where no alpha bit is missing: 0xFE123456 ends as 0, the key, and
        // 0xFF000000 as 1.
        const pixels4 opaque = iszero(without(pixels4::all(alphamask), argb));
        const pixels4 rgb = argb & pixels4::all(rgbmask);
        return opaque & select(iszero(rgb), pixels4::all(1), rgb);
    });
}

void toolkit::targetsprite24(sprite_24& target) {
    selectsprite(target.pixels, target.width, target.height);
}

} // namespace nuvo

#pragma once

#include "sprites/directsprite.h"

namespace nuvo {

// The peer of Java class q: pixels 0x00RRGGBB, of which 0 is transparent.
class sprite_24 : public directsprite {
public:
    using directsprite::directsprite;
    // From 0xAARRGGBB. Only opaque pixels are kept, black as 1 so that it is not taken for the key.
    sprite_24(nuvo::toolkit& toolkit, memorymanager& pool, const sourcerows<pixel>& source);

private:
    const spriteform& form() const override;
};

// The same pixels, drawn by the bytewise rules.
class asm_sprite_24 final : public sprite_24 {
public:
    using sprite_24::sprite_24;

private:
    const spriteform& form() const override;
};

} // namespace nuvo

#pragma once

#include "sprites/directsprite.h"

namespace nuvo {

// The peer of Java class na: pixels 0xAARRGGBB, each with its own alpha.
class sprite_32 : public directsprite {
public:
    using directsprite::directsprite;
    // A view of a cached texture's texels, for one draw. It allocates nothing and owns nothing.
    sprite_32(nuvo::toolkit& toolkit, const pixel* texels)
        : directsprite(toolkit, texturesize, texturesize), externalpixels(texels),
          externalpitch(texturepitch) {}

    // Where in a pixel of the target an alpha comes from, by Java's numbers.
    enum class channel { red = 0, green = 1, blue = 2, nonzero = 3 };

    // Replaces every alpha by a channel of the target, the sprite lying at (x, y). An unknown
    // channel changes nothing.
    void alphafromframe(int x, int y, channel from);

private:
    const spriteform& form() const override;
    spriteimage image() const override;

    const pixel* externalpixels = nullptr; // of a view
    int externalpitch = width;
};

// The same pixels, drawn by the bytewise rules.
class asm_sprite_32 final : public sprite_32 {
public:
    using sprite_32::sprite_32;

private:
    const spriteform& form() const override;
};

} // namespace nuvo

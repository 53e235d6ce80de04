#pragma once

#include "sprites/sourcerows.h"
#include "sprites/sprite.h"

namespace nuvo {

// The peer of Java class va: one palette index per pixel, of which 0 is transparent.
class sprite_8 : public sprite {
public:
    // Copies colours and indices that are not in pool memory.
    sprite_8(nuvo::toolkit& toolkit, memorymanager& pool, std::span<const pixel> colours,
             const sourcerows<u8>& source);

private:
    const spriteform& form() const override;
    spriteimage image() const override;

    allocatedmemory<u8> indices;    // rows of width bytes, without gaps
    allocatedmemory<pixel> palette; // filled up with 0 until every index has an entry
};

// The same pixels, drawn by the bytewise rules.
class asm_sprite_8 final : public sprite_8 {
public:
    using sprite_8::sprite_8;

private:
    const spriteform& form() const override;
};

} // namespace nuvo

#include "sprites/sprite_24.h"
#include "sprites/sprite_32.h"
#include "sprites/sprite_8.h"

namespace nuvo {

struct spriteform {};
constexpr spriteform none;

const spriteform& sprite_24::form() const {
    return none;
}

const spriteform& sprite_32::form() const {
    return none;
}

const spriteform& sprite_8::form() const {
    return none;
}

const spriteform& asm_sprite_24::form() const {
    return none;
}

const spriteform& asm_sprite_32::form() const {
    return none;
}

const spriteform& asm_sprite_8::form() const {
    return none;
}

} // namespace nuvo

#pragma once

#include "sprites/blit.h"
#include "sprites/paint.h"
#include "sprites/stretch.h"
#include "sprites/transform.h"

#include <optional>

namespace nuvo {

struct spanclip;
struct spriteform;

// An image that draws itself into its toolkit's target, inside the clip.
//
// The stored pixels lie in a larger frame, the full size, whose margins are the pads. Every draw
// places that frame. The draws are written once, here; a class of sprite supplies its pixels and
// its form, which says where its draws differ from those of the others (forms.cpp).
class sprite {
public:
    sprite(const sprite&) = delete;
    sprite& operator=(const sprite&) = delete;
    virtual ~sprite() = default;

    nuvo::toolkit& toolkit;
    const int width, height;
    int padleft = 0, padtop = 0, padright = 0, padbottom = 0; // any values, negative ones too

    i64 fullwidth() const { return i64{padleft} + width + padright; }
    i64 fullheight() const { return i64{padtop} + height + padbottom; }

    // With the frame's top-left corner at (x, y).
    void draw(i64 x, i64 y, const spritepaint& paint) const;
    // The same without modes, and only inside the span clip placed at (clipx, clipy).
    void drawclipped(int x, int y, const spanclip& shape, int clipx, int clipy) const;
    // Repeats the frame over a rectangle. Tiles that overlap absurdly deep draw nothing.
    void drawtiled(int x, int y, int w, int h, const spritepaint& paint) const;
    // Stretches the frame over a rectangle.
    void drawscaled(int x, int y, int w, int h, const spritepaint& paint) const;
    // Maps the frame onto a parallelogram. Unknown modes draw nothing.
    void drawtransformed(const parallelogram& corners, const spritepaint& paint) const;
    void drawtransformedclipped(const parallelogram& corners, const spanclip& shape, int clipx,
                                int clipy) const;

protected:
    // Refuses a negative size.
    sprite(nuvo::toolkit& toolkit, int width, int height);

private:
    virtual const spriteform& form() const = 0;
    // Good until the next allocation or call into Java.
    virtual spriteimage image() const = 0;

    void refuseifbusy() const;
    spriteaxis across() const { return {width, padleft, fullwidth()}; }
    spriteaxis down() const { return {height, padtop, fullheight()}; }
    // The stored pixels of a frame at (x, y).
    rectangle placedat(i64 x, i64 y) const;
    // Both give nothing if there is nothing to draw. The area is part of the clip.
    std::optional<blit> blitinto(const rectangle& area) const;
    std::optional<spritetransform> setuptransform(const parallelogram& corners) const;
};

} // namespace nuvo

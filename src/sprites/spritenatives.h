// The bodies of the natives that Java's three sprite classes have in common. The type is the
// class's peer: sprite_24, sprite_32 or sprite_8.
#pragma once

#include "native/arrays.h"
#include "native/peers.h"
#include "sprites/sourcerows.h"
#include "sprites/spanclip.h"
#include "sprites/sprite.h"

namespace nuvo {

// The rows of a pinned array, which may be null if they are empty.
template <class guard>
auto rowsof(const guard& array, int offset, int scan, int width, int height) {
    const sourcerows<typename guard::value_type> rows{array, offset, scan, width, height};
    // Only null is judged here. The offset and scan are not compared with the array's length, so
    // the rows need checked() before they are read.
    if (array.isnull() && !rows.empty()) {
        throw NullPointerException();
    }
    // The rows are a view of the array and own nothing, so they must not outlive the guard.
    return rows;
}

// Holds just the two handles of one native call. The peer is looked up again in each method, and
// the draws, sizes and pads go through with(), which hands the peer on as a plain sprite where the
// base class is enough.
template <class type>
struct spritenatives {
    JNIEnv* env;
    jobject self;

    // Binds a new sprite of the given form. A native's frame must be open.
    template <class form, class... arguments>
    void bindnew(arguments&&... given) const {
        // The sprite is built before bindpeer is entered, so a constructor that throws leaves
        // nothing bound. The form may be a subclass, such as asm_sprite_24 for sprite_24; its
        // virtual form() then chooses the loops.
        bindpeer<type>(env, self, std::make_unique<form>(std::forward<arguments>(given)...));
    }

    // Runs action(sprite) in a native's frame.
    template <class function>
    auto with(function&& action) const {
        // The lookup is inside the lambda so that whatever it throws is raised within the frame,
        // like an exception from the action.
        return nativeframe(env, [&] { return action(peer<type>(env, self)); });
    }

    void destroy() const {
        nativeframe(env, [&] { destroypeer<type>(env, self); });
    }

    jint width() const {
        return with([](const sprite& it) { return it.width; });
    }
    jint height() const {
        return with([](const sprite& it) { return it.height; });
    }
    jint fullwidth() const {
        // The sum is 64 bits wide and is cut to 32 here: a left pad of 2147483647 and a width of 1
        // give -2147483648.
        return with([](const sprite& it) { return static_cast<jint>(it.fullwidth()); });
    }
    jint fullheight() const {
        return with([](const sprite& it) { return static_cast<jint>(it.fullheight()); });
    }

    // Takes any values. If they bring a full size to 0 or less, drawtiled and drawscaled draw
    // nothing.
    void setpads(int left, int top, int right, int bottom) const {
        with([&](sprite& it) {
            it.padleft = left;
            it.padtop = top;
            it.padright = right;
            it.padbottom = bottom;
        });
    }
    void getpads(jintArray jout) const {
        with([&](const sprite& it) {
            // The length is tested before the array is pinned, as the four stores below go by bare
            // index.
            const criticalarray<jint> out(javaarray(env, jout).atleast(4, "out"));
            out[0] = it.padleft;
            out[1] = it.padtop;
            out[2] = it.padright;
            out[3] = it.padbottom;
        });
    }

    void draw(int x, int y, const spritepaint& paint) const {
        with([&](const sprite& it) { it.draw(x, y, paint); });
    }
    void drawclipped(int x, int y, jobject shape, int clipx, int clipy) const {
        with([&](const sprite& it) {
            // The shape is looked up before drawclipped starts, so an exception from the lookup
            // comes ahead of the busy test and leaves the target untouched.
            it.drawclipped(x, y, peer<spanclip>(env, shape), clipx, clipy);
        });
    }
    void drawtiled(int x, int y, int w, int h, const spritepaint& paint) const {
        with([&](const sprite& it) { it.drawtiled(x, y, w, h, paint); });
    }
    void drawscaled(int x, int y, int w, int h, const spritepaint& paint) const {
        with([&](const sprite& it) { it.drawscaled(x, y, w, h, paint); });
    }
    void drawtransformed(const parallelogram& corners, const spritepaint& paint) const {
        with([&](const sprite& it) { it.drawtransformed(corners, paint); });
    }
    void drawtransformedclipped(const parallelogram& corners, jobject shape, int clipx,
                                int clipy) const {
        with([&](const sprite& it) {
            it.drawtransformedclipped(corners, peer<spanclip>(env, shape), clipx, clipy);
        });
    }

    // ---- Not for sprite_8

    void writepixels(int x, int y, int w, int h, jintArray jsource, int offset, int scan) const {
        // The action takes the peer's own type, as sprite has no such method. Members of a class
        // template are compiled only where they are used, so the struct still serves sprite_8.
        with([&](type& it) {
            const criticalarray<const pixel> source(env, jsource);
            // rowsof runs first: a null array with w = 2 and h = 2 throws before any pixel is
            // written, while with w = 0 it passes on empty rows.
            it.writepixels(x, y, rowsof(source, offset, scan, w, h));
        });
    }
    void grabframe(int x, int y, int w, int h, int sourcex, int sourcey) const {
        with([&](type& it) { it.grabframe(x, y, w, h, sourcex, sourcey); });
    }
};

} // namespace nuvo

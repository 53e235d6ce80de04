// Java class c: the toolkit.
#include "jni/c.h"

#include "native/arrays.h"
#include "native/peers.h"
#include "sprites/spanclip.h"
#include "sprites/sprite_24.h"
#include "sprites/sprite_32.h"
#include "toolkit/canvas.h"
#include "toolkit/counters.h"
#include "toolkit/toolkit.h"

using namespace nuvo;

// ---- Life and counters

JNIEXPORT void JNICALL Java_c_OA(JNIEnv* env, jobject self, jobject texturelock, jint, jint) {
    nativeframe(env, [&] {
        // Only whether a texture lock was given matters; the object itself isn't handed on, and
        // the last two arguments are ignored.
        bindpeer(env, self, std::make_unique<toolkit>(env, self, texturelock != nullptr));
    });
}

JNIEXPORT void JNICALL Java_c_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<toolkit>(env, self, /*shared=*/true); });
}

JNIEXPORT void JNICALL Java_c_ta(JNIEnv* env, jobject self, jobject pool) {
    nativeframe(env, [&] {
        // The pool must already be owned by a shared pointer. shared_from_this joins that count,
        // where a pointer made from the address would start a second one and free the pool twice.
        peer<toolkit>(env, self).memorypool = peer<memorypool>(env, pool).shared_from_this();
    });
}

JNIEXPORT void JNICALL Java_c_ja(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { peer<toolkit>(env, self).busy = true; });
}

// Accepts its arguments and does nothing, so a call from Java has no effect.
JNIEXPORT void JNICALL Java_c_T(JNIEnv*, jobject, jint, jint, jint, jint, jint) {}

// Reads and clears the count in one step, so a triangle is reported to Java once. A count above
// 2147483647 arrives as a negative int.
JNIEXPORT jint JNICALL Java_c_Z(JNIEnv* env, jobject) {
    return nativeframe(env, [] { return static_cast<jint>(std::exchange(trianglecount, 0)); });
}

JNIEXPORT jint JNICALL Java_c_U(JNIEnv* env, jobject) {
    return nativeframe(env, [] { return static_cast<jint>(std::exchange(modelcount, 0)); });
}

// Unlike the two counters above, this reading leaves the value as it is, and it doesn't depend on
// the toolkit it is called on.
JNIEXPORT jint JNICALL Java_c_xa(JNIEnv* env, jobject) {
    return nativeframe(env, [] { return static_cast<jint>(allocatedbytes); });
}

// ---- Target and clip

JNIEXPORT void JNICALL Java_c_ga(JNIEnv* env, jobject self, jobject target) {
    nativeframe(env, [&] {
        // Null is allowed and leaves the toolkit without a canvas. Otherwise the toolkit gets a
        // plain pointer that doesn't own the canvas, which is why canvas calls
        // toolkit::releasetarget before its pixels go.
        peer<toolkit>(env, self).targetcanvas(target != nullptr ? &peer<canvas>(env, target)
                                                                : nullptr);
    });
}

JNIEXPORT void JNICALL Java_c_o(JNIEnv* env, jobject self, jobject target) {
    nativeframe(env,
                [&] { peer<toolkit>(env, self).targetsprite24(peer<sprite_24>(env, target)); });
}

JNIEXPORT void JNICALL Java_c_O(JNIEnv* env, jobject self, jobject target) {
    nativeframe(env,
                [&] { peer<toolkit>(env, self).targetsprite32(peer<sprite_32>(env, target)); });
}

JNIEXPORT void JNICALL Java_c_H(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { peer<toolkit>(env, self).resetclip(); });
}

// The right and bottom edges are the first column and row outside, so 0, 0, 10, 10 covers 100
// pixels.
JNIEXPORT void JNICALL Java_c_w(JNIEnv* env, jobject self, jint left, jint top, jint right,
                                jint bottom) {
    nativeframe(env, [&] { peer<toolkit>(env, self).setclip({left, top, right, bottom}); });
}

JNIEXPORT void JNICALL Java_c_IA(JNIEnv* env, jobject self, jint left, jint top, jint right,
                                 jint bottom) {
    nativeframe(env, [&] { peer<toolkit>(env, self).narrowclip({left, top, right, bottom}); });
}

JNIEXPORT void JNICALL Java_c_p(JNIEnv* env, jobject self, jintArray jout) {
    nativeframe(env, [&] {
        const rectangle clip = peer<toolkit>(env, self).clip();
        // The clip is copied out first, because JNI forbids other JNI calls while a critical array
        // is held and looking up the peer needs them. The array must have room for four ints
        // before anything is written.
        const criticalarray<jint> out(javaarray(env, jout).atleast(4, "out"));
        out[0] = clip.left;
        out[1] = clip.top;
        out[2] = clip.right;
        out[3] = clip.bottom;
    });
}

// Returns a new array with the rows packed one after another, so pixel (i, j) of the area is at j
// * w + i. An area that isn't wholly inside the target is refused, not cut. With a width or height
// of 0 the array is empty and nothing is read. The size is computed in 64 bits and saturated, so
// 65536 by 65536 asks for the largest int, not for 0.
JNIEXPORT jintArray JNICALL Java_c_N(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h) {
    return nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        const rectangle area =
            w > 0 && h > 0 ? checkinside(x, y, w, h, kit.width, kit.height) : rectangle();
        // The JVM itself refuses a size that is negative or too large.
        jintArray copy = newintarray(env, saturatetoint(i64{w} * h));
        kit.readpixels(area, criticalarray<pixel>(env, copy).data(), w);
        return copy;
    });
}

JNIEXPORT void JNICALL Java_c_SA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jintArray jsource, jint offset, jint scan) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        // An empty area returns before the source is looked at, so a null array is accepted in
        // that case.
        if (w > 0 && h > 0) {
            const javaarray source(env, jsource);
            // This has to come before the offset is added to the pointer below. Row j of the
            // source starts at offset + j * scan: with offset 10 and scan 100, row 2 starts at
            // 210.
            checkrows("source", source.nonnull().length, offset, scan, w, h);
            const rectangle area = checkinside(x, y, w, h, kit.width, kit.height);
            kit.writepixels(area, criticalarray<const pixel>(source).data() + offset, scan);
        }
    });
}

// ---- 2-D drawing

JNIEXPORT void JNICALL Java_c_M(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                jint colour, jint mode) {
    // Java's number becomes the blendmode of the same value, so the enumerators' values are part
    // of the interface with Java and can't be renumbered on this side alone. The other natives
    // that take a mode do the same.
    nativeframe(env,
                [&] { peer<toolkit>(env, self).fillrect(x, y, w, h, colour, blendmode{mode}); });
}

JNIEXPORT void JNICALL Java_c_l(JNIEnv* env, jobject self, jint colour) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        // Covers the whole target by way of fillrect, so what holds for that method's rectangles
        // holds here too. The store mode is fixed, as Java passes none.
        kit.fillrect(0, 0, kit.width, kit.height, colour, blendmode::store);
    });
}

JNIEXPORT void JNICALL Java_c_d(JNIEnv* env, jobject self, jint x, jint y, jint length, jint colour,
                                jint mode) {
    nativeframe(env,
                [&] { peer<toolkit>(env, self).hline(x, y, length, colour, blendmode{mode}); });
}

JNIEXPORT void JNICALL Java_c_BA(JNIEnv* env, jobject self, jint x, jint y, jint length,
                                 jint colour, jint mode) {
    nativeframe(env,
                [&] { peer<toolkit>(env, self).vline(x, y, length, colour, blendmode{mode}); });
}

JNIEXPORT void JNICALL Java_c_LA(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1,
                                 jint colour, jint mode) {
    nativeframe(env, [&] {
        peer<toolkit>(env, self).drawline({x0, y0, x1, y1}, colour, blendmode{mode});
    });
}

JNIEXPORT void JNICALL Java_c_da(JNIEnv* env, jobject self, jint x0, jint y0, jint x1, jint y1,
                                 jint colour, jint mode, jobject clip, jint clipx, jint clipy) {
    // The line's ends and the clip's position are separate target coordinates, so moving one
    // doesn't move the other. The placed clip is a temporary that lasts until the draw returns.
    nativeframe(env, [&] {
        peer<toolkit>(env, self).drawlinespanclipped(
            {x0, y0, x1, y1}, colour, blendmode{mode},
            peer<spanclip>(env, clip).placedat(clipx, clipy));
    });
}

JNIEXPORT void JNICALL Java_c_S(JNIEnv* env, jobject self, jint x, jint y, jint radius, jint colour,
                                jint mode) {
    nativeframe(
        env, [&] { peer<toolkit>(env, self).fillcircle(x, y, radius, colour, blendmode{mode}); });
}

JNIEXPORT void JNICALL Java_c_GA(JNIEnv* env, jobject self, jint colour, jobject clip, jint x,
                                 jint y) {
    nativeframe(env, [&] {
        // The placed spans are themselves the shape to fill; no other geometry is passed.
        peer<toolkit>(env, self).fillspanclip(colour, peer<spanclip>(env, clip).placedat(x, y));
    });
}

JNIEXPORT void JNICALL Java_c_ua(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jint colour0, jint colour1, jbyteArray jmask, jint maskwidth,
                                 jint mode) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        if (w > 0 && h > 0) {
            // The mask is a single row: maskwidth bytes are enough, whatever the height h is. It
            // stays held until the draw returns, since the drawing reads it directly.
            const criticalarray<const u8> mask(javaarray(env, jmask).atleast(maskwidth, "mask"));
            // The length check alone says nothing useful about a width of 0 or less, so the width
            // must also be at least 1.
            checkrange("maskWidth", maskwidth, 1);
            kit.drawscaledmask({x, y, w, h, static_cast<pixel>(colour0),
                                static_cast<pixel>(colour1), mask, maskwidth},
                               blendmode{mode});
        }
    });
}

// ---- Camera and projection

JNIEXPORT void JNICALL Java_c_va(JNIEnv* env, jobject self, jobject camera) {
    // Stores the address of the matrix and not a copy. Later changes to that matrix therefore
    // reach the toolkit without another call, and the matrix must stay alive for as long as it is
    // the camera.
    nativeframe(env, [&] { peer<toolkit>(env, self).camera = &peer<matrix>(env, camera); });
}

JNIEXPORT void JNICALL Java_c_h(JNIEnv* env, jobject self, jint near, jint far) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, self);
        // Floats hold whole numbers exactly up to 16777216. Beyond that the getters below may
        // return a neighbour: 16777217 comes back as 16777216.
        kit.near = static_cast<float>(near);
        kit.far = static_cast<float>(far);
    });
}

JNIEXPORT jint JNICALL Java_c_na(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return truncatetoint(peer<toolkit>(env, self).near); });
}

JNIEXPORT jint JNICALL Java_c_sa(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return truncatetoint(peer<toolkit>(env, self).far); });
}

// The first float is ignored; the second is what Java_c_s and Java_c_I return.
JNIEXPORT void JNICALL Java_c_PA(JNIEnv* env, jobject self, jfloat, jfloat value) {
    nativeframe(env, [&] { peer<toolkit>(env, self).depthparam2 = value; });
}

JNIEXPORT jfloat JNICALL Java_c_s(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return peer<toolkit>(env, self).depthparam2; });
}

JNIEXPORT jfloat JNICALL Java_c_I(JNIEnv* env, jobject self) {
    // Java_c_s opens its own nativeframe, so none is needed here.
    return Java_c_s(env, self);
}

JNIEXPORT void JNICALL Java_c_b(JNIEnv* env, jobject self, jint centrex, jint centrey, jint scalex,
                                jint scaley) {
    nativeframe(env, [&] {
        peer<toolkit>(env, self).setprojection(
            static_cast<float>(centrex), static_cast<float>(centrey), static_cast<float>(scalex),
            static_cast<float>(scaley));
    });
}

JNIEXPORT jintArray JNICALL Java_c_t(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        // The order is the one in which Java_c_b takes them, so the result can be passed back to
        // restore the projection. Fractions are cut towards zero, though values set by Java_c_b
        // have none.
        return newintarray(env, std::array{truncatetoint(kit.centrex), truncatetoint(kit.centrey),
                                           truncatetoint(kit.scalex), truncatetoint(kit.scaley)});
    });
}

JNIEXPORT jboolean JNICALL Java_c_a(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    return nativeframe(env, [&] {
        // Only the success of the projection counts and the point is dropped. This is the same
        // test that decides between a position and -1, -1 in Java_c_XA.
        return peer<toolkit>(env, self).projectpoint(vector3::of(x, y, z)).has_value();
    });
}

// Written out when a projection gives no point, so that Java finds -1 in the array and not what an
// earlier call left there.
constexpr screenpoint notvisible{-1, -1, -1};

JNIEXPORT void JNICALL Java_c_XA(JNIEnv* env, jobject self, jint x, jint y, jint z,
                                 jintArray jout) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        // Two ints are enough because the depth isn't written; Java_c_DA asks for three.
        const criticalarray<jint> out(javaarray(env, jout).atleast(2, "out"));
        const screenpoint point = kit.projectpoint(vector3::of(x, y, z)).value_or(notvisible);
        out[0] = point.x;
        out[1] = point.y;
    });
}

JNIEXPORT void JNICALL Java_c_DA(JNIEnv* env, jobject self, jint x, jint y, jint z, jint divisor,
                                 jintArray jout) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, self);
        const criticalarray<jint> out(javaarray(env, jout).atleast(3, "out"));
        const screenpoint point =
            kit.projectpointdivided(vector3::of(x, y, z), divisor).value_or(notvisible);
        out[0] = point.x;
        out[1] = point.y;
        out[2] = point.depth;
    });
}

JNIEXPORT jboolean JNICALL Java_c_TA(JNIEnv* env, jobject self, jint x0, jint y0, jint z0, jint x1,
                                     jint y1, jint z1) {
    return nativeframe(env, [&] {
        return peer<toolkit>(env, self).segmentvisible(vector3::of(x0, y0, z0),
                                                       vector3::of(x1, y1, z1));
    });
}

// ---- Light, shadow and fog

JNIEXPORT void JNICALL Java_c_la(JNIEnv* env, jobject self, jint colour, jfloat factor,
                                 jfloat backfactor, jfloat x, jfloat y, jfloat z) {
    nativeframe(env, [&] {
        // The direction may have any length, as setlight scales it: (0, 10, 0) and (0, 1, 0) give
        // the same light. A zero direction stays zero.
        peer<toolkit>(env, self).setlight(colour, factor, backfactor, {x, y, z});
    });
}

JNIEXPORT void JNICALL Java_c_MA(JNIEnv* env, jobject self, jfloat ambient) {
    nativeframe(env, [&] { peer<toolkit>(env, self).ambient = ambient; });
}

JNIEXPORT void JNICALL Java_c_F(JNIEnv* env, jobject self, jint count, jintArray jlights,
                                jfloatArray jfactors) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, self);
        // Caps the count from above only: 6 becomes 4, while -1 stays -1 and means no lights, just
        // as 0 does.
        const int used = std::min(count, maxpointlights);
        const javaarray lights(env, jlights);
        const javaarray factors(env, jfactors);
        // Four lights need 20 ints and 4 floats. The check uses the capped count, so longer arrays
        // are accepted and their surplus is ignored. With no lights in use, the lengths aren't
        // checked.
        if (used > 0) {
            lights.atleast(used * lighting::intsperpointlight, "lights");
            factors.atleast(used, "factors");
        }
        // Both arrays are held just for this call, which is enough because setpointlights copies
        // what it needs.
        kit.setpointlights(used, criticalarray<const jint>(lights),
                           criticalarray<const jfloat>(factors));
    });
}

JNIEXPORT void JNICALL Java_c_K(JNIEnv* env, jobject self, jint cellsize) {
    // The size is kept as its base-2 logarithm, so 128 is stored as 7.
    nativeframe(env, [&] { peer<toolkit>(env, self).detailshift = log2ofsize(cellsize); });
}

JNIEXPORT void JNICALL Java_c_ha(JNIEnv* env, jobject self, jint colour, jint sign, jint) {
    // Zero counts as on; a negative sign sets the fog's depth to 0. The colour is stored either
    // way, but while height fog is on it lasts only until endheightfog puts the saved one back.
    nativeframe(env, [&] { peer<toolkit>(env, self).setdepthfog(colour, sign >= 0); });
}

JNIEXPORT void JNICALL Java_c_q(JNIEnv* env, jobject self, jint offset, jint colour, jint, jint) {
    // This saves the current fog colour, so begin and end must come in pairs: a second begin would
    // save the first height fog's colour in place of the depth fog's. The last two arguments are
    // ignored.
    nativeframe(env, [&] { peer<toolkit>(env, self).beginheightfog(offset, colour); });
}

JNIEXPORT void JNICALL Java_c_KA(JNIEnv* env, jobject self, jint offset, jint colour, jint, jint) {
    // Leaves the saved colour alone, so endheightfog still returns to the one from before
    // beginheightfog.
    nativeframe(env, [&] { peer<toolkit>(env, self).changeheightfog(offset, colour); });
}

JNIEXPORT void JNICALL Java_c_r(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { peer<toolkit>(env, self).endheightfog(); });
}

// ---- Textures

namespace {

// Shared by both natives below so that they read the same arguments in the same way. The casts
// keep the low 8 bits: brighten 256 becomes 0, and a scroll of 200 becomes -56. The initializers
// must follow the order in which texturerecord declares its members.
texturerecord makerecord(jint colourblend, jint brighten, jboolean opaque, jboolean texelalpha,
                         jboolean hidden, jint scrollu, jint scrollv, jint kind, jint flatcolour,
                         jint rastermode, jboolean wrapu, jboolean wrapv) {
    return {.colourblend = static_cast<u8>(colourblend),
            .brighten = static_cast<u8>(brighten),
            .opaque = opaque == JNI_TRUE,
            .texelalpha = texelalpha == JNI_TRUE,
            .hidden = hidden == JNI_TRUE,
            .scrollu = static_cast<i8>(scrollu),
            .scrollv = static_cast<i8>(scrollv),
            .kind = static_cast<u8>(kind),
            .flatcolour = flatcolour,
            .rastermode = rastermode,
            .wrapu = wrapu == JNI_TRUE,
            .wrapv = wrapv == JNI_TRUE};
}

} // namespace

JNIEXPORT void JNICALL Java_c_R(JNIEnv* env, jobject self, jshort id, jint colourblend,
                                jint brighten, jboolean opaque, jboolean texelalpha,
                                jboolean hidden, jint scrollu, jint scrollv, jint kind,
                                jint flatcolour, jint rastermode, jboolean wrapu, jboolean wrapv) {
    nativeframe(env, [&] {
        // Without a texture cache the definition is silently dropped, and Java isn't told.
        if (const auto& cache = peer<toolkit>(env, self).texturecache) {
            cache->definerecord(id, makerecord(colourblend, brighten, opaque, texelalpha, hidden,
                                               scrollu, scrollv, kind, flatcolour, rastermode,
                                               wrapu, wrapv));
        }
    });
}

JNIEXPORT void JNICALL Java_c_A(JNIEnv* env, jobject self, jshort id, jint colourblend,
                                jint brighten, jboolean opaque, jboolean texelalpha,
                                jboolean hidden, jint scrollu, jint scrollv, jint kind,
                                jint flatcolour, jint rastermode, jboolean wrapu, jboolean wrapv,
                                jintArray jtexels) {
    nativeframe(env, [&] {
        if (const auto& cache = peer<toolkit>(env, self).texturecache) {
            // Taken from the span type, so the length demanded from Java follows if that type's
            // size changes.
            constexpr std::size_t count = texturecache::sourcetexels::extent;
            // A shorter array is refused; of a longer one, the first count texels are used. The
            // check sits inside the test for a cache, so without one even a null array passes
            // unnoticed.
            const criticalarray<const pixel> texels(
                javaarray(env, jtexels).atleast(count, "texels"));
            cache->definetexture(id,
                                 makerecord(colourblend, brighten, opaque, texelalpha, hidden,
                                            scrollu, scrollv, kind, flatcolour, rastermode, wrapu,
                                            wrapv),
                                 texels.first<count>());
        }
    });
}

JNIEXPORT void JNICALL Java_c_ba(JNIEnv* env, jobject self, jint time) {
    nativeframe(env, [&] {
        // With no cache there is nothing to animate, and the time isn't kept for a cache that
        // comes later.
        if (const auto& cache = peer<toolkit>(env, self).texturecache) {
            cache->animate(time);
        }
    });
}

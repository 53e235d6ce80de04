// Java class va: sprites with a palette.
#include "jni/va.h"

#include "sprites/sprite_8.h"
#include "sprites/spritenatives.h"

using namespace nuvo;
using natives = spritenatives<sprite_8>;

// ---- Life

JNIEXPORT void JNICALL Java_va_sa(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                  jintArray jpalette, jbyteArray jindices, jint offset, jint scan,
                                  jint width, jint height) {
    // This is the one way to make a sprite of this class: there is no blank one to fill later, and
    // no native here writes pixels afterwards.
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        const arrayelements<const pixel> palette(env, jpalette);
        // Java bytes are signed, but an index runs from 0 to 255. Read as u8, a Java byte of -1 is
        // index 255 instead of a negative one.
        const arrayelements<const u8> indices(env, jindices);
        // offset and scan apply to the indices alone, while the palette goes in whole. Both arrays
        // stay open until bindnew returns.
        natives{env, self}.bindnew<asm_sprite_8>(kit, pool, palette,
                                                 rowsof(indices, offset, scan, width, height));
    });
}

JNIEXPORT void JNICALL Java_va_pa(JNIEnv* env, jobject self) {
    natives{env, self}.destroy();
}

// ---- Size and pads

JNIEXPORT jint JNICALL Java_va_TA(JNIEnv* env, jobject self) {
    return natives{env, self}.width();
}

JNIEXPORT jint JNICALL Java_va_V(JNIEnv* env, jobject self) {
    return natives{env, self}.height();
}

JNIEXPORT jint JNICALL Java_va_d(JNIEnv* env, jobject self) {
    return natives{env, self}.fullwidth();
}

JNIEXPORT jint JNICALL Java_va_ga(JNIEnv* env, jobject self) {
    return natives{env, self}.fullheight();
}

// The order left, top, right, bottom is all that tells these ints apart.
JNIEXPORT void JNICALL Java_va_l(JNIEnv* env, jobject self, jint left, jint top, jint right,
                                 jint bottom) {
    natives{env, self}.setpads(left, top, right, bottom);
}

JNIEXPORT void JNICALL Java_va_KA(JNIEnv* env, jobject self, jintArray out) {
    natives{env, self}.getpads(out);
}

// ---- Draws

JNIEXPORT void JNICALL Java_va_E(JNIEnv* env, jobject self, jint x, jint y, jint preblend,
                                 jint colour, jint blend) {
    // Building the paint tests neither mode; spritepaint leaves that to checkmodes, which throws
    // for a preblend outside 0 to 2 or an unknown blend.
    natives{env, self}.draw(x, y, {preblend, colour, blend});
}

// Without modes or colour, a clipped draw uses the keyed rule that overwrites the target.
JNIEXPORT void JNICALL Java_va_LA(JNIEnv* env, jobject self, jint x, jint y, jobject shape,
                                  jint clipx, jint clipy) {
    natives{env, self}.drawclipped(x, y, shape, clipx, clipy);
}

JNIEXPORT void JNICALL Java_va_PA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                  jint preblend, jint colour, jint blend) {
    // With preblend 2 the colour's alpha weighs the source and the rest weighs the colour. At
    // alpha 100 that is 100 and 155 for blend 0 or 1, but 100 and 156 for blend 2, where the whole
    // is 256.
    natives{env, self}.drawtiled(x, y, w, h, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_va_XA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                  jint preblend, jint colour, jint blend) {
    natives{env, self}.drawscaled(x, y, w, h, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_va_ta(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                  jfloat y1, jfloat x2, jfloat y2, jint preblend, jint colour,
                                  jint blend) {
    // The points go in as three x, y pairs, in Java's order.
    natives{env, self}.drawtransformed({x0, y0, x1, y1, x2, y2}, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_va_G(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                 jfloat y1, jfloat x2, jfloat y2, jobject shape, jint clipx,
                                 jint clipy) {
    // Only the clip's own position is passed beside the shape; the paint is left out, as in LA.
    natives{env, self}.drawtransformedclipped({x0, y0, x1, y1, x2, y2}, shape, clipx, clipy);
}

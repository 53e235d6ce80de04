// Java class q: sprites of 24-bit colour with a key.
#include "jni/q.h"

#include "sprites/sprite_24.h"
#include "sprites/spritenatives.h"

using namespace nuvo;
using natives = spritenatives<sprite_24>;

// ---- Life

JNIEXPORT void JNICALL Java_q_N(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                jint width, jint height) {
    // peer runs outside spritenatives here, so this function needs a frame of its own, as the
    // other two that create a sprite do.
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // asm_sprite_24 follows bytewisekeyrules, and the sprite_24 made by b follows
        // portablekeyrules, so the same draw can differ slightly between them. With blend 1,
        // preblend 0 and a colour of alpha 128, source and target weigh 128 and 128 here, but 128
        // and 127 there.
        natives{env, self}.bindnew<asm_sprite_24>(kit, pool, width, height);
    });
}

JNIEXPORT void JNICALL Java_q_da(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                 jintArray jpixels, jint offset, jint scan, jint width,
                                 jint height) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // Opened only after both lookups, so an exception from either leaves no array to release,
        // and kept until bindnew has used the rows.
        const arrayelements<const pixel> pixels(env, jpixels);
        natives{env, self}.bindnew<asm_sprite_24>(kit, pool,
                                                  rowsof(pixels, offset, scan, width, height));
    });
}

JNIEXPORT void JNICALL Java_q_b(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool, jint x,
                                jint y, jint width, jint height) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // The class is the plain sprite_24, not the asm_ one, so this sprite's draws go by the
        // portable rules.
        natives{env, self}.bindnew<sprite_24>(kit, pool, x, y, width, height);
    });
}

JNIEXPORT void JNICALL Java_q_pa(JNIEnv* env, jobject self) {
    natives{env, self}.destroy();
}

// ---- Size and pads

JNIEXPORT jint JNICALL Java_q_TA(JNIEnv* env, jobject self) {
    return natives{env, self}.width();
}

JNIEXPORT jint JNICALL Java_q_V(JNIEnv* env, jobject self) {
    return natives{env, self}.height();
}

JNIEXPORT jint JNICALL Java_q_d(JNIEnv* env, jobject self) {
    return natives{env, self}.fullwidth();
}

JNIEXPORT jint JNICALL Java_q_ga(JNIEnv* env, jobject self) {
    return natives{env, self}.fullheight();
}

// Four ints in a row: only the order left, top, right, bottom keeps the sides apart, here and in
// the call.
JNIEXPORT void JNICALL Java_q_l(JNIEnv* env, jobject self, jint left, jint top, jint right,
                                jint bottom) {
    natives{env, self}.setpads(left, top, right, bottom);
}

JNIEXPORT void JNICALL Java_q_KA(JNIEnv* env, jobject self, jintArray out) {
    natives{env, self}.getpads(out);
}

// ---- Draws

JNIEXPORT void JNICALL Java_q_E(JNIEnv* env, jobject self, jint x, jint y, jint preblend,
                                jint colour, jint blend) {
    // With preblend 1 the colour has no effect, as the rules b0p1, b1p1 and b2p1 ignore it.
    // Preblend 0 tints by the colour and 2 mixes it in.
    natives{env, self}.draw(x, y, {preblend, colour, blend});
}

// The rule for clipped draws is keyed and overwrites the target, with no weighing by alpha, in
// both tables this class uses.
JNIEXPORT void JNICALL Java_q_W(JNIEnv* env, jobject self, jint x, jint y, jobject shape,
                                jint clipx, jint clipy) {
    natives{env, self}.drawclipped(x, y, shape, clipx, clipy);
}

// The argument list is the same as that of XA, so only the method called tells tiling from
// scaling.
JNIEXPORT void JNICALL Java_q_PA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jint preblend, jint colour, jint blend) {
    natives{env, self}.drawtiled(x, y, w, h, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_q_XA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jint preblend, jint colour, jint blend) {
    natives{env, self}.drawscaled(x, y, w, h, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_q_ta(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                 jfloat y1, jfloat x2, jfloat y2, jint preblend, jint colour,
                                 jint blend) {
    // The six floats are three points, x before y in each; three points are enough to fix an
    // affine map.
    natives{env, self}.drawtransformed({x0, y0, x1, y1, x2, y2}, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_q_MA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                 jfloat y1, jfloat x2, jfloat y2, jobject shape, jint clipx,
                                 jint clipy) {
    // The shape stays a Java object here, and spritenatives has to find the native clip behind it.
    natives{env, self}.drawtransformedclipped({x0, y0, x1, y1, x2, y2}, shape, clipx, clipy);
}

// ---- Copies

JNIEXPORT void JNICALL Java_q_P(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                jintArray source, jint offset, jint scan) {
    natives{env, self}.writepixels(x, y, w, h, source, offset, scan);
}

JNIEXPORT void JNICALL Java_q_D(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                jint sourcex, jint sourcey) {
    // The area x, y, w, h goes first and the source position last; all six are ints, so the
    // compiler would not notice a swap.
    natives{env, self}.grabframe(x, y, w, h, sourcex, sourcey);
}

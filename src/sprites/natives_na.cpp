// Java class na: sprites with an alpha per pixel.
#include "jni/na.h"

#include "sprites/sprite_32.h"
#include "sprites/spritenatives.h"

using namespace nuvo;
using natives = spritenatives<sprite_32>;

namespace {

// To this class a pool without a peer is a broken invariant, not a null pointer.
memorypool& assertedpool(JNIEnv* env, jobject jpool) {
    // getnativeid gives a pointer that can be compared with null, where peer gives a reference.
    auto* mem = getnativeid<memorypool>(env, jpool);
    // The dereference below counts on a failed assertion not returning.
    assertion(mem != nullptr, "mem");
    return *mem;
}

} // namespace

// ---- Life

JNIEXPORT void JNICALL Java_na_M(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                 jint width, jint height) {
    // The lookups and the pool's assertion run before spritenatives takes over, so the frame is
    // opened here; the one-line natives further down open none themselves.
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = assertedpool(env, jpool);
        // The class chosen here settles the pixel rules for the sprite's life. asm_sprite_32
        // follows bytewisealpharules, while the sprite_32 made by BA follows the portable tables:
        // adding without a pre-blend uses saturatingadd on every pixel here, but is keyed and uses
        // rgbadd there.
        natives{env, self}.bindnew<asm_sprite_32>(kit, pool, width, height);
    });
}

JNIEXPORT void JNICALL Java_na_JA(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                  jintArray jpixels, jint offset, jint scan, jint width,
                                  jint height) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = assertedpool(env, jpool);
        // The elements are a named local because rowsof is given them and bindnew works on its
        // result; they have to last until bindnew returns.
        const arrayelements<const pixel> pixels(env, jpixels);
        natives{env, self}.bindnew<asm_sprite_32>(kit, pool,
                                                  rowsof(pixels, offset, scan, width, height));
    });
}

JNIEXPORT void JNICALL Java_na_BA(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                  jint x, jint y, jint width, jint height) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = assertedpool(env, jpool);
        // Unlike M and JA, this makes a plain sprite_32, through a constructor that takes x and y
        // before the size.
        natives{env, self}.bindnew<sprite_32>(kit, pool, x, y, width, height);
    });
}

JNIEXPORT void JNICALL Java_na_pa(JNIEnv* env, jobject self) {
    natives{env, self}.destroy();
}

// ---- Size and pads

JNIEXPORT jint JNICALL Java_na_TA(JNIEnv* env, jobject self) {
    return natives{env, self}.width();
}

JNIEXPORT jint JNICALL Java_na_V(JNIEnv* env, jobject self) {
    return natives{env, self}.height();
}

JNIEXPORT jint JNICALL Java_na_d(JNIEnv* env, jobject self) {
    return natives{env, self}.fullwidth();
}

JNIEXPORT jint JNICALL Java_na_ga(JNIEnv* env, jobject self) {
    return natives{env, self}.fullheight();
}

JNIEXPORT void JNICALL Java_na_l(JNIEnv* env, jobject self, jint left, jint top, jint right,
                                 jint bottom) {
    natives{env, self}.setpads(left, top, right, bottom);
}

JNIEXPORT void JNICALL Java_na_KA(JNIEnv* env, jobject self, jintArray out) {
    natives{env, self}.getpads(out);
}

// ---- Draws

JNIEXPORT void JNICALL Java_na_E(JNIEnv* env, jobject self, jint x, jint y, jint preblend,
                                 jint colour, jint blend) {
    // The braces follow the order of spritepaint's constructor. All three are ints, so swapping
    // preblend and blend would still compile. Blend 1 with preblend 0 leads to rule b1p0, a tint
    // that is then blended by alpha.
    natives{env, self}.draw(x, y, {preblend, colour, blend});
}

// No paint is passed, as clipped draws have a rule of their own without modes or colour; for this
// class it weighs by the pixel's alpha.
JNIEXPORT void JNICALL Java_na_ya(JNIEnv* env, jobject self, jint x, jint y, jobject shape,
                                  jint clipx, jint clipy) {
    natives{env, self}.drawclipped(x, y, shape, clipx, clipy);
}

JNIEXPORT void JNICALL Java_na_PA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                  jint preblend, jint colour, jint blend) {
    natives{env, self}.drawtiled(x, y, w, h, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_na_XA(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                  jint preblend, jint colour, jint blend) {
    natives{env, self}.drawscaled(x, y, w, h, {preblend, colour, blend});
}

// For a sprite made by BA, a transformed draw differs from a plain one. With blend 1, preblend 0
// and a colour of alpha 128, white still lets the pixel's own alpha count through rgbover, but any
// other colour fades the whole sprite by 128 against 127 for the target.
JNIEXPORT void JNICALL Java_na_ta(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                  jfloat y1, jfloat x2, jfloat y2, jint preblend, jint colour,
                                  jint blend) {
    natives{env, self}.drawtransformed({x0, y0, x1, y1, x2, y2}, {preblend, colour, blend});
}

JNIEXPORT void JNICALL Java_na_ja(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                  jfloat y1, jfloat x2, jfloat y2, jobject shape, jint clipx,
                                  jint clipy) {
    natives{env, self}.drawtransformedclipped({x0, y0, x1, y1, x2, y2}, shape, clipx, clipy);
}

// ---- Copies

JNIEXPORT void JNICALL Java_na_P(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jintArray source, jint offset, jint scan) {
    // The Java array is handed on as it is, for spritenatives to open, whereas JA opens its own.
    natives{env, self}.writepixels(x, y, w, h, source, offset, scan);
}

JNIEXPORT void JNICALL Java_na_D(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h,
                                 jint sourcex, jint sourcey) {
    natives{env, self}.grabframe(x, y, w, h, sourcex, sourcey);
}

JNIEXPORT void JNICALL Java_na_J(JNIEnv* env, jobject self, jint x, jint y, jint channel) {
    // with lends the sprite itself to the lambda, so that a member of sprite_32 can be called
    // directly. The type has to be qualified, since channel alone names the parameter.
    natives{env, self}.with(
        [&](sprite_32& it) { it.alphafromframe(x, y, sprite_32::channel{channel}); });
}

// Java class h: glyphs with a palette.
#include "jni/h.h"

#include "native/peers.h"
#include "sprites/glyphnatives.h"

using namespace nuvo;

// Ties an indexedglyphset, made from a palette and glyph tables, to a Java object and passes that
// object's draws on with a colour and a mono flag. U has to run before the draws, which look for
// the set bound to self, and pa when drawing is over.
JNIEXPORT void JNICALL Java_h_U(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                jobjectArray masks, jintArray jpalette, jintArray widths,
                                jintArray heights, jintArray xoffsets, jintArray yoffsets) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // The arrayelements is a temporary, so it is gone at the end of this statement, before
        // copyglyphs turns to the other arrays.
        auto palette = copyarray(arrayelements<const pixel>(env, jpalette), pool);
        auto tables = copyglyphs(env, {masks, widths, heights, xoffsets, yoffsets}, pool);
        // Binding comes last, so an exception from a step above leaves self without a half-built
        // set.
        bindpeer(env, self,
                 std::make_unique<indexedglyphset>(kit, std::move(palette), std::move(tables)));
    });
}

JNIEXPORT void JNICALL Java_h_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<indexedglyphset>(env, self); });
}

JNIEXPORT void JNICALL Java_h_g(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                jboolean mono) {
    nativeframe(env, [&] {
        // A jboolean is a byte and JNI_TRUE is 1, so only the value 1 turns mono on; a 2 would
        // count as off.
        peer<indexedglyphset>(env, self).draw({code, x, y, static_cast<pixel>(colour)},
                                              mono == JNI_TRUE);
    });
}

JNIEXPORT void JNICALL Java_h_ma(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                 jboolean mono, jobject clip, jint clipx, jint clipy) {
    // The clip's position comes with each draw, apart from the clip object, so one clip can serve
    // at several places.
    nativeframe(env, [&] {
        peer<indexedglyphset>(env, self).drawclipped(
            {code, x, y, static_cast<pixel>(colour)}, mono == JNI_TRUE,
            getnativeid<spanclip>(env, clip), clipx, clipy);
    });
}

JNIEXPORT void JNICALL Java_h_za(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                 jboolean mono) {
    nativeframe(env, [&] {
        peer<indexedglyphset>(env, self).drawrotated({code, x, y, static_cast<pixel>(colour)},
                                                     mono == JNI_TRUE);
    });
}

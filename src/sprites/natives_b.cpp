// Java class b: glyphs in one colour.
#include "jni/b.h"

#include "native/peers.h"
#include "sprites/glyphnatives.h"

using namespace nuvo;

// Ties a glyphset to a Java object and sends that object's draws to it. MA makes the glyph tables
// with the given pool, builds the set from them and binds it to self; the draws find it there
// through peer, so MA has to run before them and pa after the last. The JVM finds these functions
// by their exported names, so renaming one cuts it off from Java.
JNIEXPORT void JNICALL Java_b_MA(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                 jobjectArray masks, jintArray widths, jintArray heights,
                                 jintArray xoffsets, jintArray yoffsets) {
    nativeframe(env, [&] {
        const auto& kit = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // The four int arrays share one type, so only their order here tells widths from heights
        // and xoffsets from yoffsets.
        auto tables = copyglyphs(env, {masks, widths, heights, xoffsets, yoffsets}, pool);
        bindpeer(env, self, std::make_unique<glyphset>(kit, std::move(tables)));
    });
}

JNIEXPORT void JNICALL Java_b_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<glyphset>(env, self); });
}

// The last jint is not used and so has no name, but the Java declaration still passes it.
JNIEXPORT void JNICALL Java_b_g(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                jint) {
    nativeframe(env, [&] {
        peer<glyphset>(env, self).draw({code, x, y, static_cast<pixel>(colour)});
    });
}

JNIEXPORT void JNICALL Java_b_w(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                jint, jobject clip, jint clipx, jint clipy) {
    nativeframe(env, [&] {
        peer<glyphset>(env, self).drawclipped({code, x, y, static_cast<pixel>(colour)},
                                              getnativeid<spanclip>(env, clip), clipx, clipy);
    });
}

JNIEXPORT void JNICALL Java_b_za(JNIEnv* env, jobject self, jint code, jint x, jint y, jint colour,
                                 jint) {
    nativeframe(env, [&] {
        peer<glyphset>(env, self).drawrotated({code, x, y, static_cast<pixel>(colour)});
    });
}

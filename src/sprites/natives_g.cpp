// Java class g: the span clip.
#include "jni/g.h"

#include "native/arrays.h"
#include "native/peers.h"
#include "sprites/spanclip.h"
#include "toolkit/toolkit.h"

using namespace nuvo;

// Ties a spanclip to a Java object, where the clipped glyph draws look it up with getnativeid. The
// clip is built from what copyarray makes of the two int arrays with the pool, not from the
// arrayelements, which end with the lambda.
JNIEXPORT void JNICALL Java_g_na(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                 jint valuea, jint valueb, jintArray jstarts, jintArray jlengths) {
    nativeframe(env, [&] {
        // Nothing below uses the toolkit; the lookup is made for itself alone, and before the
        // pool's.
        peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        const arrayelements<const jint> starts(env, jstarts);
        const arrayelements<const jint> lengths(env, jlengths);
        bindpeer(env, self,
                 std::make_unique<spanclip>(
                     spanclip{valuea, valueb, copyarray(starts, pool), copyarray(lengths, pool)}));
    });
}

JNIEXPORT void JNICALL Java_g_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<spanclip>(env, self); });
}

// Java class ca: the canvas.
#include "jni/ca.h"

#include "native/peers.h"
#include "toolkit/canvas.h"
#include "toolkit/toolkit.h"

using namespace nuvo;

// Binds a new canvas to self, and the other methods here find it through self, so this call has to
// come first. The canvas gets the JavaVM rather than env because a JNIEnv is valid on one thread
// only.
JNIEXPORT void JNICALL Java_ca_ya(JNIEnv* env, jobject self, jobject jtoolkit, jobject component,
                                  jint width, jint height) {
    nativeframe(env, [&] {
        JavaVM* javavm = peer<toolkit>(env, jtoolkit).javavm;
        bindpeer(env, self, std::make_unique<canvas>(javavm, component, width, height));
    });
}

JNIEXPORT void JNICALL Java_ca_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<canvas>(env, self); });
}

JNIEXPORT void JNICALL Java_ca_b(JNIEnv* env, jobject self, jobject component, jint width,
                                 jint height) {
    nativeframe(env, [&] { peer<canvas>(env, self).retarget(component, width, height); });
}

JNIEXPORT void JNICALL Java_ca_c(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { peer<canvas>(env, self).flip(); });
}

JNIEXPORT void JNICALL Java_ca_S(JNIEnv* env, jobject self, jint x, jint y, jint w, jint h) {
    // The sizes become edges, the right and bottom ones exclusive: an x of 10 and a w of 5 cover
    // columns 10 to 14.
    nativeframe(env, [&] { peer<canvas>(env, self).partialflip(rectangle::sized(x, y, w, h)); });
}

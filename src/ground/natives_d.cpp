// Java class d: the footprint mask.
#include "jni/d.h"

#include "ground/footprintmask.h"
#include "native/peers.h"

using namespace nuvo;

JNIEXPORT void JNICALL Java_d_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<footprintmask>(env, self); });
}

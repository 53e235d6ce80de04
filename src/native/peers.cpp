/*
 * Finds an object's nativeid field, a Java long, and caches it with a weak reference that lets the
 * class unload.
 */
#include "native/peers.h"

#include "native/references.h"

namespace nuvo {

jfieldID peerfield::resolve(JNIEnv* env, jobject object) {
    const localref<jclass> type(env, env->GetObjectClass(object));
    jfieldID found = checkedjni(env->GetFieldID(type.get(), "nativeid", "J"));
    nativeidclass = checkedjni(env->NewWeakGlobalRef(type.get()));
    nativeidfield = found;
    return nativeidfield;
}

} // namespace nuvo

#include "native/peers.h"

#include "native/references.h"

namespace nuvo {

jfieldID peerfield::resolve(JNIEnv* env, jobject object) {
    const localref<jclass> type(env, env->GetObjectClass(object));
    nativeidfield = checkedjni(env->GetFieldID(type.get(), "nativeid", "J"));
    nativeidclass = env->NewWeakGlobalRef(type.get());
    nativecall::current().holdjavaexception();
    return nativeidfield;
}

} // namespace nuvo

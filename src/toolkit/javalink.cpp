/*
 * Calls methods of a Java object from native code and turns refusals and exceptions into empty
 * results. The constructor looks up the method ids once; the request methods then go through
 * callback, which takes a strong reference for the length of the call. A weak reference is what is
 * stored, so this link doesn't keep the Java object alive.
 */
#include "toolkit/javalink.h"

namespace nuvo {

javalink::javalink(JNIEnv* env, jobject object) {
    env->GetJavaVM(&javavm);
    javaobject = weakref(javavm, object);
    const localref<jclass> type(env, checkedjni(env->FindClass("c")));
    recordmethod = checkedjni(env->GetMethodID(type.get(), "k", "(S)Z"));
    texturemethod = checkedjni(env->GetMethodID(type.get(), "wa", "(S)Z"));
    freemethod = checkedjni(env->GetMethodID(type.get(), "ZA", "()V"));
    footprintmethod = checkedjni(env->GetMethodID(type.get(), "j", "()Ljava/lang/Object;"));
}

// Gives invoke(env, the Java object), or an empty result if Java can't be called or throws.
template <class result, class call>
result javalink::callback(call&& invoke) {
    // With an exception already held, another call into Java must not start.
    if (javavm == nullptr || nativecall::current().failed()) {
        return {};
    }
    JNIEnv* env = threadenv(javavm);
    const localref<> object = javaobject.lock(env);
    if (!object) {
        return {};
    }
    result answer = invoke(env, object.get());
    // The answer of a call that threw means nothing, so the exception is taken over first and the
    // answer is then replaced by an empty one.
    nativecall::current().holdjavaexception();
    return nativecall::current().failed() ? result{} : std::move(answer);
}

bool javalink::callbooleanmethod(jmethodID method, u16 id) {
    return callback<bool>([&](JNIEnv* env, jobject object) {
        // Java has no unsigned short, so id 65535 arrives there as -1.
        return env->CallBooleanMethod(object, method, static_cast<jshort>(id)) == JNI_TRUE;
    });
}

void javalink::callvoidmethod(jmethodID method) {
    callback<bool>([&](JNIEnv* env, jobject object) {
        env->CallVoidMethod(object, method);
        // The value only satisfies the template; the caller ignores it.
        return true;
    });
}

localref<> javalink::callobjectmethod(jmethodID method) {
    return callback<localref<>>([&](JNIEnv* env, jobject object) {
        return localref<>(env, env->CallObjectMethod(object, method));
    });
}

bool javalink::requesttexture(u16 id) {
    return callbooleanmethod(texturemethod, id);
}

bool javalink::requestrecord(u16 id) {
    return callbooleanmethod(recordmethod, id);
}

void javalink::requestfree() {
    callvoidmethod(freemethod);
}

localref<> javalink::newfootprintobject() {
    localref<> made = callobjectmethod(footprintmethod);
    if (!made) {
        throw NullPointerException();
    }
    // The callback is declared to return Object, and a peer stored in any other class would corrupt
    // the Java heap.
    JNIEnv* env = threadenv(javavm);
    const localref<jclass> type(env, checkedjni(env->FindClass("d")));
    if (env->IsInstanceOf(made.get(), type.get()) == JNI_FALSE) {
        throw IllegalStateException("callback j must return an object of class d");
    }
    return made;
}

} // namespace nuvo

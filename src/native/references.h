// Owners of JNI references.
#pragma once

#include "native/exceptions.h"
#include "native/frame.h"

#include <utility>

namespace nuvo {

// The calling thread's environment.
inline JNIEnv* threadenv(JavaVM* javavm) {
    void* env = nullptr;
    javavm->GetEnv(&env, JNI_VERSION_1_1);
    return static_cast<JNIEnv*>(env);
}

// Passes on the result of a JNI function that gives null when it fails. Java then sees the JVM's
// own exception, or OutOfMemory if it raised none.
template <class pointer>
pointer checkedjni(pointer result) {
    if (result == nullptr) {
        nativecall::current().holdjavaexception();
        throw OutOfMemory("native(JNI)");
    }
    return result;
}

// A local reference that is deleted with its scope, so that loops don't pile them up.
template <class reference = jobject>
class localref {
public:
    localref() = default;
    localref(JNIEnv* env, jobject object) : env(env), object(static_cast<reference>(object)) {}
    localref(localref&& other) noexcept : env(other.env), object(other.release()) {}
    localref& operator=(localref other) noexcept {
        std::swap(env, other.env);
        std::swap(object, other.object);
        return *this;
    }
    ~localref() {
        if (object != nullptr) {
            env->DeleteLocalRef(object);
        }
    }

    reference get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

    // Gives up the reference, to return it to Java.
    reference release() { return std::exchange(object, nullptr); }

private:
    JNIEnv* env = nullptr;
    reference object = nullptr;
};

// A weak global reference, which may be to null.
class weakref {
public:
    weakref() = default;
    weakref(JavaVM* javavm, jobject target) : javavm(javavm) {
        if (target != nullptr) {
            object = checkedjni(threadenv(javavm)->NewWeakGlobalRef(target));
        }
    }
    weakref(weakref&& other) noexcept
        : javavm(other.javavm), object(std::exchange(other.object, nullptr)) {}
    weakref& operator=(weakref other) noexcept {
        std::swap(javavm, other.javavm);
        std::swap(object, other.object);
        return *this;
    }
    ~weakref() {
        if (object != nullptr) {
            threadenv(javavm)->DeleteWeakGlobalRef(object);
        }
    }

    // The object, kept alive for a while; null if it has been collected.
    localref<> lock(JNIEnv* env) const {
        return {env, object != nullptr ? env->NewLocalRef(object) : nullptr};
    }

private:
    JavaVM* javavm = nullptr;
    jweak object = nullptr;
};

} // namespace nuvo

// The frame round every native: no C++ exception passes it, and Java sees at most one of its own.
#pragma once

#include <jni.h>

#include <cstddef>
#include <vector>

namespace nuvo {

// One running native. Natives run one at a time, but they nest: a callback into Java may call
// others, and these must not pull an object out from under the call that they interrupt.
class nativecall {
public:
    explicit nativecall(JNIEnv* env) : env(env), outer(innermost), firstclaim(claims.size()) {
        innermost = this;
    }
    nativecall(const nativecall&) = delete;
    nativecall& operator=(const nativecall&) = delete;
    ~nativecall() {
        claims.erase(claims.begin() + static_cast<std::ptrdiff_t>(firstclaim), claims.end());
        innermost = outer;
        if (failure != nullptr || !postponed.empty()) {
            finish();
        }
    }

    static nativecall& current() { return *innermost; }

    // Takes over the JVM's pending exception, if there is one. The first is raised again when the
    // native returns; until then JNI stays usable, but no callback is made.
    void holdjavaexception();
    bool failed() const { return failure != nullptr; }

    // The JVM's exception for a refused pin can't be taken over while a critical pin is held. That
    // is done as the last one goes, before the unwinding reaches anything that calls JNI.
    void pinnedcritical() { ++criticalpins; }
    void releasedcritical() {
        if (--criticalpins == 0 && refusedpin) {
            holdjavaexception();
        }
    }
    void pinrefused() {
        refusedpin = true;
        if (criticalpins == 0) {
            holdjavaexception();
        }
    }

    // Makes the C++ exception being handled this call's failure, unless it has one already.
    void holdcurrentexception();

    // Records that this call works on the peer until it returns.
    static void claim(const void* peer) { claims.push_back(peer); }

    bool iscallback() const { return outer != nullptr; }
    bool interruptsuserof(const void* peer) const;

    // Runs dispose(peer) when the outermost native returns.
    static void postpone(void (*dispose)(void*), void* peer) {
        postponed.push_back({dispose, peer});
    }

private:
    struct disposal {
        void (*dispose)(void*);
        void* peer;
    };

    void finish();

    static inline nativecall* innermost = nullptr;
    static std::vector<const void*> claims; // of all running natives, the outermost first
    static std::vector<disposal> postponed;

    JNIEnv* env;
    nativecall* outer;
    std::size_t firstclaim;
    jthrowable failure = nullptr;
    int criticalpins = 0;
    bool refusedpin = false;
};

// Runs a native's body. If that throws, its guards are released, Java gets the exception, and the
// result is zero.
template <class function>
auto nativeframe(JNIEnv* env, function&& body) -> decltype(body()) {
    nativecall call(env);
    try {
        return body();
    } catch (...) {
        call.holdcurrentexception();
        return decltype(body())();
    }
}

} // namespace nuvo

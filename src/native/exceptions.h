// The failures that Java sees. Throw one anywhere: the native frame raises it in Java.
#pragma once

#include <jni.h>

#include <array>

namespace nuvo {

// The text of an exception. It holds its own characters, so that reporting a failure never needs
// memory.
class message {
public:
    message(const char* text = "");

    // Formats like printf, cutting the result at 254 characters.
    [[gnu::format(printf, 1, 2)]] static message format(const char* pattern, ...);

    const char* text() const { return characters.data(); }

private:
    std::array<char, 255> characters{};
};

class Exception {
public:
    // Leaves the Java exception pending.
    void throwjava(JNIEnv* env) const;

    const char* text() const { return reason.text(); }

protected:
    Exception(const char* javaclass, const message& reason)
        : javaclass(javaclass), reason(reason) {}

private:
    const char* javaclass;
    message reason;
};

// A broken invariant, a hardware fault or a failure of AWT.
struct RuntimeException : Exception {
    explicit RuntimeException(const message& reason)
        : Exception("java/lang/RuntimeException", reason) {}
};

// A null object or array, or an object without a peer.
struct NullPointerException : Exception {
    NullPointerException() : Exception("java/lang/NullPointerException", "") {}
};

struct OutOfMemory : Exception {
    explicit OutOfMemory(const message& reason) : Exception("java/lang/OutOfMemoryError", reason) {}
};

struct IllegalArgumentException : Exception {
    explicit IllegalArgumentException(const message& reason = "")
        : Exception("java/lang/IllegalArgumentException", reason) {}
};

struct IllegalStateException : Exception {
    explicit IllegalStateException(const message& reason = "")
        : Exception("java/lang/IllegalStateException", reason) {}
};

} // namespace nuvo

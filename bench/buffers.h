// What the benchmark's natives take from Java.
#pragma once

#include <jni.h>

#include <cstdint>
#include <span>

namespace nuvo {

// The ints of a direct IntBuffer.
inline std::span<std::uint32_t> intsof(JNIEnv* env, jobject buffer) {
    return {static_cast<std::uint32_t*>(env->GetDirectBufferAddress(buffer)),
            static_cast<std::size_t>(env->GetDirectBufferCapacity(buffer))};
}

// Java holds a peer's objects by their addresses.
inline jlong handleof(void* object) {
    return reinterpret_cast<jlong>(object);
}

template <class type>
type* objectof(jlong handle) {
    return reinterpret_cast<type*>(handle);
}

} // namespace nuvo

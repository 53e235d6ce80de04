#pragma once

#include "support/library.h"

#include <array>

namespace standin {

// Enters natives the way a 32-bit JVM does, and throws if one breaks the convention: it must pop
// exactly its arguments and leave the floating-point units as it found them.
struct stdcalllibrary : library {
    using library::library;

    // Bytes by which the stack misses an alignment of 16 before the arguments are pushed.
    unsigned skew = 4;

    jvalue enter(const native& method, void* address, JNIEnv* env, jobject self,
                 std::span<const jvalue> arguments) const override;
};

// The x87 control word, the depth of the x87 stack, and the modes of SSE.
std::array<unsigned, 3> floatingpointstate();

} // namespace standin

// Checks of arguments and invariants. Values are 64 bits wide so that the sums and products of
// Java's ints that callers pass here can't overflow.
#pragma once

#include "native/exceptions.h"

#include <cstdint>
#include <limits>

namespace nuvo {

[[noreturn]] void throwoutofrange(const char* name, std::int64_t value, std::int64_t least,
                                  std::int64_t most);
[[noreturn]] void throwtooshort(const char* name, std::int64_t length, std::int64_t needed);
[[noreturn]] void throwassertion(const char* expression, const char* file, int line);

// Each of these throws an IllegalArgumentException that names the argument and its limit.

inline void checkrange(const char* name, std::int64_t value, std::int64_t least,
                       std::int64_t most = std::numeric_limits<std::int32_t>::max()) {
    if (value < least || value > most) {
        throwoutofrange(name, value, least, most);
    }
}

inline void checkindex(const char* name, std::int64_t index, std::int64_t count) {
    checkrange(name, index, 0, count - 1);
}

inline void checklength(const char* name, std::int64_t length, std::int64_t needed) {
    if (length < needed) {
        throwtooshort(name, length, needed);
    }
}

// Active in every build. A failure is a RuntimeException with the expression, file and line.
inline void assertion(bool holds, const char* expression, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE()) {
    if (!holds) {
        throwassertion(expression, file, line);
    }
}

} // namespace nuvo

/*
 * Words the failures that the inline checks find, then throws them as exceptions bound for Java.
 */
#include "native/checks.h"

#include <cinttypes>

namespace nuvo {

// Both limits are allowed values. For an index into nothing, checkindex passes a most of -1, so
// the text ends "outside 0..-1".
void throwoutofrange(const char* name, std::int64_t value, std::int64_t least, std::int64_t most) {
    throw IllegalArgumentException(message::format(
        "%s is %" PRId64 ", outside %" PRId64 "..%" PRId64, name, value, least, most));
}

void throwtooshort(const char* name, std::int64_t length, std::int64_t needed) {
    throw IllegalArgumentException(
        message::format("%s has %" PRId64 " elements, needs %" PRId64, name, length, needed));
}

void throwassertion(const char* expression, const char* file, int line) {
    throw RuntimeException(
        message::format("Assertion failed: %s, file %s, line %d", expression, file, line));
}

} // namespace nuvo

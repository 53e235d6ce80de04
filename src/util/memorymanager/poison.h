// Lets AddressSanitizer see inside a pool or a cache. In other builds all of this is nothing.
#pragma once

#include <cstddef>

#ifdef NUVO_SANITIZE
#include <sanitizer/asan_interface.h>
#endif

namespace nuvo {

#ifdef NUVO_SANITIZE

// Poisoned bytes after each block, and the sanitizer's own granularity.
inline constexpr std::size_t blockgap = 16;
inline constexpr std::size_t leastblockalignment = 8;

inline void poison(const void* start, std::size_t bytes) {
    __asan_poison_memory_region(start, bytes);
}

inline void unpoison(const void* start, std::size_t bytes) {
    __asan_unpoison_memory_region(start, bytes);
}

#else

inline constexpr std::size_t blockgap = 0;
inline constexpr std::size_t leastblockalignment = 1;

inline void poison(const void* /*start*/, std::size_t /*bytes*/) {}
inline void unpoison(const void* /*start*/, std::size_t /*bytes*/) {}

#endif

} // namespace nuvo

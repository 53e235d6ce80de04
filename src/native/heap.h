// Aligned memory from the runtime's heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace nuvo {

// No allocation is larger on any platform, so a byte offset into one always fits an int.
inline constexpr std::uint64_t largestallocation = std::numeric_limits<std::int32_t>::max();

// Null if the bytes can't be had.
inline void* alignedallocate(std::uint64_t bytes, std::size_t alignment) {
    if (bytes > largestallocation) {
        return nullptr;
    }
    return operator new(static_cast<std::size_t>(bytes), std::align_val_t(alignment), std::nothrow);
}

inline void alignedfree(void* memory, std::size_t alignment) {
    operator delete(memory, std::align_val_t(alignment));
}

// The size of count elements; more than largestallocation if the count is negative or too large.
template <class element>
constexpr std::uint64_t bytesfor(std::int64_t count) {
    const auto elements = static_cast<std::uint64_t>(count);
    return (elements > largestallocation ? largestallocation + 1 : elements) * sizeof(element);
}

} // namespace nuvo

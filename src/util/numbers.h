// Conversions and arithmetic that are defined for every input, as the processor defines them.
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace nuvo {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;

// Float to int. A value out of range, or not a number, gives 0x80000000.

inline i32 truncatetoint(float value) {
    return _mm_cvttss_si32(_mm_set_ss(value));
}

inline i32 truncatetoint(double value) {
    return _mm_cvttsd_si32(_mm_set_sd(value));
}

// Toward zero, stopping at the ends of the int range; not a number gives 0x80000000.
inline i32 truncatesaturated(double value) {
    using limits = std::numeric_limits<i32>;
    return truncatetoint(std::clamp<double>(value, limits::min(), limits::max()));
}

// To the nearest, halves to even.
inline i32 roundtoint(float value) {
    return _mm_cvtss_si32(_mm_set_ss(value));
}

// Java's int arithmetic, modulo 2^32.

constexpr i32 wrapadd(i32 a, i32 b) {
    return static_cast<i32>(static_cast<u32>(a) + static_cast<u32>(b));
}

constexpr i32 wrapsubtract(i32 a, i32 b) {
    return static_cast<i32>(static_cast<u32>(a) - static_cast<u32>(b));
}

constexpr i32 wrapmultiply(i32 a, i32 b) {
    return static_cast<i32>(static_cast<u32>(a) * static_cast<u32>(b));
}

constexpr i32 saturatetoint(i64 value) {
    return static_cast<i32>(
        std::clamp<i64>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// The shift of a size that is rounded down to a power of two, and up to 1.
constexpr int log2ofsize(i32 size) {
    return static_cast<int>(std::bit_width(static_cast<u32>(std::max(size, 1)))) - 1;
}

// 16.16 fixed point.
inline constexpr int fixedshift = 16;
inline constexpr i32 fixedone = 1 << fixedshift;

} // namespace nuvo

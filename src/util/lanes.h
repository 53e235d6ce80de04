// The SSE2 register as four pixels, eight words, four ints or four floats. Lane 0 is first in
// memory. Nothing here needs alignment.
#pragma once

#include "util/pixel.h"

#include <emmintrin.h>

#include <array>
#include <concepts>

namespace nuvo {

// Four pixels, or their sixteen bytes.
struct pixels4 {
    __m128i bits;

    static pixels4 all(pixel value) { return {_mm_set1_epi32(static_cast<int>(value))}; }
    static pixels4 of(pixel a, pixel b, pixel c, pixel d) {
        return {_mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                               static_cast<int>(d))};
    }
    // Lanes 2 and 3 are 0.
    static pixels4 two(pixel a, pixel b) {
        return {_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                   _mm_cvtsi32_si128(static_cast<int>(b)))};
    }
    static pixels4 load(const pixel* from) {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))};
    }
    void store(pixel* to) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bits); }
    pixel first() const { return static_cast<pixel>(_mm_cvtsi128_si32(bits)); }

    // The tail of a row: 1 to 3 pixels, touching no memory beyond them. Other lanes load as 0.
    static pixels4 load(const pixel* from, int count) {
        if (count == 1) {
            return {_mm_cvtsi32_si128(static_cast<int>(from[0]))};
        }
        const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
        if (count == 2) {
            return {pair};
        }
        return {_mm_unpacklo_epi64(pair, _mm_cvtsi32_si128(static_cast<int>(from[2])))};
    }
    void store(pixel* to, int count) const {
        if (count == 1) {
            to[0] = first();
            return;
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), bits);
        if (count == 3) {
            to[2] = pixels4{_mm_shuffle_epi32(bits, 2)}.first();
        }
    }
};

// Eight 16-bit words; as colour, the blue, green, red and alpha of two pixels.
struct words8 {
    __m128i bits;

    static words8 all(u32 value) { return {_mm_set1_epi16(static_cast<short>(value))}; }
    // The four words in lanes 0 to 3 and again in 4 to 7.
    static words8 twice(u32 a, u32 b, u32 c, u32 d) {
        const auto low = static_cast<int>((a & 0xffff) | b << 16);
        const auto high = static_cast<int>((c & 0xffff) | d << 16);
        return {_mm_setr_epi32(low, high, low, high)};
    }
    // The two words, four times over.
    static words8 pairs(u32 a, u32 b) {
        return {_mm_set1_epi32(static_cast<int>((a & 0xffff) | b << 16))};
    }
    // Lanes 0 to 3.
    u64 lowhalf() const {
        u64 half = 0;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&half), bits);
        return half;
    }
};

struct ints4 {
    __m128i bits;

    static ints4 all(i32 value) { return {_mm_set1_epi32(value)}; }
    static ints4 of(i32 a, i32 b, i32 c, i32 d) { return {_mm_setr_epi32(a, b, c, d)}; }
    void store(i32* to) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), bits); }
    i32 first() const { return _mm_cvtsi128_si32(bits); }
};

struct floats4 {
    __m128 bits;

    static floats4 all(float value) { return {_mm_set1_ps(value)}; }
    static floats4 of(float a, float b, float c, float d) { return {_mm_setr_ps(a, b, c, d)}; }
    static floats4 load(const float* from) { return {_mm_loadu_ps(from)}; }
    void store(float* to) const { _mm_storeu_ps(to, bits); }
    float first() const { return _mm_cvtss_f32(bits); }
    float operator[](int lane) const { return bits[lane]; }
};

// ---- Any integer lanes

template <class lanes>
concept integerlanes =
    std::same_as<lanes, pixels4> || std::same_as<lanes, words8> || std::same_as<lanes, ints4>;

// The same bits as other lanes.
template <integerlanes to, integerlanes from>
to as(from value) {
    return {value.bits};
}

template <integerlanes lanes>
lanes operator&(lanes a, lanes b) {
    return {_mm_and_si128(a.bits, b.bits)};
}

template <integerlanes lanes>
lanes operator|(lanes a, lanes b) {
    return {_mm_or_si128(a.bits, b.bits)};
}

template <integerlanes lanes>
lanes operator^(lanes a, lanes b) {
    return {_mm_xor_si128(a.bits, b.bits)};
}

// value & ~mask
template <integerlanes lanes>
lanes without(lanes value, lanes mask) {
    return {_mm_andnot_si128(mask.bits, value.bits)};
}

template <integerlanes lanes>
lanes select(lanes mask, lanes whereset, lanes whereclear) {
    return (whereset & mask) | without(whereclear, mask);
}

// The 32-bit lanes a, b, c and d of the value.
template <int a, int b, int c, int d, integerlanes lanes>
lanes shuffle(lanes value) {
    return {_mm_shuffle_epi32(value.bits, _MM_SHUFFLE(d, c, b, a))};
}

// The low half of a, then the low half of b.
template <integerlanes lanes>
lanes joinlowhalves(lanes a, lanes b) {
    return {_mm_unpacklo_epi64(a.bits, b.bits)};
}

// ---- Pixels

// Per byte, stopping at 255 or 0.
inline pixels4 addsaturated(pixels4 a, pixels4 b) {
    return {_mm_adds_epu8(a.bits, b.bits)};
}

inline pixels4 subtractsaturated(pixels4 a, pixels4 b) {
    return {_mm_subs_epu8(a.bits, b.bits)};
}

inline pixels4 lesserbytes(pixels4 a, pixels4 b) {
    return {_mm_min_epu8(a.bits, b.bits)};
}

// Per byte, modulo 256.
inline pixels4 addbytes(pixels4 a, pixels4 b) {
    return {_mm_add_epi8(a.bits, b.bits)};
}

// All ones where the whole pixel is 0.
inline pixels4 iszero(pixels4 value) {
    return {_mm_cmpeq_epi32(value.bits, _mm_setzero_si128())};
}

// All ones for each of four bytes, the lowest first, that is 0.
inline pixels4 zerobytes(u32 bytes) {
    const __m128i flags =
        _mm_cmpeq_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), _mm_setzero_si128());
    const __m128i words = _mm_unpacklo_epi8(flags, flags);
    return {_mm_unpacklo_epi16(words, words)};
}

inline pixels4 zerobytes(const u8* from) {
    return zerobytes(static_cast<u32>(_mm_cvtsi128_si32(_mm_loadu_si32(from))));
}

// The channels of pixels 0 and 1, and of pixels 2 and 3, as words of 0 to 255.
inline words8 widenlow(pixels4 value) {
    return {_mm_unpacklo_epi8(value.bits, _mm_setzero_si128())};
}

inline words8 widenhigh(pixels4 value) {
    return {_mm_unpackhi_epi8(value.bits, _mm_setzero_si128())};
}

// The reverse: each signed word is limited to 0..255.
inline pixels4 narrow(words8 low, words8 high) {
    return {_mm_packus_epi16(low.bits, high.bits)};
}

// Another way to words, which needs no shuffles: the blue and red, and the green and alpha, of all
// four pixels.
inline words8 bluered(pixels4 value) {
    return as<words8>(value & pixels4::all(0x00ff00ff));
}

inline words8 greenalpha(pixels4 value) {
    return {_mm_srli_epi16(value.bits, 8)};
}

// The reverse, from the high byte of each word: that is, with a shift right by 8.
inline pixels4 joinhighbytes(words8 blueandred, words8 greenandalpha) {
    return pixels4{_mm_srli_epi16(blueandred.bits, 8)} |
           (as<pixels4>(greenandalpha) & pixels4::all(0xff00ff00));
}

// ---- Words: sums, differences and products are modulo 65536

inline words8 operator+(words8 a, words8 b) {
    return {_mm_add_epi16(a.bits, b.bits)};
}

inline words8 operator-(words8 a, words8 b) {
    return {_mm_sub_epi16(a.bits, b.bits)};
}

inline words8 operator*(words8 a, words8 b) {
    return {_mm_mullo_epi16(a.bits, b.bits)};
}

inline words8 operator<<(words8 value, int count) {
    return {_mm_slli_epi16(value.bits, count)};
}

// Unsigned.
inline words8 operator>>(words8 value, int count) {
    return {_mm_srli_epi16(value.bits, count)};
}

// (a * b) >> 16, unsigned.
inline words8 multiplyhigh(words8 a, words8 b) {
    return {_mm_mulhi_epu16(a.bits, b.bits)};
}

// (a * b) >> 16, signed.
inline words8 multiplyhighsigned(words8 a, words8 b) {
    return {_mm_mulhi_epi16(a.bits, b.bits)};
}

// Signed, stopping at -32768 and 32767.
inline words8 addsaturatedsigned(words8 a, words8 b) {
    return {_mm_adds_epi16(a.bits, b.bits)};
}

// Unsigned, stopping at 0.
inline words8 subtractsaturated(words8 a, words8 b) {
    return {_mm_subs_epu16(a.bits, b.bits)};
}

inline words8 minimumsigned(words8 a, words8 b) {
    return {_mm_min_epi16(a.bits, b.bits)};
}

inline words8 maximumsigned(words8 a, words8 b) {
    return {_mm_max_epi16(a.bits, b.bits)};
}

// Words a, b, c and d of the low half; the high half stays.
template <int a, int b, int c, int d>
words8 shufflelow(words8 value) {
    return {_mm_shufflelo_epi16(value.bits, _MM_SHUFFLE(d, c, b, a))};
}

// Each word of the low half, twice in a row.
inline words8 repeatlow(words8 value) {
    return {_mm_unpacklo_epi16(value.bits, value.bits)};
}

// Words a, b, c and d of each half of the value.
template <int a, int b, int c, int d>
words8 shufflehalves(words8 value) {
    constexpr int order = _MM_SHUFFLE(d, c, b, a);
    return {_mm_shufflehi_epi16(_mm_shufflelo_epi16(value.bits, order), order)};
}

// Each pixel's alpha in both of its words, to go with bluered and greenalpha.
inline words8 alphaof(pixels4 value) {
    return shufflehalves<1, 1, 3, 3>(greenalpha(value));
}

// (a * aweight + b * bweight) >> 8 on all four bytes; the two weights add up to 256 at most.
inline pixels4 weigh(pixels4 a, words8 aweight, pixels4 b, words8 bweight) {
    return joinhighbytes(bluered(a) * aweight + bluered(b) * bweight,
                         greenalpha(a) * aweight + greenalpha(b) * bweight);
}

// (to * weight + from * (256 - weight)) >> 8 on all four bytes, for a weight of 0 to 256. That is
// from + ((to - from) * weight >> 8) modulo 256, which takes half the multiplications of weigh.
inline pixels4 interpolate(pixels4 from, pixels4 to, words8 weight) {
    return addbytes(from, joinhighbytes((bluered(to) - bluered(from)) * weight,
                                        (greenalpha(to) - greenalpha(from)) * weight));
}

// ---- Ints: modulo 2^32

inline ints4 operator+(ints4 a, ints4 b) {
    return {_mm_add_epi32(a.bits, b.bits)};
}

inline ints4 operator-(ints4 a, ints4 b) {
    return {_mm_sub_epi32(a.bits, b.bits)};
}

inline ints4 operator<<(ints4 value, int count) {
    return {_mm_slli_epi32(value.bits, count)};
}

// Signed.
inline ints4 operator>>(ints4 value, int count) {
    return {_mm_srai_epi32(value.bits, count)};
}

// Each int modulo 65536, in lanes 0 to 3 and again in 4 to 7.
inline words8 wraptowords(ints4 value) {
    return shuffle<0, 2, 0, 2>(shufflehalves<0, 2, 0, 2>(as<words8>(value)));
}

// Each int limited to -32768..32767, in lanes 0 to 3 and again in 4 to 7.
inline words8 saturatetowords(ints4 value) {
    return {_mm_packs_epi32(value.bits, value.bits)};
}

// Words 0 to 3, unsigned.
inline ints4 widenlow(words8 value) {
    return {_mm_unpacklo_epi16(value.bits, _mm_setzero_si128())};
}

inline ints4 operator*(ints4 value, u32 factor) {
    const __m128i factors = _mm_set1_epi32(static_cast<int>(factor));
    const __m128 low = _mm_castsi128_ps(_mm_mul_epu32(shuffle<0, 0, 1, 1>(value).bits, factors));
    const __m128 high = _mm_castsi128_ps(_mm_mul_epu32(shuffle<2, 2, 3, 3>(value).bits, factors));
    return {_mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)))};
}

// All ones in the lanes before the given one.
inline ints4 firstlanes(int count) {
    return {_mm_cmpgt_epi32(ints4::all(count).bits, ints4::of(0, 1, 2, 3).bits)};
}

// The lanes as numbers of their own, to index memory with.
inline std::array<u32, 4> unpack(ints4 value) {
    const auto low = static_cast<u64>(value.bits[0]);
    const auto high = static_cast<u64>(shuffle<2, 3, 2, 3>(value).bits[0]);
    return {static_cast<u32>(low), static_cast<u32>(low >> 32), static_cast<u32>(high),
            static_cast<u32>(high >> 32)};
}

// ---- Floats

inline floats4 operator+(floats4 a, floats4 b) {
    return {_mm_add_ps(a.bits, b.bits)};
}

inline floats4 operator-(floats4 a, floats4 b) {
    return {_mm_sub_ps(a.bits, b.bits)};
}

inline floats4 operator*(floats4 a, floats4 b) {
    return {_mm_mul_ps(a.bits, b.bits)};
}

inline floats4 operator/(floats4 a, floats4 b) {
    return {_mm_div_ps(a.bits, b.bits)};
}

// Lanes a, b, c and d of the value.
template <int a, int b, int c, int d>
floats4 shuffle(floats4 value) {
    return {_mm_shuffle_ps(value.bits, value.bits, _MM_SHUFFLE(d, c, b, a))};
}

inline floats4 select(ints4 mask, floats4 whereset, floats4 whereclear) {
    const __m128 bits = _mm_castsi128_ps(mask.bits);
    return {_mm_or_ps(_mm_and_ps(bits, whereset.bits), _mm_andnot_ps(bits, whereclear.bits))};
}

inline floats4 joinlowhalves(floats4 a, floats4 b) {
    return {_mm_movelh_ps(a.bits, b.bits)};
}

inline floats4 squareroot(floats4 value) {
    return {_mm_sqrt_ps(value.bits)};
}

// All ones where the value is a number above 0.
inline ints4 ispositive(floats4 value) {
    return {_mm_castps_si128(_mm_cmpgt_ps(value.bits, _mm_setzero_ps()))};
}

// Within 1.5 * 2^-12 of 1 / value. The exact bits differ between makers of processors.
inline floats4 approximatereciprocal(floats4 value) {
    return {_mm_rcp_ps(value.bits)};
}

// To the nearest, halves to even; 0x80000000 out of range.
inline ints4 roundtoint(floats4 value) {
    return {_mm_cvtps_epi32(value.bits)};
}

inline ints4 truncatetoint(floats4 value) {
    return {_mm_cvttps_epi32(value.bits)};
}

inline floats4 tofloat(ints4 value) {
    return {_mm_cvtepi32_ps(value.bits)};
}

// For values that fit an int.
inline floats4 rounddown(floats4 value) {
    const ints4 whole = truncatetoint(value);
    const __m128 toohigh = _mm_cmpgt_ps(tofloat(whole).bits, value.bits); // -1 where true
    return tofloat(whole + ints4{_mm_castps_si128(toohigh)});
}

// ---- Rows

// Replaces count pixels by change(pixels), four at a time from left to right.
template <class operation>
void changerow(pixel* row, int count, operation change) {
    const auto changefour = [&](pixel* at) { change(pixels4::load(at)).store(at); };
    for (; count >= 16; count -= 16, row += 16) {
        changefour(row);
        changefour(row + 4);
        changefour(row + 8);
        changefour(row + 12);
    }
    for (; count >= 4; count -= 4, row += 4) {
        changefour(row);
    }
    if (count > 0) {
        change(pixels4::load(row, count)).store(row, count);
    }
}

inline void fillrow(pixel* row, int count, pixel colour) {
    changerow(row, count, [colours = pixels4::all(colour)](pixels4) { return colours; });
}

} // namespace nuvo

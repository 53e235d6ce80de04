// How the loops read a sprite, four pixels at a time. An offset counts pixels from the first.
#pragma once

#include "sprites/image.h"
#include "util/lanes.h"

#include <array>

namespace nuvo {

// Four pixels of a sprite.
struct texels4 {
    pixels4 colours;
    pixels4 iskey; // all ones where the stored value is 0; only keyed rules look at it
};

enum class coverage { transparent, opaque, mixed };

// Stored colours.
class directsource {
public:
    explicit directsource(const spriteimage& image) : pixels(image.colours) {}

    texels4 load(std::size_t offset) const { return withkey(pixels4::load(pixels + offset)); }
    texels4 load(std::size_t offset, int count) const {
        return withkey(pixels4::load(pixels + offset, count));
    }
    texels4 gather(std::size_t base, const std::array<u32, 4>& at) const {
        const pixel* from = pixels + base;
        return withkey(pixels4::of(from[at[0]], from[at[1]], from[at[2]], from[at[3]]));
    }

    // What the alphas of eight pixels have in common. This is work for the integer units, which
    // blending leaves idle.
    coverage coverageofeight(std::size_t offset) const {
        constexpr u64 alphas = u64{alphamask} << 32 | alphamask;
        const auto pair = [from = pixels + offset](int first) {
            return from[first] | u64{from[first + 1]} << 32;
        };
        if ((pair(0) & pair(2) & pair(4) & pair(6) & alphas) == alphas) {
            return coverage::opaque;
        }
        const bool shows = ((pair(0) | pair(2) | pair(4) | pair(6)) & alphas) != 0;
        return shows ? coverage::mixed : coverage::transparent;
    }

private:
    static texels4 withkey(pixels4 colours) { return {colours, iszero(colours)}; }

    const pixel* pixels;
};

// Stored indices, each of which has an entry in the palette.
class indexedsource {
public:
    explicit indexedsource(const spriteimage& image)
        : indices(image.indices), palette(image.colours) {}

    texels4 load(std::size_t offset) const {
        const u8* from = indices + offset;
        return {lookup(from[0], from[1], from[2], from[3]), zerobytes(from)};
    }
    texels4 load(std::size_t offset, int count) const {
        const auto last = static_cast<u32>(count - 1);
        return gather(offset, {0, std::min(1U, last), last, last});
    }
    texels4 gather(std::size_t base, const std::array<u32, 4>& at) const {
        const u8* from = indices + base;
        const u32 a = from[at[0]], b = from[at[1]], c = from[at[2]], d = from[at[3]];
        return {lookup(a, b, c, d), zerobytes(a | b << 8 | c << 16 | d << 24)};
    }

private:
    pixels4 lookup(u32 a, u32 b, u32 c, u32 d) const {
        return pixels4::of(palette[a], palette[b], palette[c], palette[d]);
    }

    const u8* indices;
    const pixel* palette;
};

} // namespace nuvo

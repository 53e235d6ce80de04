// The steps that spans are made of. Each is set up once for a triangle, from the raster context,
// and then changes one quad after another.
#pragma once

#include "raster/rastercontext.h"
#include "toolkit/texture.h"

namespace nuvo::raster {

// Words for four pixels: the first pair's, and the second pair's.
struct pairs {
    words8 first;
    words8 second;

    static pairs both(words8 value) { return {value, value}; }
    static pairs of(pixels4 pixels) { return {widenlow(pixels), widenhigh(pixels)}; }
};

// Applies an operation to the first pairs of its arguments, and to the second pairs.
template <class operation, std::same_as<pairs>... arguments>
pairs eachpair(operation&& apply, arguments... values) {
    return {apply(values.first...), apply(values.second...)};
}

// Four neighbouring pixels on their way through a span.
struct quad {
    pixels4 target;       // what is there now
    pairs colour;         // from the vertices, 8.8; the same for both pixels of a pair
    words8 coordinates{}; // (u, v) of each pixel
    pairs weights{};      // of the three vertices, laid out as in weightplanes
    pixels4 texels{};     // if there is only one texture
    pixels4 holes{};      // all ones where nothing is to be drawn
    pairs value{};        // the result so far, which may pass 255 until it is stored
};

// The fourth channel of a pair's first pixel, in all lanes.
inline words8 fourthchannel(words8 pair) {
    return shuffle<0, 0, 0, 0>(shufflelow<3, 3, 3, 3>(pair));
}

// (a * share) >> 16 + (b * (65535 - share)) >> 16
inline words8 mix(words8 a, words8 b, words8 share) {
    return multiplyhigh(a, share) + multiplyhigh(b, share ^ words8::all(0xffff));
}

// ---- Addressing: from coordinates to the columns and rows of texels, always 0 to 127

inline constexpr int texelshift = 7;          // a texel is 128 units
inline constexpr int wrappedtexelshift = 9;   // or 512, so that a word wraps with the texture
inline constexpr int lastcoordinate = 0x3fff; // inside the texture, at 128 units a texel

struct wrap {
    wrap(const rastercontext& /*context*/, int /*texture*/) {}

    words8 operator()(words8 coordinates) const { return coordinates >> wrappedtexelshift; }
};

// The context's clamp bounds, themselves limited to lowest..highest.
template <int lowest, int highest>
class bounds {
public:
    explicit bounds(const rastercontext& context)
        : low(limited(context.clampmin)), high(limited(context.clampmax)) {}

    words8 operator()(words8 coordinates) const { return between(coordinates, low, high); }

private:
    static words8 between(words8 value, words8 low, words8 high) {
        return minimumsigned(maximumsigned(value, low), high);
    }

    static words8 limited(uvpair<i16> bound) {
        return between(words8::pairs(bound.u, bound.v), words8::all(lowest), words8::all(highest));
    }

    words8 low;
    words8 high;
};

struct clamp {
    bounds<0, lastcoordinate> limit;

    clamp(const rastercontext& context, int /*texture*/) : limit(context) {}

    words8 operator()(words8 coordinates) const { return limit(coordinates) >> texelshift; }
};

// An axis whose bounds are wide open repeats.
struct mixed {
    bounds<-0x8000, 0x7fff> limit;

    mixed(const rastercontext& context, int /*texture*/) : limit(context) {}

    words8 operator()(words8 coordinates) const {
        return (limit(coordinates) & words8::all(lastcoordinate)) >> texelshift;
    }
};

// A cell that passes the edge of its atlas goes on at the other side.
struct cell {
    words8 scale;
    words8 origin;

    cell(const rastercontext& context, int texture)
        : scale(words8::all(context.atlasscale[texture])),
          origin(words8::pairs(context.atlasoffset[texture].u, context.atlasoffset[texture].v)) {}

    words8 operator()(words8 coordinates) const {
        return (multiplyhigh(coordinates, scale) + origin) & words8::all(texturesize - 1);
    }
};

// ---- Fetching

// Textures and intensity maps have rows of 256, so a column and a row, packed into two bytes, are
// an index. Gives those of four pixels, in lanes 0 to 3.
inline words8 indicesof(words8 columnsandrows) {
    static_assert(texturepitch == 256 && intensitypitch == 256);
    return as<words8>(narrow(columnsandrows, columnsandrows));
}

// Four elements of a table: two in lanes 0 and 1 of each half of the result.
template <class element>
std::array<pixels4, 2> gather(const element* table, words8 indices) {
    const auto two = [&](u32 both) {
        return pixels4::two(table[both & 0xffff], table[both >> 16]);
    };
    const u64 four = indices.lowhalf();
    return {two(static_cast<u32>(four)), two(static_cast<u32>(four >> 32))};
}

template <class addressing>
struct onetexture {
    const pixel* texels;
    addressing address;

    explicit onetexture(const rastercontext& context, int texture = 0)
        : texels(context.texels[texture]), address(context, texture) {}

    bool ready() const { return texels != nullptr; }

    void operator()(quad& at) const {
        const auto [first, second] = gather(texels, indicesof(address(at.coordinates)));
        at.texels = joinlowhalves(first, second);
        at.value = {widenlow(first), widenlow(second)};
    }
};

// t = 2 * the sum of (texel * weight) >> 16. Rounding can leave a weight just below 0, and a sum
// that is then negative counts as 0.
template <class addressing>
struct threetextures {
    std::array<onetexture<addressing>, 3> textures;

    explicit threetextures(const rastercontext& context)
        : textures{onetexture<addressing>(context, 0), onetexture<addressing>(context, 1),
                   onetexture<addressing>(context, 2)} {}

    bool ready() const { return textures[0].ready() && textures[1].ready() && textures[2].ready(); }

    template <int vertex>
    pairs share(quad at) const {
        const auto weighed = [](words8 texels, words8 weights) {
            return multiplyhighsigned(texels, shuffle<vertex, vertex, vertex, vertex>(weights));
        };
        textures[vertex](at);
        return eachpair(weighed, at.value, at.weights);
    }

    void operator()(quad& at) const {
        const auto total = [](words8 a, words8 b, words8 c) {
            return maximumsigned(a + b + c, words8::all(0)) << 1;
        };
        at.value = eachpair(total, share<0>(at), share<1>(at), share<2>(at));
    }
};

// ---- Combining the texel t with the vertex colour c

// For a step that needs nothing from the context.
struct stateless {
    explicit stateless(const rastercontext& /*context*/) {}
};

// (t * c) >> 16
struct modulate : stateless {
    using stateless::stateless;

    void operator()(quad& at) const {
        at.value =
            eachpair([](words8 t, words8 c) { return multiplyhigh(t, c); }, at.value, at.colour);
    }
};

// t + (c >> 8)
struct add : stateless {
    using stateless::stateless;

    void operator()(quad& at) const {
        at.value = eachpair([](words8 t, words8 c) { return t + (c >> 8); }, at.value, at.colour);
    }
};

// max(0, t - (c >> 8))
struct subtract : stateless {
    using stateless::stateless;

    void operator()(quad& at) const {
        const auto difference = [](words8 t, words8 c) { return subtractsaturated(t, c >> 8); };
        at.value = eachpair(difference, at.value, at.colour);
    }
};

// ---- Meeting the target d

// (s * sourceweight) >> 16 + (d * destweight) >> 16
struct blend {
    words8 sourceweight;
    words8 destweight;

    explicit blend(const rastercontext& context)
        : sourceweight(words8::all(context.sourceweight)),
          destweight(words8::all(context.destweight)) {}

    void operator()(quad& at) const {
        const auto blended = [&](words8 s, words8 d) {
            return multiplyhigh(s, sourceweight) + multiplyhigh(d, destweight);
        };
        at.value = eachpair(blended, at.value, pairs::of(at.target));
    }
};

// Mixes by the modulated alpha; that of a pair's first pixel serves for both.
struct alpha : stateless {
    using stateless::stateless;

    void operator()(quad& at) const {
        const auto blended = [](words8 s, words8 d) { return mix(s, d, fourthchannel(s) << 8); };
        at.value = eachpair(blended, at.value, pairs::of(at.target));
    }
};

// Where the texel is 0 the target stays as it is.
struct key : stateless {
    using stateless::stateless;

    void operator()(quad& at) const { at.holes = iszero(at.texels); }
};

// ---- Light and fog

// (s * b) >> 8, b being the pixel's own byte of the intensity map.
struct intensity {
    std::span<const u8> map;
    bounds<0, lastcoordinate> limit;
    int shift;
    words8 lastindex;

    explicit intensity(const rastercontext& context)
        : map(context.intensitymap), limit(context), shift(texelshift + context.intensityshift),
          lastindex(words8::all(std::min<std::size_t>(map.size(), 0x8000) - 1)) {}

    bool ready() const { return !map.empty(); }

    void operator()(quad& at) const {
        const words8 indices = minimumsigned(indicesof(limit(at.coordinates) >> shift), lastindex);
        const auto [first, second] = gather(map.data(), indices);
        const auto darkened = [](words8 s, words8 bytes) {
            return multiplyhigh(s, shuffle<0, 0, 1, 1>(shufflelow<0, 0, 2, 2>(bytes << 8)));
        };
        at.value = eachpair(darkened, at.value, pairs{as<words8>(first), as<words8>(second)});
    }
};

// Mixes with the fog colour. The pixel's share is twice the visibility less 1 / 32, so that the
// last of a triangle vanishes a little before its visibility does.
struct fogged {
    words8 fogcolour;

    explicit fogged(const rastercontext& context)
        : fogcolour(widenlow(pixels4::all(context.fogcolour))) {}

    // Only the high byte of the visibility is limited: 0x8005 acts as 0x7f05.
    static words8 shareof(words8 colour) {
        const auto visibility =
            as<words8>(lesserbytes(as<pixels4>(fourthchannel(colour)), pixels4::all(0x7fff7fff)));
        return subtractsaturated(visibility + visibility, words8::all(0x800));
    }

    void operator()(quad& at) const {
        const auto faded = [&](words8 s, words8 c) { return mix(s, fogcolour, shareof(c)); };
        at.value = eachpair(faded, at.value, at.colour);
    }
};

} // namespace nuvo::raster

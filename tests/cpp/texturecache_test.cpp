/*
 * Tests the texture cache from the side of its source. The fixture is that source: when a look-up
 * misses, the cache calls back into it, and it answers by defining the texture or record from its
 * own members while counting the request. A test therefore changes record or texels first, looks
 * something up, and reads the count or the entry to learn whether the cache asked again.
 */
#include "toolkit/texturecache.h"

#include <gtest/gtest.h>

#include <random>

namespace nuvo {
namespace {

// Defines whatever is asked for, unless told to answer without defining.
struct textures : testing::Test, texturesource {
    texturecache cache{*this};
    std::array<pixel, texturesize * texturesize> texels{};
    texturerecord record;
    // Unset, a request defines and answers true; set, it defines nothing and gives this answer.
    std::optional<bool> emptyanswer;
    int requests = 0;

    bool requesttexture(u16 id) override {
        ++requests;
        if (!emptyanswer) {
            cache.definetexture(id, record, texels);
        }
        return emptyanswer.value_or(true);
    }

    bool requestrecord(u16 id) override {
        ++requests;
        if (!emptyanswer) {
            cache.definerecord(id, record);
        }
        return emptyanswer.value_or(true);
    }

    // Looking up also marks the texture as used, so the order of these calls decides what is
    // evicted next.
    bool misses(u16 id) {
        requests = 0;
        cache.gettexture(id);
        return requests != 0;
    }

    pixel smoothed(int u, int v) const {
        u32 red = 0, green = 0, blue = 0, count = 0;
        for (int y = v - 1; y <= v + 1; ++y) {
            for (int x = u - 1; x <= u + 1; ++x) {
                const pixel texel = texels[(x & 127) + 128 * (y & 127)];
                // A neighbour over the edge counts only where that direction wraps; masking takes
                // column -1 to 127.
                if (texel != 0 && (record.wrapu || x == (x & 127)) &&
                    (record.wrapv || y == (y & 127))) {
                    red += redof(texel), green += greenof(texel), blue += blueof(texel), ++count;
                }
            }
        }
        const pixel own = texels[u + 128 * v];
        // A hole stays 0 unless the record is opaque. The test of count also keeps the division
        // below from dividing by 0.
        if (count == 0 || (own == 0 && !record.opaque)) {
            return 0;
        }
        return makepixel(alphaof(own), red / count, green / count, blue / count);
    }
};

TEST_F(textures, evictstheleastrecentlyusedtexture) {
    for (u16 id = 200; id < 400; ++id) {
        EXPECT_TRUE(misses(id));
    }
    // All 200 textures fit. Using 200 again leaves 201 the oldest, so loading 1 evicts 201 and
    // spares 202.
    EXPECT_FALSE(misses(200));
    EXPECT_TRUE(misses(1));
    EXPECT_FALSE(misses(200));
    EXPECT_FALSE(misses(202));
    EXPECT_TRUE(misses(201));

    // A definition that is not looked up keeps its slot at the head of the queue.
    cache.definetexture(2, record, texels);
    cache.definetexture(3, record, texels);
    EXPECT_FALSE(misses(3));
    EXPECT_TRUE(misses(2));
}

TEST_F(textures, arecordcomesfromitstextureifthatisresident) {
    record.kind = 1;
    EXPECT_EQ(cache.getrecord(5)->kind, 1);
    record.kind = 2;
    // The stored record still answers with 1. Loading the texture brings the 2 in.
    EXPECT_EQ(cache.getrecord(5)->kind, 1);
    EXPECT_TRUE(misses(5));
    EXPECT_EQ(cache.getrecord(5)->kind, 2);
}

TEST_F(textures, anidthatjavadoesnotdefinegivesnull) {
    EXPECT_FALSE(misses(notexture));
    for (const bool answer : {false, true}) {
        emptyanswer = answer;
        EXPECT_EQ(cache.gettexture(9), nullptr);
        EXPECT_EQ(cache.getrecord(9), nullptr);
    }
    // Two look-ups for each answer: a failure is not remembered, so the cache asks again.
    EXPECT_EQ(requests, 4);
}

TEST_F(textures, scrollsonlywhatwasusedsincethelaststep) {
    record.scrollu = 3;
    record.scrollv = -1;
    const textureentry* entry = cache.gettexture(1);
    for (const auto& [time, offset] :
         {std::pair{20, 1535.9765625F}, {19, 0}, {2560, 0}, {-20, -1535.9765625F}}) {
        for (int lookup = 0; lookup < 300; ++lookup) {
            cache.gettexture(1);
        }
        cache.animate(time);
        // Nothing was looked up since the step before, so this one must not move the texture.
        cache.animate(1000);
        EXPECT_EQ(entry->uoffset[3], offset);
        // The speeds are 3 and -1, hence the factor.
        EXPECT_EQ(entry->voffset[0], offset / -3);
    }
}

TEST_F(textures, smoothstexelsovertheirnonzeroneighbours) {
    std::mt19937 random(4);
    std::generate(texels.begin(), texels.end(), [&] { return random() % 3 == 0 ? random() : 0; });
    for (u16 flags = 0; flags < 8; ++flags) {
        record = {.opaque = (flags & 1) != 0, .wrapu = (flags & 2) != 0, .wrapv = (flags & 4) != 0};
        // The flags double as the id, since a repeated id would be found with its old record.
        const pixel* loaded = cache.gettexture(flags)->texels;
        for (int i = 0; i < 128 * 128; ++i) {
            ASSERT_EQ(loaded[i % 128 + 256 * (i / 128)], smoothed(i % 128, i / 128))
                << "flags " << flags << ", texel " << i;
        }
    }
}

} // namespace
} // namespace nuvo

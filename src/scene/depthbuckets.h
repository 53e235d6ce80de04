// The painter's algorithm: a counting sort of one draw's faces and points, from far to near.
#pragma once

#include "native/sia.h"
#include "scene/projectedvertex.h"

#include <array>
#include <span>

namespace nuvo {

// Something to draw, by a number that only the caller understands, and its depth.
struct drawentry {
    u16 index;
    u16 bucket;
};

// Only buckets that hold something are ever visited, so a sort costs in proportion to its entries.
class depthbuckets {
public:
    explicit depthbuckets(int capacity) : inserted(capacity), sorted(capacity) {}

    // Empties the buckets and spreads them over the depths: one unit each, or as few as will do.
    void begin(depthrange depths);

    // Gives false, and takes nothing, for a depth that no bucket covers.
    bool insert(int index, float depth) {
        const u32 bucket = static_cast<u32>(truncatetoint(depth - nearedge)) >> shift;
        if (bucket >= bucketcount) {
            return false;
        }
        u16& count = bucketcounts[bucket];
        if (count < bucketsize || admitsoverflow(count)) {
            ++count;
            occupied[bucket / bitsperword] |= u32{1} << bucket % bitsperword;
            inserted[entrycount++] = {static_cast<u16>(index), static_cast<u16>(bucket)};
        }
        return true;
    }

    // Entries of one bucket stay in the order of their insertion. Once for each begin.
    std::span<drawentry> fartonear();

private:
    static constexpr int maxbuckets = 2200;
    static constexpr int bitsperword = 32;

    // A bucket takes 64 entries. The first 32 to outgrow that take 512 more; the rest is not drawn.
    static constexpr int bucketsize = 64;
    static constexpr int overflowlists = 32;
    static constexpr int overflowsize = 512;

    bool admitsoverflow(int count) {
        if (count > bucketsize) {
            return count < bucketsize + overflowsize;
        }
        if (overflowlistsused == overflowlists) {
            return false;
        }
        ++overflowlistsused;
        return true;
    }

    template <class visitor>
    void foreachoccupied(visitor visit);

    float nearedge = 0;
    int shift = 0;
    u32 bucketcount = 0;
    int overflowlistsused = 0;
    std::size_t entrycount = 0;

    std::array<u16, maxbuckets> bucketcounts{}; // after the sort, where each bucket ends
    std::array<u32, (maxbuckets + bitsperword - 1) / bitsperword> occupied{}; // a bit per bucket
    SIA<drawentry> inserted;
    SIA<drawentry> sorted;
};

} // namespace nuvo

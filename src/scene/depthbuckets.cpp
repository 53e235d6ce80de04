/*
 * Sorts entries by depth without comparing them: begin fits the buckets to a range, inserts count
 * entries per bucket, and fartonear turns the counts into positions.
 */
#include "scene/depthbuckets.h"

#include <bit>

namespace nuvo {

// From the farthest bucket to the nearest.
template <class visitor>
void depthbuckets::foreachoccupied(visitor visit) {
    for (u32 word = (bucketcount + bitsperword - 1) / bitsperword; word-- > 0;) {
        for (u32 bits = occupied[word]; bits != 0; bits ^= std::bit_floor(bits)) {
            visit(word * bitsperword + std::bit_width(bits) - 1);
        }
    }
}

void depthbuckets::begin(depthrange depths) {
    // This has to precede the new bucketcount, which bounds the walk over the old buckets.
    foreachoccupied([&](u32 bucket) {
        bucketcounts[bucket] = 0;
        occupied[bucket / bitsperword] = 0;
    });
    entrycount = 0;
    overflowlistsused = 0;

    constexpr u32 spare = 2;      // buckets beyond the range, for rounding
    constexpr int rangebits = 11; // what is left of a range that needs a shift
    const auto range = static_cast<u32>(truncatetoint(depths.farthest - depths.nearest));
    nearedge = depths.nearest;
    // A range of 5000 has 13 bits, so shift is 2 and there are 1250 + 2 buckets.
    shift = range + spare > maxbuckets ? static_cast<int>(std::bit_width(range)) - rangebits : 0;
    bucketcount = (range >> shift) + spare;
}

std::span<drawentry> depthbuckets::fartonear() {
    u16 start = 0;
    // Each count becomes its bucket's first position: counts of 3 and 2, farthest first, become 0
    // and 3.
    foreachoccupied([&](u32 bucket) { start += std::exchange(bucketcounts[bucket], start); });
    for (const drawentry entry : inserted.span().first(entrycount)) {
        sorted[bucketcounts[entry.bucket]++] = entry;
    }
    return sorted.span().first(entrycount);
}

} // namespace nuvo

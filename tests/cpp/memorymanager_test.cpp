/*
 * Drives a manager through allocating, sharing, shrinking and clearing blocks, and checks
 * contents, alignment and sizes. The loggingmanager overrides the virtual steps to write letters
 * to a log and to count locks, so that a test can compare the order of the work with an expected
 * string.
 */
#include "util/memorymanager/allocatedmemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace nuvo {
namespace {

// Writes down what it is asked to do: c for a compaction, r for a request, g for growth.
struct loggingmanager : memorymanager {
    using memorymanager::memorymanager;

    std::string log;
    int lockdepth = 0;
    std::function<void()> onrequest = [] {};

    void requestfree() override {
        log += 'r';
        EXPECT_GT(lockdepth, 0);
        onrequest();
    }
    void lock() override { ++lockdepth; }
    void unlock() override { --lockdepth; }
    void compact() override {
        log += 'c';
        memorymanager::compact();
    }
    void grown() override { log += 'g'; }
};

// The third block fits once the gap that the first left is closed. With the fourth, 12,000,000
// bytes are needed: 11,000,000 isn't enough, and a second tenth gives 12,100,000. Releasing the
// third then leaves 5,100,000 free, so the fifth needs no growth.
TEST(memorymanager, compactsthenasksonceandgrowsbyatenth) {
    loggingmanager pool(10'000'000);
    allocatedmemory<u8> first(pool, 5'000'000);
    const allocatedmemory<u8> second(pool, 4'000'000);
    first.release();
    allocatedmemory<u8> third(pool, 5'000'000);
    EXPECT_EQ(std::exchange(pool.log, ""), "c");

    // A million bytes are free, so the first pass does not grow.
    const allocatedmemory<u8> fourth(pool, 3'000'000);
    EXPECT_EQ(std::exchange(pool.log, ""), "crccgcg");
    EXPECT_EQ(pool.capacity(), 12'100'000U);

    pool.onrequest = [&] { third.release(); };
    const allocatedmemory<u8> fifth(pool, 5'000'000);
    EXPECT_EQ(std::exchange(pool.log, ""), "crc");

    // Now only 100,000 are.
    const allocatedmemory<u8> sixth(pool, 200'000);
    EXPECT_EQ(pool.log, "crcg");
    EXPECT_EQ(pool.lockdepth, 0);
}

TEST(memorymanager, blockskeepcontentsandalignmentthroughrandomuse) {
    struct alignas(16) wide {
        u8 first;
    };
    memorymanager pool(0);
    std::array<allocatedmemory<u8>, 20> bytes;
    std::array<allocatedmemory<wide>, 20> wides;
    std::array<u8, 20> marks{};
    std::mt19937 random(3);
    for (int round = 0; round < 5000; ++round) {
        const std::size_t slot = random() % bytes.size();
        const std::size_t other = random() % bytes.size();
        // Both slots now share a block, so the mark goes along.
        if (round % 4 == 0) {
            bytes[slot] = bytes[other];
            marks[slot] = marks[other];
        } else if (round % 4 == 1) {
            bytes[slot].truncate(bytes[slot].count() / 2);
            wides[slot] = allocatedmemory<wide>(pool, random() % 9);
        } else {
            bytes[slot] = allocatedmemory<u8>(pool, random() % 300);
            const auto fresh = bytes[slot].span();
            // Reused memory must come back as zeros, whatever it held.
            ASSERT_EQ(std::count(fresh.begin(), fresh.end(), 0), std::ssize(fresh));
            std::fill(fresh.begin(), fresh.end(), marks[slot] = static_cast<u8>(round));
        }
        // All slots are checked in each round, since one allocation may move the blocks of others.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto held = bytes[i].span();
            ASSERT_EQ(std::count(held.begin(), held.end(), marks[i]), std::ssize(held));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(wides[i].data()) % 16, 0U);
        }
    }
    // The slots hold at most 20 times 299 and 20 times 128 bytes, or 8,540, while 2,500 rounds of
    // about 150 bytes would take 375,000 without reuse.
    EXPECT_LT(pool.capacity(), 100'000U) << "gaps are reused";
}

TEST(memorymanager, ablocklivesuntilitslasthandleandmayoutliveitsmemory) {
    const u32 before = allocatedbytes;
    // On the heap, so that reset can destroy it while handles remain.
    auto pool = std::make_unique<memorymanager>(10'000);
    allocatedmemory<i32> first(*pool, 100);
    allocatedmemory<i32> second = first;
    first[59] = 7;
    first.truncate(60);
    first.release();
    EXPECT_EQ(second[59], 7);
    EXPECT_EQ(allocatedbytes, before + 240);
    EXPECT_THROW(second.truncate(61), RuntimeException);
    EXPECT_NE(allocatedmemory<i32>(*pool, 0).data(), nullptr);

    pool->releaseall();
    EXPECT_TRUE(second.iscleared());
    EXPECT_EQ(second.count(), 0);
    EXPECT_EQ(allocatedbytes, before);
    EXPECT_THROW(allocatedmemory<i32>(*pool, 1), IllegalStateException);
    pool.reset();
    // Copying a handle must not need the pool, which is gone.
    first = second;
    EXPECT_EQ(first.data(), nullptr);
}

// In bytes, 2^29 elements are 2^31, which would fit in a u32 but is refused too, and 2^62 elements
// would wrap to 0 in 64 bits. The empty log shows that the refusal comes before any compaction.
TEST(memorymanager, sizesbeyond32bitsarerefusedwithoutgrowing) {
    loggingmanager pool(100);
    for (const i64 count : {i64{-1}, i64{1} << 29, i64{1} << 30, i64{1} << 62}) {
        EXPECT_THROW(allocatedmemory<i32>(pool, count), OutOfMemory) << count;
    }
    EXPECT_EQ(pool.log, "");
    EXPECT_EQ(pool.lockdepth, 0);
}

} // namespace
} // namespace nuvo

/*
 * Replaces the global operator new and delete, and treats requests made inside the library
 * differently from the rest. Such a request first meets the hook and the limits in libraryheap, is
 * then counted, and takes a recycled block if it is large enough and one is free. Other requests
 * go straight to the system. Every delete passes through release, which offers the memory to the
 * recycler before it frees it.
 */
#include "fuzz/heap.h"

#include "support/jvm.h"
#include "util/memorymanager/poison.h"

#include <bit>
#include <cstdlib>
#include <new>

namespace {

using standin::jvm;
using standin::libraryheap;

void* systemallocate(std::size_t bytes, std::size_t alignment) {
    void* memory = nullptr;
    // posix_memalign wants a power of two that is a multiple of a pointer's size. The plain forms
    // of new pass 0, which is raised here to the default alignment.
    const int error =
        posix_memalign(&memory, std::max(alignment, alignof(std::max_align_t)), bytes);
    return error == 0 ? memory : nullptr;
}

// The sanitizer maps every large block afresh, and the page faults of pools and texture caches
// would take most of the fuzzer's time. These blocks are used again instead: in turn, and poisoned
// meanwhile, so that a stale pointer into one is still seen.
class largeblocks {
public:
    // Null if the size is not kept here, or all blocks of that size are in use.
    void* take(std::size_t bytes) {
        // The width picks a block larger than the request: 65536 to 131071 bytes have 17 bits and
        // take a block of 131072, while exactly 131072 have 18 and take one of twice that.
        const auto bits = static_cast<int>(std::bit_width(bytes));
        if (bits < leastbits || bits > mostbits) {
            return nullptr;
        }
        ring& sized = rings[bits - leastbits];
        for (std::size_t tries = 0; tries < sized.blocks.size(); ++tries) {
            // The turn carries on from one call to the next, so a block just given back is tried
            // again only after the others in its ring.
            block& next = sized.blocks[sized.turn++ % sized.blocks.size()];
            if (next.start == nullptr) {
                next.start = systemallocate(std::size_t{1} << bits, alignment);
                nuvo::poison(next.start, std::size_t{1} << bits);
            }
            if (next.used == 0) {
                next.used = bytes;
                // Only the bytes asked for are opened. The rest of the block stays poisoned, so
                // running past the end is seen too.
                nuvo::unpoison(next.start, bytes);
                return next.start;
            }
        }
        return nullptr;
    }

    // False if the memory came from elsewhere.
    bool giveback(void* memory) {
        // Recycled blocks are all aligned to this, so most other pointers are turned away without
        // a search.
        if (reinterpret_cast<std::uintptr_t>(memory) % alignment != 0) {
            return false;
        }
        for (ring& sized : rings) {
            for (block& each : sized.blocks) {
                if (each.start == memory && each.used != 0) {
                    // The exchange marks the block as free and yields the size that take had
                    // opened.
                    nuvo::poison(memory, std::exchange(each.used, 0));
                    return true;
                }
            }
        }
        return false;
    }

private:
    // There are eight rings, for blocks of 128 KiB to 16 MiB.
    static constexpr int leastbits = 17;
    static constexpr int mostbits = 24;
    static constexpr std::size_t alignment = 128;

    struct block {
        void* start = nullptr;
        std::size_t used = 0; // bytes
    };
    struct ring {
        std::array<block, 6> blocks{};
        std::size_t turn = 0;
    };

    std::array<ring, mostbits - leastbits + 1> rings{};
};

// Needs no code to run at startup, because operator delete may consult it while other globals are
// still being initialised.
constinit largeblocks recycled;

void* allocate(std::size_t bytes, std::align_val_t alignment = {}) noexcept {
    if (jvm::inlibrary()) {
        if (libraryheap.onrequest) {
            libraryheap.onrequest(bytes);
        }
        // fails comes first so that it counts requests that are too large as well. What is refused
        // here never reaches liveblocks.
        if (libraryheap.fails() || bytes > libraryheap.largest) {
            return nullptr;
        }
        ++libraryheap.liveblocks;
        if (void* large = recycled.take(bytes)) {
            return large;
        }
    }
    return systemallocate(bytes, static_cast<std::size_t>(alignment));
}

void* orthrow(void* memory) {
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void release(void* memory) noexcept {
    // Deleting null is allowed and was never counted. The count balances only if what the library
    // allocates is also released inside it.
    if (memory != nullptr && jvm::inlibrary()) {
        --libraryheap.liveblocks;
    }
    // This is asked outside the library as well, since a recycled block must never reach free.
    if (!recycled.giveback(memory)) {
        std::free(memory);
    }
}

} // namespace

// The array forms need no replacement, as the standard ones call these.
void* operator new(std::size_t bytes) {
    return orthrow(allocate(bytes));
}

void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return orthrow(allocate(bytes, alignment));
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocate(bytes);
}

void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(bytes, alignment);
}

void operator delete(void* memory) noexcept {
    release(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}

// Size and alignment can be ignored in every form of delete: recycled blocks are found by address,
// and free takes whatever posix_memalign returned.
void operator delete(void* memory, std::align_val_t) noexcept {
    release(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    release(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    release(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    release(memory);
}

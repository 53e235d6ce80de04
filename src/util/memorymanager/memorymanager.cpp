#include "util/memorymanager/memorymanager.h"

#include "native/faulttranslator.h"
#include "native/heap.h"
#include "platform/bulk.h"
#include "util/memorymanager/poison.h"

#include <utility>

namespace nuvo {
namespace {

constexpr std::size_t bufferalignment = 128;
constexpr u32 slackbytes = 204'800;       // behind the capacity, never given to a block
constexpr u32 comfortablebytes = 307'200; // with less than this free, a full pool grows at once
constexpr float growthfactor = 1.1F;

// Holds a manager's lock. A cleared block has no manager and needs none.
class managerlock {
public:
    explicit managerlock(memorymanager* manager) : manager(manager) {
        if (manager != nullptr) {
            manager->lock();
        }
    }
    managerlock(const managerlock&) = delete;
    managerlock& operator=(const managerlock&) = delete;
    ~managerlock() {
        if (manager != nullptr) {
            manager->unlock();
        }
    }

private:
    memorymanager* manager;
};

u64 alignup(u64 offset, u32 alignment) {
    return (offset + alignment - 1) & ~u64{alignment - 1};
}

std::byte* newbuffer(u64 capacity) {
    return static_cast<std::byte*>(alignedallocate(capacity + slackbytes, bufferalignment));
}

[[noreturn]] void throwcannotgrow(u64 capacity) {
    const int kibibytes = saturatetoint(static_cast<i64>(capacity >> 10));
    throw OutOfMemory(message::format("native(MPR: %d)", kibibytes));
}

} // namespace

void memoryblock::move(std::byte* to) {
    if (address == nullptr) {
        throw RuntimeException("mempool(2)");
    }
    if (to != address) {
        unpoison(to, size);
        copybytes(to, address, size);
        poison(to + size, address - to);
        repoint(to);
    }
}

void memoryblock::repoint(std::byte* to) {
    address = to;
    for (listcursor<memoryhandle> cursor(handles); memoryhandle* handle = cursor.next();) {
        handle->address = to;
    }
}

void memoryblock::shrink(u32 newsize) {
    poison(address + newsize, size - newsize);
    allocatedbytes -= size - newsize;
    size = newsize;
}

void memoryblock::clear() {
    shrink(0);
    unlink();
    repoint(nullptr);
    manager = nullptr;
}

void memoryblock::destroy() {
    if (!handles.alone()) {
        throw RuntimeException("mempool(1)");
    }
    shrink(0);
    delete this;
}

memoryhandle& memoryhandle::operator=(const memoryhandle& other) {
    if (this != &other) {
        release();
        attach(other.block);
    }
    return *this;
}

memoryhandle& memoryhandle::operator=(memoryhandle&& other) noexcept {
    if (this != &other) {
        release();
        takeover(other);
    }
    return *this;
}

void memoryhandle::attach(memoryblock* to) {
    if (to != nullptr) {
        const managerlock locked(to->manager);
        block = to;
        address = to->address;
        linkinto(to->handles);
    }
}

void memoryhandle::detach() {
    const managerlock locked(block->manager);
    unlink();
    address = nullptr;
    if (memoryblock* old = std::exchange(block, nullptr); old->handles.alone()) {
        old->destroy();
    }
}

// The block neither gains nor loses a handle, so this takes no lock.
void memoryhandle::takeover(memoryhandle& other) {
    block = std::exchange(other.block, nullptr);
    address = std::exchange(other.address, nullptr);
    other.unlink();
    if (block != nullptr) {
        linkinto(block->handles);
    }
}

memorymanager::memorymanager(u32 capacity) {
    std::byte* buffer = newbuffer(capacity);
    if (buffer == nullptr) {
        buffer = newbuffer(capacity);
    }
    if (buffer == nullptr) {
        throw OutOfMemory("native(MPA)");
    }
    adopt(buffer, capacity);
}

memorymanager::~memorymanager() {
    clearall();
}

void memorymanager::allocate(memoryhandle& handle, u64 size, u32 alignment) {
    // The owner, asked to free memory, might drop the last other reference to this manager.
    const poolref alive = weak_from_this().lock();
    const managerlock locked(this);
    alignment = std::max<u32>(alignment, leastblockalignment);
    const u64 offset = findspace(size, alignment);

    auto* block = new memoryblock;
    block->manager = this;
    block->address = base + offset;
    block->size = static_cast<u32>(size);
    block->alignment = alignment;
    block->linkinto(blocks);
    allocatedbytes += block->size;
    handle.attach(block);

    unpoison(block->address, block->size);
    fillbytes(block->address, 0, block->size);
}

// The offset at which the new block fits.
u64 memorymanager::findspace(u64 size, u32 alignment) {
    if (size > largestallocation - slackbytes) {
        throwcannotgrow(size);
    }
    const auto candidate = [&] { return alignup(usedbytes(), alignment); };
    const auto fits = [&] { return candidate() + size <= bufferbytes; };

    for (bool mayask = true;; mayask = false) {
        if (isemptied()) {
            throw IllegalStateException("the pool has been emptied");
        }
        if (!fits()) {
            compact();
        }
        if (fits()) {
            return candidate();
        }
        if (mayask) {
            requestfree();
            compact();
        }
        if (!isemptied() && (!mayask || usedbytes() + comfortablebytes > bufferbytes)) {
            grow();
        }
    }
}

// Up to the end of the newest block.
u64 memorymanager::usedbytes() const {
    if (blocks.alone()) {
        return 0;
    }
    const auto* newest = static_cast<const memoryblock*>(blocks.next);
    return static_cast<u64>(newest->address - base) + newest->size + blockgap;
}

void memorymanager::compact() {
    u64 packedend = 0;
    const std::byte* previousend = base;
    for (listcursor<memoryblock> cursor(blocks); memoryblock* block = cursor.next();) {
        if (block->address < previousend) {
            throw RuntimeException("df(1)");
        }
        previousend = block->address + block->size;
        if (previousend > base + bufferbytes) {
            throw RuntimeException("df(2)");
        }
        const u64 offset = alignup(packedend, block->alignment);
        block->move(base + offset);
        packedend = offset + block->size + blockgap;
    }
}

void memorymanager::grow() {
    // A tenth of less than 10 bytes is nothing, and such a pool must grow too.
    const auto tenthmore = static_cast<u64>(bufferbytes * double{growthfactor});
    const u64 newcapacity = std::max(tenthmore, u64{bufferbytes} + 1);
    std::byte* buffer = newbuffer(newcapacity);
    if (buffer == nullptr) {
        throwcannotgrow(newcapacity);
    }
    adopt(buffer, static_cast<u32>(newcapacity));
    grown();
}

// Moves every block to the same offset in a new buffer, and frees the old one.
void memorymanager::adopt(std::byte* buffer, u32 newcapacity) {
    poison(buffer, newcapacity + slackbytes);
    for (listcursor<memoryblock> cursor(blocks); memoryblock* block = cursor.next();) {
        std::byte* to = buffer + (block->address - base);
        unpoison(to, block->size);
        copybytes(to, block->address, block->size);
        block->repoint(to);
    }
    alignedfree(std::exchange(base, buffer), bufferalignment);
    bufferbytes = newcapacity;
    poolbufferstart = reinterpret_cast<std::uintptr_t>(base);
    poolbufferend = poolbufferstart + bufferbytes;
}

void memorymanager::releaseall() {
    const managerlock locked(this);
    clearall();
}

void memorymanager::clearall() {
    for (listcursor<memoryblock> cursor(blocks); memoryblock* block = cursor.next();) {
        block->clear();
    }
    alignedfree(std::exchange(base, nullptr), bufferalignment);
}

} // namespace nuvo

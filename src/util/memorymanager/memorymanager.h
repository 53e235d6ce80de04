// A heap of movable blocks in one buffer.
//
// Blocks lie in the order of their allocation, and a new one goes after the newest. When there is
// no room the manager closes the gaps, asks its owner to free something, and grows. A block that
// moves re-points its handles, but any other pointer into it goes stale: take data pointers again
// after every allocation and after every call into Java.
#pragma once

#include "util/memorymanager/intrusivelist.h"
#include "util/numbers.h"

#include <cstddef>
#include <memory>

namespace nuvo {

// The bytes in the live blocks of all managers.
inline u32 allocatedbytes = 0;

class memorymanager;

// One allocation. It lives as long as it has a handle, which may be longer than its memory.
struct memoryblock : listlink {
    memorymanager* manager = nullptr; // null once cleared
    std::byte* address = nullptr;     // null once cleared
    u32 size = 0;
    u32 alignment = 1;
    listlink handles;

    // Slides the bytes down to the new address.
    void move(std::byte* to);
    // Tells the block and its handles where the bytes now are.
    void repoint(std::byte* to);
    void shrink(u32 newsize);
    // Takes the block's memory away and parts it from its manager.
    void clear();
    void destroy();
};

// A shared reference to a block, or to none.
class memoryhandle : public listlink {
public:
    memoryhandle() = default;
    memoryhandle(const memoryhandle& other) : listlink() { attach(other.block); }
    memoryhandle(memoryhandle&& other) noexcept { takeover(other); }
    memoryhandle& operator=(const memoryhandle& other);
    memoryhandle& operator=(memoryhandle&& other) noexcept;
    ~memoryhandle() { release(); }

    // Lets go of the block, which is destroyed with its last handle.
    void release() {
        if (block != nullptr) {
            detach();
        }
    }

    // True without a block. A block of no bytes, or one whose pool was emptied, is still a block.
    bool isnull() const { return block == nullptr; }
    // True if the block's pool was emptied or destroyed.
    bool iscleared() const { return block != nullptr && address == nullptr; }
    bool shareswith(const memoryhandle& other) const { return block == other.block; }

protected:
    std::byte* address = nullptr; // the block's, so that reading it is one load
    memoryblock* block = nullptr;

private:
    friend memoryblock;
    friend memorymanager;

    void attach(memoryblock* to);
    void detach();
    void takeover(memoryhandle& other);
};

class memorymanager : public std::enable_shared_from_this<memorymanager> {
public:
    explicit memorymanager(u32 capacity);
    memorymanager(const memorymanager&) = delete;
    memorymanager& operator=(const memorymanager&) = delete;
    virtual ~memorymanager();

    // Gives an empty handle a new block of zeros. The alignment is a power of two up to 128.
    void allocate(memoryhandle& handle, u64 size, u32 alignment);

    // Clears every block and frees the buffer, for good.
    void releaseall();
    bool isemptied() const { return base == nullptr; }

    u32 capacity() const { return bufferbytes; }

    // Asks the owner to release blocks.
    virtual void requestfree() {}
    // Reentrant.
    virtual void lock() {}
    virtual void unlock() {}
    // Slides all blocks down, closing the gaps between them.
    virtual void compact();

protected:
    // Called after the buffer has been replaced by a larger one.
    virtual void grown() {}
    void clearall();

private:
    u64 findspace(u64 size, u32 alignment);
    u64 usedbytes() const;
    void grow();
    void adopt(std::byte* buffer, u32 newcapacity);

    std::byte* base = nullptr;
    u32 bufferbytes = 0;
    listlink blocks;
};

// How an object remembers the pool that it allocates from later. Java may empty or destroy the pool
// meanwhile; it then refuses to allocate, but is still there to say so.
using poolref = std::shared_ptr<memorymanager>;

} // namespace nuvo

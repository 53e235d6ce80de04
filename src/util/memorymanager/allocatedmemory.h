#pragma once

#include "native/checks.h"
#include "native/heap.h"
#include "platform/bulk.h"
#include "util/memorymanager/memorymanager.h"

#include <span>

namespace nuvo {

// A typed array in pool memory. Copies share the block, and with it the elements.
//
// Making, copying and releasing one take the pool's lock, so none may happen under a critical pin.
// Pointers, references and spans into one are good until the next allocation or call into Java.
template <class element>
class allocatedmemory : public memoryhandle {
    static_assert(std::is_trivially_copyable_v<element>, "blocks are moved as bytes");

public:
    allocatedmemory() = default;

    // All bytes start as 0.
    allocatedmemory(memorymanager& manager, i64 count) {
        manager.allocate(*this, bytesfor<element>(count), alignof(element));
    }

    // A copy of elements that are not in pool memory, such as a pinned Java array's.
    allocatedmemory(memorymanager& manager, std::span<const element> source)
        : allocatedmemory(manager, static_cast<i64>(source.size())) {
        copyelements(data(), source.data(), source.size());
    }

    // 0 without a block, and once the pool is emptied.
    int count() const { return block != nullptr ? block->size / sizeof(element) : 0; }

    element* data() { return reinterpret_cast<element*>(address); }
    const element* data() const { return reinterpret_cast<const element*>(address); }
    std::span<element> span() { return {data(), static_cast<std::size_t>(count())}; }
    std::span<const element> span() const { return {data(), static_cast<std::size_t>(count())}; }
    element& operator[](std::size_t index) { return data()[index]; }
    const element& operator[](std::size_t index) const { return data()[index]; }

    // Copies the first n elements of the source; a source without a block empties this array.
    void copy(const allocatedmemory& source, int n) {
        if (source.isnull()) {
            release();
            return;
        }
        assertion(n <= count() && n <= source.count(), "n<=length");
        copyelements(data(), source.data(), n);
    }

    // Gives the elements from newcount on back to the pool.
    void truncate(int newcount) {
        assertion(newcount >= 0 && newcount <= count(), "newlength<=length");
        if (block != nullptr) {
            block->shrink(newcount * sizeof(element));
        }
    }
};

// A pinned Java array as a new typed array; one without a block for a null array.
template <class guard>
auto copyarray(const guard& source, memorymanager& manager) {
    using array = allocatedmemory<typename guard::value_type>;
    return source.isnull() ? array() : array(manager, source);
}

} // namespace nuvo

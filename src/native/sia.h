#pragma once

#include "native/exceptions.h"
#include "native/heap.h"
#include "platform/bulk.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

namespace nuvo {

// A simple aligned array on the runtime's heap: fixed in size, and, unlike pool memory, in place.
template <class element>
class SIA {
public:
    SIA() = default;

    // Every element starts as zero, or empty.
    explicit SIA(std::int64_t count)
        : elements(static_cast<element*>(alignedallocate(bytesfor<element>(count), alignment))),
          length(static_cast<int>(count)) {
        if (elements == nullptr) {
            throw OutOfMemory("native(SIA)");
        }
        if constexpr (std::is_trivial_v<element>) {
            fillbytes(elements, 0, length * sizeof(element));
        } else {
            std::uninitialized_value_construct_n(elements, length);
        }
    }

    SIA(SIA&& other)
    noexcept
        : elements(std::exchange(other.elements, nullptr)), length(std::exchange(other.length, 0)) {
    }
    SIA& operator=(SIA other) noexcept {
        std::swap(elements, other.elements);
        std::swap(length, other.length);
        return *this;
    }
    ~SIA() {
        std::destroy_n(elements, length);
        alignedfree(elements, alignment);
    }

    int count() const { return length; }
    element* data() { return elements; }
    const element* data() const { return elements; }
    std::span<element> span() { return {elements, static_cast<std::size_t>(length)}; }
    std::span<const element> span() const { return {elements, static_cast<std::size_t>(length)}; }
    element& operator[](std::size_t index) { return elements[index]; }
    const element& operator[](std::size_t index) const { return elements[index]; }

private:
    static constexpr std::size_t alignment = std::max<std::size_t>(alignof(element), 16);

    element* elements = nullptr;
    int length = 0;
};

} // namespace nuvo

// The program's operator new is replaced, so that the library's use of the heap can be counted and
// refused. Allocations by the test and the stand-in JVM are left alone.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace standin {

struct heapwatch {
    int liveblocks = 0;
    std::size_t largest = std::numeric_limits<std::size_t>::max(); // more is refused
    int untilfailure = 0; // if positive, the request that brings it down to 0 is refused
    int failures = 0;     // of that kind, so far
    std::function<void(std::size_t bytes)> onrequest{};

    // Counts a request for memory, which may be the JVM's; true if it is the one to refuse.
    bool fails() {
        const bool due = untilfailure > 0 && --untilfailure == 0;
        failures += due ? 1 : 0;
        return due;
    }
};

inline heapwatch libraryheap;

} // namespace standin

// Bulk copies and fills from which a hardware fault can unwind.
//
// The compiler takes memcpy, memmove and memset (and so std::copy) as unable to throw, and a fault
// inside one would end the process. Pixels and pool memory are therefore moved with these.
#pragma once

#include <cstddef>
#include <type_traits>

namespace nuvo {

// The two ranges may overlap.
void copybytes(void* to, const void* from, std::size_t count);
void fillbytes(void* to, unsigned char value, std::size_t count);

template <class element>
void copyelements(element* to, const element* from, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<element>);
    copybytes(to, from, count * sizeof(element));
}

} // namespace nuvo

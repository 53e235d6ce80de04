// The C library's memmove and memset have no tables that our unwinder could read, so a fault inside
// them could not be caught. These loops take their place.
#include "platform/bulk.h"

#include <cstdint>

namespace nuvo {
namespace {

using byte = unsigned char;
using chunk [[gnu::vector_size(16), gnu::aligned(1), gnu::may_alias]] = byte;
using word [[gnu::aligned(1), gnu::may_alias]] = std::uint32_t;

void copychunk(byte* to, const byte* from) {
    *reinterpret_cast<chunk*>(to) = *reinterpret_cast<const chunk*>(from);
}

void copyword(byte* to, const byte* from) {
    *reinterpret_cast<word*>(to) = *reinterpret_cast<const word*>(from);
}

void copyforwards(byte* to, const byte* from, std::size_t count) {
    std::size_t done = 0;
    for (; count - done >= sizeof(chunk); done += sizeof(chunk)) {
        copychunk(to + done, from + done);
    }
    for (; count - done >= sizeof(word); done += sizeof(word)) {
        copyword(to + done, from + done);
    }
    for (; done < count; ++done) {
        to[done] = from[done];
    }
}

void copybackwards(byte* to, const byte* from, std::size_t count) {
    for (; count >= sizeof(chunk); count -= sizeof(chunk)) {
        copychunk(to + count - sizeof(chunk), from + count - sizeof(chunk));
    }
    for (; count > 0; --count) {
        to[count - 1] = from[count - 1];
    }
}

} // namespace

void copybytes(void* to, const void* from, std::size_t count) {
    const std::uintptr_t ahead =
        reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from);
    const auto copy = ahead < count ? copybackwards : copyforwards;
    copy(static_cast<byte*>(to), static_cast<const byte*>(from), count);
}

void fillbytes(void* to, unsigned char value, std::size_t count) {
    byte* next = static_cast<byte*>(to);
    for (; count >= sizeof(chunk); count -= sizeof(chunk), next += sizeof(chunk)) {
        *reinterpret_cast<chunk*>(next) = chunk{} + value;
    }
    for (; count > 0; --count) {
        *next++ = value;
    }
}

} // namespace nuvo

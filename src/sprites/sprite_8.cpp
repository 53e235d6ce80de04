#include "sprites/sprite_8.h"

namespace nuvo {
namespace {

// How many colours a palette needs for the loops to look up any of these indices unchecked.
std::size_t coloursneeded(const sourcerows<u8>& source) {
    std::size_t needed = 0;
    for (int row = 0; row < source.height && !source.empty(); ++row) {
        needed = std::max(needed, std::ranges::max(source.row(row)) + std::size_t{1});
    }
    return needed;
}

} // namespace

sprite_8::sprite_8(nuvo::toolkit& toolkit, memorymanager& pool, std::span<const pixel> colours,
                   const sourcerows<u8>& source)
    : sprite(toolkit, source.checked("indices").width, source.height) {
    // Rows may overlap, so a short array can describe a size that no pool holds. This refuses it
    // before any time is spent on searching its indices.
    const auto count = static_cast<i64>(bytesfor<u8>(i64{width} * height));
    const std::size_t entries = std::max(colours.size(), coloursneeded(source));
    palette = allocatedmemory<pixel>(pool, static_cast<i64>(entries));
    indices = allocatedmemory<u8>(pool, count);
    copyelements(palette.data(), colours.data(), colours.size());
    source.copyto(indices.data(), width);
}

spriteimage sprite_8::image() const {
    return {palette.data(), indices.data(), width};
}

} // namespace nuvo

#include "sprites/sprite_8.h"

namespace nuvo {

sprite_8::sprite_8(nuvo::toolkit& toolkit, memorymanager& pool, std::span<const pixel> colours,
                   const sourcerows<u8>& source)
    : sprite(toolkit, source.checked("indices").width, source.height) {
    palette = allocatedmemory<pixel>(pool, colours);
    indices = allocatedmemory<u8>(pool, i64{width} * height);
    source.copyto(indices.data(), width);

    // The loops look up any index unchecked. It is the copy that is searched: Java's rows may
    // overlap, so a short array can describe more pixels than any pool holds.
    const int needed = source.empty() ? 0 : std::ranges::max(indices.span()) + 1;
    if (palette.count() < needed) {
        palette = allocatedmemory<pixel>(pool, needed);
        copyelements(palette.data(), colours.data(), colours.size());
    }
}

spriteimage sprite_8::image() const {
    return {palette.data(), indices.data(), width};
}

} // namespace nuvo

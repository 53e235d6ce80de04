// What the natives of the two glyph classes share.
#pragma once

#include "native/arrays.h"
#include "sprites/glyphset.h"

namespace nuvo {

struct javaglyphs {
    jobjectArray masks;
    jintArray widths, heights, xoffsets, yoffsets;
};

// A null array, or a null mask, counts as an empty one.
inline glyphtables copyglyphs(JNIEnv* env, const javaglyphs& from, memorymanager& pool) {
    const auto copy = [&](jintArray table) {
        return copyarray(arrayelements<const jint>(env, table), pool);
    };
    const javaarray masks(env, from.masks);
    glyphtables tables{copy(from.widths), copy(from.heights), copy(from.yoffsets),
                       copy(from.xoffsets), SIA<allocatedmemory<u8>>(masks.length)};
    for (jsize i = 0; i < masks.length; ++i) {
        const auto mask = masks.at<jbyteArray>(i);
        tables.masks[i] = copyarray(arrayelements<const u8>(env, mask.get()), pool);
    }
    return tables;
}

} // namespace nuvo

/*
 * Keeps smoothed textures in one block of texels, and bare records in a second set of slots, both
 * found by texture id. A lookup that finds no slot asks the source and then looks again, as
 * definetexture or definerecord may have filled one meanwhile. New definitions take over the least
 * recently used slot, so a returned pointer is good only until its slot is reused. Looking up a
 * scrolling texture also queues it for animate, which moves the queued ones and empties the queue.
 */
#include "toolkit/texturecache.h"

#include "util/memorymanager/poison.h"

namespace nuvo {
namespace {

// The blue, green and red of some non-zero texels and their number, added up 16 bits apart.
using texelsum = u64;
using sumrow = std::array<texelsum, texturesize>;

// At most nine texels are added up, so a field reaches 9 * 255 = 2295 and never carries into the
// next.
texelsum sumof(pixel texel) {
    if (texel == 0) {
        return 0;
    }
    return u64{1} << 48 | u64{redof(texel)} << 32 | u64{greenof(texel)} << 16 | blueof(texel);
}

// The sum must hold at least one texel, or the count divides by 0. Reds of 10, 20 and 33 add up to
// 63 with a count of 3, giving 21.
pixel averageof(texelsum sum) {
    const auto field = [&](int index) { return static_cast<u32>(sum >> (16 * index)) & 0xffff; };
    const u32 count = field(3);
    return makepixel(0, field(2) / count, field(1) / count, field(0) / count);
}

// Each texel of row v, which may be just outside the texture, with its left and right neighbours.
sumrow sumsalongrow(texturecache::sourcetexels source, int v, const texturerecord& record) {
    constexpr int last = texturesize - 1;
    sumrow sums{};
    // Without wrapping, a row outside adds neither colour nor count, so edge texels average fewer
    // neighbours. With wrapping, the mask below turns row -1 into 127.
    if (!record.wrapv && (v < 0 || v > last)) {
        return sums;
    }
    const auto row = source.subspan((v & last) * texturesize, texturesize);
    const auto at = [&](int u) {
        return record.wrapu || (u >= 0 && u <= last) ? sumof(row[u & last]) : 0;
    };
    for (int u = 0; u <= last; ++u) {
        sums[u] = at(u - 1) + at(u) + at(u + 1);
    }
    return sums;
}

} // namespace

texturecache::texturecache(texturesource& source)
    : source(source), texelstore(slotcount * texturesize * texturesize) {
    poison(texelstore.data(), texelstore.span().size_bytes()); // until a texture is loaded there
    for (int slot = 0; slot < slotcount; ++slot) {
        // Two slots lie side by side in each band of 128 rows: slot 3 starts at 1 * 128 * 256 +
        // 128 = 32896.
        entries[slot].texels =
            &texelstore[slot / 2 * texturesize * texturepitch + slot % 2 * texturesize];
    }
}

const textureentry* texturecache::gettexture(u16 id) {
    if (id == notexture ||
        (textureslots.find(id) == slotmap::noslot && !source.requesttexture(id))) {
        return nullptr;
    }
    const u8 slot = textureslots.find(id);
    if (slot == slotmap::noslot) {
        return nullptr;
    }
    textureslots.touch(slot);
    textureentry& entry = entries[slot];
    // The flag keeps a slot from being queued twice before the next animate.
    if (!entry.animated && (entry.record.scrollu != 0 || entry.record.scrollv != 0)) {
        entry.animated = true;
        animatedlist[animatedcount++] = slot;
    }
    return &entry;
}

const texturerecord* texturecache::getrecord(u16 id) {
    if (id == notexture) {
        return nullptr;
    }
    // A loaded texture supplies its own record. Going through gettexture counts as a use of it,
    // and queues it if it scrolls.
    if (textureslots.find(id) != slotmap::noslot) {
        return &gettexture(id)->record;
    }
    if (recordslots.find(id) == slotmap::noslot && !source.requestrecord(id)) {
        return nullptr;
    }
    const u8 slot = recordslots.find(id);
    if (slot == slotmap::noslot) {
        return nullptr;
    }
    recordslots.touch(slot);
    return &records[slot];
}

void texturecache::definerecord(u16 id, const texturerecord& record) {
    records[recordslots.assign(id)] = record;
}

void texturecache::definetexture(u16 id, const texturerecord& record, sourcetexels texels) {
    // The slot stays the least recently used until a lookup touches it, so a second definition
    // before that would take the same slot.
    textureentry& entry = entries[textureslots.assign(id)];
    entry.record = record;
    // The animated flag is left alone: if the slot is still queued, the next animate gives it the
    // new texture's offsets.
    entry.uoffset = entry.voffset = {};
    loadtexels(entry, texels);
}

// Smooths the texture: a texel keeps its alpha and takes the average colour of the non-zero texels
// among the nine round it. Texels of 0 stay 0 unless the texture is opaque.
void texturecache::loadtexels(textureentry& entry, sourcetexels source) {
    // Three rows of sums roll down the texture, so each texel's nine neighbours take only two more
    // additions.
    sumrow above = sumsalongrow(source, -1, entry.record);
    sumrow level = sumsalongrow(source, 0, entry.record);
    for (int v = 0; v < texturesize; ++v) {
        const sumrow below = sumsalongrow(source, v + 1, entry.record);
        // Only half of the pitch is opened, since the other half belongs to the neighbouring slot.
        unpoison(entry.texels + texturepitch * v, texturesize * sizeof(pixel));
        for (int u = 0; u < texturesize; ++u) {
            const pixel texel = source[u + texturesize * v];
            const texelsum sum = above[u] + level[u] + below[u];
            // Testing the sum also keeps averageof from dividing by 0.
            const bool hole = sum == 0 || (texel == 0 && !entry.record.opaque);
            entry.texels[u + texturepitch * v] = hole ? 0 : (texel & alphamask) | averageof(sum);
        }
        above = level;
        level = below;
    }
}

void texturecache::animate(int time) {
    constexpr int timeperstep = 20;
    constexpr float unitspertexel = 65535.0F / texturesize;
    // Dropping 128 steps moves a texture by whole widths, which does not show. At time 2600, 130
    // steps become 2, and a scrollu of 3 gives 6 texels, an offset of about 3072.
    const int steps = time / timeperstep % texturesize;
    for (const u8 slot : std::span(animatedlist).first(std::exchange(animatedcount, 0))) {
        textureentry& entry = entries[slot];
        entry.uoffset.fill(static_cast<float>(entry.record.scrollu * steps) * unitspertexel);
        entry.voffset.fill(static_cast<float>(entry.record.scrollv * steps) * unitspertexel);
        entry.animated = false;
    }
}

} // namespace nuvo

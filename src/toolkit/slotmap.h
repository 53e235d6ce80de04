#pragma once

#include "toolkit/texture.h"

namespace nuvo {

// Which texture id has which of a cache's slots, and which slot has gone unused the longest.
class slotmap {
public:
    static constexpr u8 slotcount = 200;
    static constexpr u8 noslot = 0xff;

    slotmap() {
        slotof.fill(noslot);
        ownerof.fill(notexture);
        for (int slot = 0; slot <= slotcount; ++slot) {
            link(slot, (slot + 1) % (slotcount + 1));
        }
    }

    u8 find(u16 id) const { return slotof[id]; }

    // Gives the id the least recently used slot, which stays so until it is touched.
    u8 assign(u16 id) {
        const u8 slot = next[sentinel];
        slotof[ownerof[slot]] = noslot;
        ownerof[slot] = id;
        slotof[id] = slot;
        return slot;
    }

    // Makes the slot the most recently used.
    void touch(u8 slot) {
        if (next[slot] != sentinel) {
            link(prev[slot], next[slot]);
            link(prev[sentinel], slot);
            link(slot, sentinel);
        }
    }

private:
    static constexpr u8 sentinel = slotcount; // closes the ring, between newest and oldest

    void link(u8 older, u8 newer) {
        next[older] = newer;
        prev[newer] = older;
    }

    std::array<u8, 65536> slotof;
    std::array<u16, slotcount> ownerof;
    std::array<u8, slotcount + 1> next;
    std::array<u8, slotcount + 1> prev;
};

} // namespace nuvo

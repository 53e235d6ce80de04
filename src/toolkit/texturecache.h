#pragma once

#include "native/sia.h"
#include "toolkit/slotmap.h"
#include "toolkit/texture.h"

#include <span>

namespace nuvo {

// Where textures come from. Each request answers true after defining the id in the cache.
class texturesource {
public:
    virtual bool requesttexture(u16 id) = 0;
    virtual bool requestrecord(u16 id) = 0;

protected:
    ~texturesource() = default;
};

// The 200 textures used last, and the records of 200 more whose texels were not needed.
//
// A lookup that misses calls Java, which may move pool memory and redefine any slot. What a lookup
// returns stays in place for the life of the cache, but may by then describe another texture.
class texturecache {
public:
    using sourcetexels = std::span<const pixel, texturesize * texturesize>;

    explicit texturecache(texturesource& source);

    // Both give null for notexture and for an id that Java does not define.
    const textureentry* gettexture(u16 id);
    const texturerecord* getrecord(u16 id);

    void definerecord(u16 id, const texturerecord& record);
    void definetexture(u16 id, const texturerecord& record, sourcetexels texels);

    // Scrolls the textures that were looked up since the last call to where they are at this time.
    void animate(int time);

private:
    static constexpr int slotcount = slotmap::slotcount;

    static void loadtexels(textureentry& entry, sourcetexels source);

    texturesource& source;
    SIA<pixel> texelstore; // slots lie side by side in pairs, which gives texturepitch
    std::array<textureentry, slotcount> entries;
    std::array<texturerecord, slotcount> records;
    slotmap textureslots;
    slotmap recordslots;
    std::array<u8, slotcount> animatedlist{};
    std::size_t animatedcount = 0;
};

} // namespace nuvo

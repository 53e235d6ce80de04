#pragma once

#include "util/pixel.h"

namespace nuvo {

// Red, green and blue limited to 4..252, which leaves the rasterizer room to step them without
// wrapping round; alpha limited to 252.
constexpr pixel clampcolour(pixel colour) {
    constexpr auto limit = [](u32 channel) { return std::clamp<u32>(channel, 4, 252); };
    return makepixel(std::min<u32>(alphaof(colour), 252), limit(redof(colour)),
                     limit(greenof(colour)), limit(blueof(colour)));
}

// The range of a vertex's visibility in either fog. A colour's top byte holds half of it.
inline constexpr int leastvisibility = 16;
inline constexpr int fullvisibility = 255;

constexpr int limitvisibility(int visibility) {
    return std::clamp(visibility, leastvisibility, fullvisibility);
}

// The toolkit's fog: by depth, in front of the far plane, or, while that is on, by world height.
struct fog {
    static constexpr float fogband = 255;

    float fogdepth = fogband; // how far in front of the far plane fog begins; 0 for none
    pixel fogcolour = 0;
    pixel savedfogcolour = 0; // from before height fog was switched on
    bool heightfog = false;
    int heightfogoffset = 0; // added to a vertex's world height

    void setdepthfog(pixel colour, bool on) {
        fogcolour = clampcolour(colour);
        fogdepth = on ? fogband : 0;
    }

    void beginheightfog(int offset, pixel colour) {
        savedfogcolour = fogcolour;
        changeheightfog(offset, clampcolour(colour));
        heightfog = true;
    }

    void changeheightfog(int offset, pixel colour) {
        heightfogoffset = offset;
        fogcolour = colour;
    }

    void endheightfog() {
        fogcolour = savedfogcolour;
        heightfog = false;
    }
};

} // namespace nuvo

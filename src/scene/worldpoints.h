// Sprites and discs at places in the world, which shrink with their depth.
#pragma once

#include "native/sia.h"
#include "scene/projectedvertex.h"

namespace nuvo {

// Java's arrays, each long enough for the count.
struct pointarrays {
    int count;
    std::span<const i32> coordinates; // three for each point, in 4096ths
    std::span<const pixel> colours;
    std::span<const i32> sizes;
    std::span<const u16> textureids; // notexture for a disc
    std::span<const u8> priorities;  // may be empty
};

// The points of one draw. They are copied in, as drawing them may call Java, which nobody may do
// while its arrays are pinned.
class worldpoints {
public:
    static constexpr int capacity = 8191;

    void load(const pointarrays& source);
    // Through the toolkit's camera. Widens the depths to take every point in.
    void project(const toolkit& kit, depthrange& depths);

    int count() const { return loaded; }
    float depth(int point) const { return projected[point].camera.z; }
    u8 priority(int point) const { return looks[point].priority; }

    // Draws one projected point.
    void drawworldpointsprite(toolkit& kit, int point) const;
    // Projects them all, and draws in their order those whose centres the viewer sees.
    void drawpointbatch(const toolkit& viewer, toolkit& kit);

private:
    struct look {
        pixel colour;
        i32 size; // four times the size in pixels at a depth of 1
        u16 textureid;
        u8 priority;
    };

    void drawpointsprite(toolkit& kit, int point, int size) const;

    int loaded = 0;
    SIA<i32> coordinates{3 * capacity};
    SIA<look> looks{capacity};
    SIA<projectedpoint> projected{capacity};
};

} // namespace nuvo

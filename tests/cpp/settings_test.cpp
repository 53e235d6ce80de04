// The toolkit's lights and fog, which Java can set but not read.
#include "toolkit/fog.h"
#include "toolkit/lighting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuvo {
namespace {

// Checks values the light and fog settings derive from their input. A direction is scaled to unit
// length, so (3, 3, -6) gives z = -2 / sqrt(6), and shadow shifts are x and z over y in 256ths. A
// level or zero direction gives no shift instead of dividing by zero.
TEST(lighting, shadowsfollowtheunitdirectionofthelight) {
    lighting lights;
    lights.setlight(0, 1, 1, {3, 3, -6});
    EXPECT_FLOAT_EQ(lights.lightdirection.z, -2 / std::sqrt(6.0F));
    EXPECT_EQ(std::pair(lights.shadowshiftx, lights.shadowshiftz), std::pair(256, -512));
    for (const vector3 level : {vector3{1, 0, 0}, vector3{}}) {
        lights.setlight(0, 1, 1, level);
        EXPECT_EQ(lights.lightdirection.x, level.x);
        EXPECT_EQ(std::pair(lights.shadowshiftx, lights.shadowshiftz), std::pair(0, 0));
    }
}

TEST(lighting, apointlightsfactorisatmost1) {
    lighting lights;
    // Five whole numbers per light. The factor 2 counts as 1, as does one that is not a number,
    // while 0.5 halves 25600.
    const std::array ints{0, 0, 0, 10, 1, 0, 0, 0, 10, 2, 0, 0, 0, 10, 3};
    lights.setpointlights(3, ints, std::array{2.0F, 0.5F, NAN});
    EXPECT_EQ(lights.pointlightrange, (std::array<float, 4>{25600, 12800, 25600, 0}));
}

TEST(fog, heightfogsavesonecolour) {
    fog state;
    state.setdepthfog(0xffff0080, true);
    state.beginheightfog(0, 0);
    EXPECT_EQ(state.fogcolour, 0x00040404U);
    state.endheightfog();
    EXPECT_EQ(state.fogcolour, 0xfcfc0480U);
    state.beginheightfog(0, 0);
    // A second begin saves the first one's colour over the depth fog's, so the end returns to the
    // first height fog.
    state.beginheightfog(0, 0x808080);
    state.endheightfog();
    EXPECT_EQ(state.fogcolour, 0x00040404U);
}

} // namespace
} // namespace nuvo

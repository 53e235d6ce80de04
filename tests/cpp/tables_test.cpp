/*
 * Builds the colour and sine tables and compares chosen entries with expected values; a test must
 * call the builder before it reads.
 */
#include "toolkit/tables.h"

#include <gtest/gtest.h>

namespace nuvo {
namespace {

TEST(tables, hslcolourshavetheworkedvalues) {
    buildhsltable();
    EXPECT_EQ(hsltable[0x0000], 0x000000U);
    EXPECT_EQ(hsltable[0x007f], 0xfefefeU);
    EXPECT_EQ(hsltable[0x0040], 0xa49796U);
    EXPECT_EQ(hsltable[0xffc0], 0xfa1629U);
    EXPECT_EQ(hsltable[0xffff], 0xfffdfdU);
    EXPECT_LE(*std::max_element(hsltable.begin(), hsltable.end()), rgbmask);
}

TEST(tables, sinesuseastepofsingleprecision) {
    buildsincostables();
    EXPECT_EQ(sintable[4096], 1.0F);
    EXPECT_EQ(costable[8192], -1.0F);
    // These two would be 0 for exact angles, but a quarter and a half turn are rounded to single
    // precision.
    EXPECT_NEAR(costable[4096], -4.4e-8, 0.1e-8);
    EXPECT_NEAR(sintable[8192], -8.7e-8, 0.1e-8);
}

} // namespace
} // namespace nuvo

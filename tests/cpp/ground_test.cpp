#include "ground/groundmap.h"
#include "raster/rastercontext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nuvo {
namespace {

// The rows of a mask of 6 by 4 cells, with a space after each.
std::string filled(const celltriangle& corners) {
    memorymanager pool(64);
    footprintmask mask(pool, 6 * 4);
    mask.width = 6;
    mask.height = 4;
    filltriangle(mask, corners);
    std::string picture;
    for (int i = 0; i < mask.bytes.count(); ++i) {
        picture += mask.bytes[i] != 0 ? "#" : ".";
        picture += i % mask.width == mask.width - 1 ? " " : "";
    }
    return picture;
}

TEST(footprint, fill) {
    EXPECT_EQ(filled({{{0, 0}, {4, 0}, {0, 4}}}), "####.. ###... ##.... #..... ");
    EXPECT_EQ(filled({{{0, 0}, {0, 4}, {4, 0}}}), "...... ...... ...... ...... ");
    EXPECT_EQ(filled({{{1, 0}, {6, 2}, {0, 4}}}), "...... ###... ###### ###... ");
    EXPECT_EQ(filled({{{5, 0}, {6, 4}, {0, 3}}}), "...... ...##. .####. #####. ");
    EXPECT_EQ(filled({{{-9, -3}, {11, -3}, {-9, 17}}}), "###### ###### ###### #####. ");
}

// Under the sanitizers this also shows that nothing is read or written outside a block.
TEST(shadowmap, stripsofeverysize) {
    constexpr int width = 3;
    constexpr int depth = 7;
    const std::vector<i32> heights((width + 1) * (depth + 1));
    for (const int tilesize : {1, 8, 128, 256}) {
        for (const int detailshift : {0, 3, 9}) {
            SCOPED_TRACE(testing::Message() << tilesize << " >> " << detailshift);
            toolkit settings;
            settings.detailshift = detailshift;
            const auto pool = std::make_shared<memorymanager>(1 << 22);
            groundmap map(settings, *pool, {width, depth, tilesize, heights, heights}, GF_SHADOWS);

            // Larger than the map.
            const int columns = (width * tilesize >> detailshift) + 3;
            const int rows = (depth * tilesize >> detailshift) + 3;
            footprintmask mask(*pool, columns * rows);
            mask.width = columns;
            mask.height = rows;
            fillbytes(mask.bytes.data(), 1, mask.bytes.count());
            map.shadowmap->add(mask, {-1, -1});
            settings.detailshift = 1;

            std::vector<std::unique_ptr<complexground>> tiles;
            for (int i = 0; i < width * depth; ++i) {
                tiles.push_back(std::make_unique<complexground>(*pool, groundscratch{}, 0));
                map.shadowmap->prepareshadow(*tiles.back(), {i / depth, i % depth});
            }
            const int last = (texturesize - 1) >> map.shadowmap->intensityshift();
            EXPECT_EQ(last + 1, std::clamp(tilesize >> detailshift, 1, texturesize));
            for (const auto& tile : tiles) {
                ASSERT_LT(tile->intensitycolumn + last, intensitypitch);
                const int index = tile->intensitycolumn + last + last * intensitypitch;
                ASSERT_LT(index, tile->intensity.count());
                EXPECT_GE(tile->intensity[index], 210);
                EXPECT_LT(tile->intensity[index], 255);
            }
        }
    }
}

} // namespace
} // namespace nuvo

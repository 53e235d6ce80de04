/*
 * Compares footprint masks, view lights, triangle cuts and shadow strips with worked results. The
 * function filled draws a mask as text. The hillside fixture builds a map around one hand-made
 * tile, and its light() adds a view light before a test reads that tile back. The shadow test
 * builds its own map for each pair of sizes.
 */
#include "cpp/listof.h"
#include "ground/groundmap.h"
#include "ground/splitground.h"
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

// A row is filled from its left edge to its right one, both rounded down, without the cell at the
// right. In the third triangle row 1 runs from 0.75 to 3.5, which fills cells 0 to 2. The second
// is the first with two corners swapped, so it faces away. The last is clipped to the mask; its
// long side is x + y = 8, so row 3 stops before cell 5.
TEST(footprint, fillswhatfacesupwithoutitslastrowandrightedge) {
    EXPECT_EQ(filled({{{0, 0}, {4, 0}, {0, 4}}}), "####.. ###... ##.... #..... ");
    EXPECT_EQ(filled({{{0, 0}, {0, 4}, {4, 0}}}), "...... ...... ...... ...... ");
    EXPECT_EQ(filled({{{1, 0}, {6, 2}, {0, 4}}}), "...... ###... ###### ###... ");
    EXPECT_EQ(filled({{{5, 0}, {6, 4}, {0, 3}}}), "...... ...##. .####. #####. ");
    EXPECT_EQ(filled({{{-9, -3}, {11, -3}, {-9, 17}}}), "###### ###### ###### #####. ");
}

// A map of 4 by 5 tiles of 128 units, whose tile (1, 2) is one triangle across the line x = z.
class hillside : public testing::Test {
protected:
    hillside() {
        groundscratch mesh;
        mesh.hassinkweights = true;
        // These take the first four indices, so the triangle's own vertices are 4 to 6.
        for (int i = 0; i < tilecorners; ++i) {
            mesh.addvertex({}, 0);
        }
        mesh.addvertex({128 + 16, 0, 256 + 0, 1}, 10);
        mesh.addvertex({128 + 112, 0, 256 + 32, 1}, 200);
        mesh.addvertex({128 + 32, 0, 256 + 96, 1}, 55);
        mesh.addtriangle(trianglegroup::threescaled, {{{4, 0x7f102030, 0, 0, 70, {700, 0, 0}},
                                                       {5, 0x40f01007, 0, 0, 71, {710, 0, 0}},
                                                       {6, 0x0800ff80, 0, 0, 72, {720, 0, 0}}}});
        map.tiles[map.tileindex(at)] = std::make_unique<complexground>(*pool, mesh, 0);
    }

    static std::vector<i32> slopes() {
        std::vector<i32> heights;
        for (int x = 0; x <= 4; ++x) {
            for (int z = 0; z <= 5; ++z) {
                heights.push_back(37 * x * x - 23 * x * z + 11 * z);
            }
        }
        return heights;
    }

    // It reaches the tiles from (0, 1) to (3, 3).
    complexground& light(tilehalf part) {
        const std::vector<i32> mask(4 * 3, static_cast<i32>(part));
        map.addview({1, {230, -70, 300}, 170 + 64, 0xff9b40, mask});
        return *map.tileat(at);
    }

    const gridplace at{1, 2};
    const std::vector<i32> heights = slopes();
    toolkit kit;
    poolref pool = std::make_shared<memorymanager>(1 << 16);
    // Declared last because its initialiser uses the heights, kit and pool above; it is also
    // destroyed before them.
    groundmap map{kit, *pool, {4, 5, 128, heights, heights}, 0};
};

// The results are compared exactly, with no tolerance for rounding. The colour's alpha of 0x7f
// doesn't come back: each expected result has 0 there.
TEST_F(hillside, aviewslightisroundeddownateverystep) {
    const groundviewrecord& record = *light(tilehalf::whole).views();
    EXPECT_EQ(record.entries[0].values, (std::array<u16, 4>{121, 62, 103, 43}));
    map.setviewintensities(std::array{0.7F});
    EXPECT_EQ(record.relight(map, 0x7fc86102, 0, 0, tilehalf::whole), 0xfc7404U);
    EXPECT_EQ(record.relight(map, 0x7fc86102, 37, 91, tilehalf::whole), 0xf26d04U);
    EXPECT_EQ(record.relight(map, 0x7fc86102, 128, 50, tilehalf::whole), 0xeb6b04U);
}

// Vertex 6 lies alone on the left of x = z, so the cut leaves one triangle there and two on the
// right. Vertex 7 is 5/9 of the way from 5 to 6, as x - z is 80 at one and -64 at the other.
// Vertex 8 is 4/5 of the way from 6 to 4.
TEST_F(hillside, acutmakesthreepieceswithrotatedtextures) {
    const complexground& tile = light(tilehalf::rightof);
    EXPECT_EQ(listof(tile.triangles),
              (std::vector<vertexindices>{{4, 5, 7}, {7, 6, 8}, {8, 4, 7}}));
    EXPECT_EQ(listof(tile.textureids), (std::vector<u16>{70, 71, 72, 71, 72, 70, 72, 70, 71}));
    for (int i = 0; i < tile.textureids.count(); ++i) {
        EXPECT_EQ(tile.texturescales[i].scale, 10 * tile.textureids[i]);
    }
    // Vertex 7's alpha lies between 0x40 and 0x08: 64 less 5/9 of 56 is about 33, or 0x21.
    EXPECT_EQ(listof(tile.colours),
              (std::vector<pixel>{0x7f102030, 0x40f01007, 0x216b944a, 0x216b944a, 0x0800ff80,
                                  0x670c4d40, 0x670c4d40, 0x7f102030, 0x216b944a}));
    EXPECT_EQ(listof(tile.sinkweights), (std::vector<u16>{0, 0, 0, 0, 10, 200, 55, 120, 19}));
    EXPECT_EQ(tile.vertices[7].y, 33);
    EXPECT_EQ(tile.vertices[8].y, 19);
    // Rounding leaves the second cut point just beside the line.
    EXPECT_NE(tile.vertices[8].x - 128, tile.vertices[8].z - 256);
    EXPECT_EQ(listof(tile.halves),
              (std::vector{tilehalf::rightof, tilehalf::leftof, tilehalf::rightof}));
}

// Under the sanitizers this also shows that nothing is read or written outside a block.
TEST(shadowmap, intensitymapsfittheirstripsateverysize) {
    constexpr int width = 3;
    constexpr int depth = 7;
    const std::vector<i32> heights((width + 1) * (depth + 1));
    for (const int tilesize : {1, 8, 128, 256}) {
        for (const int detailshift : {0, 3, 9}) {
            SCOPED_TRACE(testing::Message() << tilesize << " >> " << detailshift);
            toolkit kit;
            kit.detailshift = detailshift;
            const auto pool = std::make_shared<memorymanager>(1 << 22);
            groundmap map(kit, *pool, {width, depth, tilesize, heights, heights}, GF_SHADOWS);

            // Larger than the map.
            const int columns = (width * tilesize >> detailshift) + 3;
            const int rows = (depth * tilesize >> detailshift) + 3;
            footprintmask mask(*pool, columns * rows);
            mask.width = columns;
            mask.height = rows;
            fillbytes(mask.bytes.data(), 1, mask.bytes.count());
            map.shadowmap->add(mask, {-1, -1});
            // The shadow map was built with the former shift and must go on using it, as the
            // checks below do.
            kit.detailshift = 1;

            std::vector<std::unique_ptr<complexground>> tiles;
            for (int i = 0; i < width * depth; ++i) {
                tiles.push_back(std::make_unique<complexground>(*pool, groundscratch{}, 0));
                map.shadowmap->prepareshadow(*tiles.back(), {i / depth, i % depth});
            }
            // The last intensity cell that a texture reaches along either axis. For 8 >> 9 the
            // tile would have no cell at all, so the count is raised to 1.
            const int last = (texturesize - 1) >> map.shadowmap->intensityshift();
            EXPECT_EQ(last + 1, std::clamp(tilesize >> detailshift, 1, texturesize));
            for (const auto& tile : tiles) {
                // A column past the pitch would run into the next row.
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

// What Java can't read of a model: the order of its faces, its texture coordinates, its normals
// and lit colours, and which blocks it shares.
#include "cpp/listof.h"
#include "scene/animation.h"
#include "scene/model.h"
#include "scene/modelsource.h"
#include "scene/shading.h"
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

namespace nuvo {
namespace {

// Builds small models from hand-written meshes and compares the arrays that come out with values
// worked out by hand. A test describes a mesh, build() turns it into the arrays a model is
// constructed from, and the test then lights, edits, animates, copies or merges the result. The
// fixture supplies the light, the texture records and the memory pool, and it disturbs the pool
// whenever a record is requested, so code that holds a pointer across that call reads moved
// memory. Expected colours come from litred(), which relies on the tables and the light set in the
// fixture's constructor.
enum : u16 { wrapping, clamping, keyed, withtexelalpha, invisible, tinting, undefined };
constexpr u16 none = notexture;
// Hue 0 in the top six bits, saturation 7 in the next three and lightness 64 in the low seven.
constexpr u16 red = 7 << 7 | 64;
constexpr u32 everything = ~0U;

// An empty vector becomes a default sourcearray, which is how a mesh says that it lacks an
// optional array, such as alpha or labels.
template <class element>
sourcearray<element> given(const std::vector<element>& elements) {
    return elements.empty() ? sourcearray<element>() : sourcearray<element>(elements);
}

// Kind 0 is planar, 1 a cylinder, 2 a box and 3 a sphere. For the planar kind pmn holds three
// vertex indices; for the others it is a direction in signed 16-bit parts. An offset of 256 is one
// whole repeat and an angle of 256 is one full turn. The orientation counts quarter turns of the
// finished coordinates: orientation 1 takes (u, v) to (-v, u).
struct mapping {
    u8 kind = 0;
    std::array<u16, 3> pmn{};
    std::array<i32, 3> scales{}, offsets{};
    u8 angle = 0, orientation = 0;
};

// Every face is red and uses the mapping, if there is one.
struct mesh {
    std::vector<std::array<i32, 3>> vertices{{0, 0, 0}, {0, 10, 0}, {10, 0, 0}};
    std::vector<std::array<u16, 3>> faces{{0, 1, 2}};
    // How many vertices at the end of the list are left out of the drawn count. They can still
    // carry labels and be corners of faces that are dropped.
    int undrawn = 0;
    std::vector<u8> types{}, alpha{}, priorities{};
    std::vector<u16> textures{}, facemasks{};
    std::vector<i32> vertexlabels{}, facelabels{}, billboards{};
    std::optional<mapping> mapped{};
    u8 priority = nopriority;
    u32 mask = everything, flags = 0;
};

// Starts so small that allocations keep moving its blocks, as does shake().
struct restlesspool : memorymanager {
    restlesspool() : memorymanager(1) {}

    // Asks for as many bytes as the whole pool holds, which cannot fit beside blocks already in
    // use. The temporary block is given back on return, so only the move remains.
    void shake() { const allocatedmemory<u8> toolarge(*this, capacity()); }
};

// The fixture is its own texture source: the cache made in the constructor calls back into
// requestrecord().
struct models : testing::Test, texturesource {
    toolkit kit;
    std::shared_ptr<restlesspool> pool = std::make_shared<restlesspool>();

    models() {
        // The tables come first because litred() and the expected colours read hsltable directly.
        buildhsltable();
        buildsincostables();
        kit.texturecache = std::make_unique<texturecache>(*this);
        // White light along -z. A normal facing it gets the ambient 0.5 plus 0.5, one at right
        // angles to it gets 0.5 and one facing away gets 0.5 - 0.25.
        kit.setlight(0xffffff, 0.5F, 0.25F, {0, 0, -1});
        kit.ambient = 0.5F;
    }

    bool requesttexture(u16 /*id*/) override { return false; }

    // Describes a texture by its id, so that each constant differs from a plain one in a single
    // trait. Only wrapping repeats in v, while each defined id repeats in u. Returning false for
    // undefined means that the id has no record.
    bool requestrecord(u16 id) override {
        // Moves blocks in the middle of the caller's work, so building or lighting must look up
        // its arrays again after asking for a record.
        pool->shake();
        texturerecord record;
        record.opaque = id != keyed;
        record.wrapu = true;
        record.wrapv = id == wrapping;
        record.texelalpha = id == withtexelalpha;
        record.hidden = id == invisible;
        record.colourblend = id == tinting ? 128 : 0;
        if (id != undefined) {
            kit.texturecache->definerecord(id, record);
        }
        return id != undefined;
    }

    // Splits the vertices and faces into one array per axis and corner, as the model's constructor
    // takes them. The local vectors have to outlive that constructor call, which they do because
    // the model is made in the return statement.
    model build(const mesh& from) {
        std::array<std::vector<i32>, 3> xyz;
        std::array<std::vector<u16>, 3> abc;
        for (int i = 0; i < 3; ++i) {
            for (const auto& vertex : from.vertices) {
                xyz[i].push_back(vertex[i]);
            }
            for (const auto& face : from.faces) {
                abc[i].push_back(face[i]);
            }
        }
        const auto vertexcount = static_cast<int>(from.vertices.size());
        const std::vector<u16> colours(from.faces.size(), red);
        // Zeros, one per face: with a mapping present, each face points at mapping 0, the only one
        // there is. Without one the array stays empty and so counts as absent.
        const std::vector<u8> mappings(from.mapped ? from.faces.size() : 0);

        modelsource source;
        source.vertices = {vertexcount,
                           vertexcount - from.undrawn,
                           given(xyz[0]),
                           given(xyz[1]),
                           given(xyz[2]),
                           given(from.vertexlabels),
                           {}};
        source.faces = {static_cast<int>(from.faces.size()),
                        given(abc[0]),
                        given(abc[1]),
                        given(abc[2]),
                        given(from.types),
                        given(from.priorities),
                        given(from.alpha),
                        given(mappings),
                        given(colours),
                        given(from.textures),
                        given(from.facelabels),
                        given(from.facemasks)};
        if (from.mapped) {
            source.mappings = only(*from.mapped);
        }
        source.billboards = given(from.billboards);
        source.priority = from.priority;
        source.functionmask = from.mask;
        source.flags = from.flags;
        source.lightnessscale = 128;
        source.lightdivisor = 768;
        return {kit, *pool, source};
    }

    static mappingsource only(const mapping& m) {
        // Takes its argument by reference so that the pointer passed on is to the mapping's own
        // field and not to a copy that ends with the lambda.
        const auto one = []<class element>(const element& value) {
            return sourcearray<element>({&value, 1});
        };
        return {1,
                one(m.kind),
                one(m.pmn[0]),
                one(m.pmn[1]),
                one(m.pmn[2]),
                {one(m.scales[0]), one(m.scales[1]), one(m.scales[2])},
                one(m.angle),
                one(m.orientation),
                {one(m.offsets[0]), one(m.offsets[1]), one(m.offsets[2])}};
    }

    model empty() {
        model made;
        made.toolkit = &kit;
        return made;
    }
};

// Face i has vertex i for its first corner, which tells where it went.
mesh numberedfaces(u16 count) {
    mesh made{.vertices = {}, .faces = {}};
    for (u16 i = 0; i < count; ++i) {
        made.vertices.push_back({i, i * i, 0});
        made.faces.push_back({i, 0, 1});
    }
    return made;
}

// Two smooth faces, looking along -z and -x, that meet in vertices 0 and 1.
mesh corner() {
    return {.vertices = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 10}},
            .faces = {{0, 1, 2}, {0, 3, 1}}};
}

// Goes through the lanes by pointer to member, so a failure is reported per lane. The w lane
// matters as much as the others, since it counts the normals in a sum.
void expectvector(const vector4& actual, const vector4& expected) {
    for (const auto lane : {&vector4::x, &vector4::y, &vector4::z, &vector4::w}) {
        EXPECT_NEAR(actual.*lane, expected.*lane, 1e-4);
    }
}

// Red at an intensity in 256ths, under white light.
pixel litred(u32 intensity, u32 alpha = 255, pixel rgb = hsltable[red]) {
    // Light colour first, then intensity, each cut to whole numbers on its own. Folding both into
    // one shift would round differently and miss the expected value by one in places.
    const auto lit = [&](u32 channel) { return (255 * channel >> 8) * intensity >> 8; };
    return makepixel(alpha, lit(redof(rgb)), lit(greenof(rgb)), lit(blueof(rgb)));
}

// ---- Construction

TEST_F(models, texturedfacescomefirstandbillboardsbringdroppedonesback) {
    mesh from = numberedfaces(8);
    from.textures = {none,      wrapping, invisible, withtexelalpha,
                     undefined, clamping, none,      wrapping};
    from.types = {0, 1, 0, 0, 0, 0, 2, 2};
    from.alpha = {0, 1, 2, 3, 4, 5, 6, 7};
    from.facelabels = {2, -1, 999, 0, -1, 2, 2};
    from.billboards = {6, 0x10005, 7, 8, 1, 2, 9, /* label */ 0};
    from.flags = MF_NOTEXELALPHA;
    const model made = build(from);

    // Source faces 1 and 5 keep their textures and lead. Face 2 is dropped for its invisible
    // texture and face 7 for its type 2. Face 3 loses its texture to the flag and face 4 because
    // its id has no record, so both go behind with face 0. Face 6 also has type 2, but a billboard
    // sits on it, so it returns as a hidden face at index 5.
    EXPECT_EQ(listof(made.facea), (std::vector<u16>{1, 5, 0, 3, 4, 6}));
    EXPECT_EQ(listof(made.facealpha), (std::vector<u8>{1, 5, 0, 3, 4, 6}));
    EXPECT_EQ(listof(made.textureids), (std::vector<u16>{wrapping, clamping}));
    EXPECT_EQ(made.type(5), facetype::hidden);
    // Groups hold new indices in the order of the source faces. Label 0 has source face 3, now 3;
    // label 2 has source faces 0, 5 and 6, now 2, 1 and 5. A label of -1 gives no group.
    EXPECT_EQ(listof(made.facegroups.indices), (std::vector<u16>{3, 2, 1, 5}));
    EXPECT_EQ(made.facegroups.members(2).size(), 3U);

    const billboard& sprite = made.billboards[0];
    // A billboard is seven values, and the labels follow after the last billboard. Face 6 has
    // become 5, the width 0x10005 keeps its low 16 bits, 5, and the last value, 9, comes out as 1.
    EXPECT_EQ((std::array<int, 7>{sprite.face, sprite.width, sprite.height, sprite.textureid,
                                  sprite.preblendmode, sprite.blendmode, sprite.replacesface}),
              (std::array{5, 5, 7, 8, 1, 2, 1}));
    // The billboard's opacity is 255 minus its face's alpha, here 255 - 6 = 249.
    EXPECT_EQ(made.billboardparams[0].colour, 249U << 24 | hsltable[red]);

    from.flags = 0;
    // Without the flag, source face 3 keeps its texture with texel alpha and joins faces 1 and 5.
    // With no texture cache at all, no face counts as textured.
    EXPECT_EQ(build(from).texturedfacecount, 3);
    kit.texturecache.reset();
    from.facelabels.clear();
    EXPECT_EQ(build(from).texturedfacecount, 0);
}

// The shorter repeat, 16256, is used only where texture and face are both opaque and the texture
// does not repeat in both directions. Face 1 qualifies. Face 0 repeats both ways, face 2 has a
// texture that is not opaque, and face 3 has the texture of face 1 but an alpha of 1.
TEST_F(models, arepeatisaslongasthespanthatdrawsitneeds) {
    mesh from = numberedfaces(4);
    from.textures = {wrapping, clamping, keyed, clamping};
    from.alpha = {0, 0, 0, 1};
    const model made = build(from);
    const std::array<float, 4> repeats{65536, 16256, 65536, 65536};
    for (int face = 0; face < 4; ++face) {
        const float s = repeats[face];
        EXPECT_EQ(
            (std::array{made.texcoorda[face].u, made.texcoorda[face].v, made.texcoordb[face].u,
                        made.texcoordb[face].v, made.texcoordc[face].u, made.texcoordc[face].v}),
            (std::array<float, 6>{0, s, s, s, 0, 0}));
    }
}

// The first corner is 100 along +x from the centre and 50 below it, the second 100 along +z and 50
// above, the third at -x and -z at the centre's height. In the planar case the axes are 200 and 50
// long, so the first corner gives 100 / 200 = 0.5 and -50 / 50 = -1.
TEST_F(models, mappingsgivetheworkedcoordinates) {
    constexpr std::array<u16, 3> up{0, 32767, 0};
    // A third scale of 1024 goes round once, so 2048 goes round twice. The first corner is at 0.75
    // of a turn, u 1.5. The third is at 0.125, more than half a turn away, so a whole turn is
    // added before doubling: 1.125 gives 2.25 and the face does not stretch back across the seam.
    // For v, a height of -50 gives 0.5 - 50 / 100 = 0.
    constexpr std::array<i32, 3> twiceround{0, 6400, 2048}; // and once in 100 units of length
    const struct {
        const char* name;
        mapping by;
        // The u and v of the three corners in turn, in repeats; the model stores them times 65536.
        std::array<float, 6> expected;
    } cases[] = {
        {"planar", {0, {3, 4, 5}}, {0.5, -1, 0, 1, -0.5, 0}},
        {"cylinder, across the seam", {1, up, twiceround}, {1.5, 0, 1, 1, 2.25, 0.5}},
        {"offset", {1, up, twiceround, {64}}, {1.5, 0.25, 1, 1.25, 2.25, 0.75}},
        {"an eighth round", {1, up, twiceround, {}, 32}, {1.75, 0, 1.25, 1, 2.5, 0.5}},
        {"orientation 1", {1, up, twiceround, {}, 0, 1}, {0, 1.5, -1, 1, -0.5, 2.25}},
        {"orientation 2", {1, up, twiceround, {}, 0, 2}, {-1.5, 0, -1, -1, -2.25, -0.5}},
        {"orientation 3", {1, up, twiceround, {}, 0, 3}, {0, -1.5, 1, -1, 0.5, -2.25}},
        {"along x", {1, {32767, 0, 0}, twiceround}, {1.5, 1.5, 0.8524, 0.5, 2, -0.5}},
        {"along -z", {1, {0, 0, 0x8001}, twiceround}, {1.6476, 0.5, 1, -0.5, 2.5, 1.5}},
        {"squeezed in x", {1, up, {-2048, 6400, 2048}}, {1.5, 0, 1, 1, 2.3524, 0.5}},
        {"squeezed in z", {1, up, {2048, 6400, 2048}}, {1.5, 0, 1, 1, 2.1476, 0.5}},
        {"sphere", {3, up, {1024, 1024, 1024}}, {0.75, 0.3524, 0.5, 0.6476, 1.125, 0.5}},
    };
    for (const auto& [name, by, expected] : cases) {
        // The face is centred on (1000, 0, 0), where the planar mapping has its origin.
        const model made = build({.vertices = {{1100, -50, 0},
                                               {1000, 50, 100},
                                               {900, 0, -100},
                                               {1000, 0, 0},
                                               {1200, 0, 0},
                                               {1000, 50, 0}},
                                  .textures = {wrapping},
                                  .mapped = by});
        const std::array actual{made.texcoorda[0], made.texcoordb[0], made.texcoordc[0]};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i].u / 65536, expected[2 * i], 1e-3) << name << ", corner " << i;
            EXPECT_NEAR(actual[i].v / 65536, expected[2 * i + 1], 1e-3) << name << ", corner " << i;
        }
    }
}

// A scale of 12800 makes one repeat 200 units long, and the offsets add 1, 2 and 3 repeats along
// x, y and z. For the first face the corner (20, 40, 60) gives u = 0.5 + 20 / 200 + 1 = 1.6 and v
// = 0.5 - 60 / 200 + 3 = 3.2. Each pair of faces has the same corners wound in opposite order, so
// it looks at opposite sides and one coordinate is flipped.
TEST_F(models, aboxmapseachfacebythesideitlooksat) {
    // Six faces at one point, and a dropped one that still centres the box on the origin.
    const model made = build(
        {.vertices = {{20, 40, 60},
                      {21, 40, 60},
                      {20, 41, 60},
                      {20, 40, 61},
                      {-99, -99, -99},
                      {99, 99, 99}},
         .faces = {{0, 3, 1}, {0, 1, 3}, {0, 1, 2}, {0, 2, 1}, {0, 2, 3}, {0, 3, 2}, {0, 4, 5}},
         .undrawn = 2,
         .types = {0, 0, 0, 0, 0, 0, 2},
         .textures = std::vector<u16>(7, wrapping),
         .mapped = mapping{2, {0, 32767, 0}, {12800, 12800, 12800}, {256, 512, 768}}});
    const std::array<texcoord, 6> expected{
        {{1.6, 3.2}, {1.6, 3.8}, {1.4, 2.3}, {1.6, 2.3}, {3.8, 2.3}, {3.2, 2.3}}};
    for (int side = 0; side < 6; ++side) {
        EXPECT_NEAR(made.texcoorda[side].u / 65536, expected[side].u, 1e-4) << side;
        EXPECT_NEAR(made.texcoorda[side].v / 65536, expected[side].v, 1e-4) << side;
    }
}

// ---- Light

TEST_F(models, shadingformulasgivetheworkedvalues) {
    // Lightness is scaled in 128ths and kept within 2 to 126. So 64 gives 64 * 64 / 128 = 32, 0
    // gives 2 and 255 gives 126. An intensity of -1 counts as the brightest, not the darkest.
    EXPECT_EQ(scaledhsl(red, 64), hsltable[red - 32]);
    EXPECT_EQ(scaledhsl(red, 0), hsltable[red - 62]);
    EXPECT_EQ(scaledhsl(red, 255), hsltable[red + 62]);
    EXPECT_EQ(scaledhsl(red, -1), hsltable[red + 62]);

    // The first field blends towards a grey set by the intensity. At 64 the grey is 0x80, and
    // halfway from 0x20 to it lies 0x50. The second field brightens the colour by its own amount
    // instead: 255 nearly doubles 0x20 to 0x3f, and 0xc0 stops at 0xff.
    EXPECT_EQ((texturetint{128, 0}.apply(0x204080, 64)), 0x506080U);
    EXPECT_EQ((texturetint{128, 0}.apply(0x204080, 128)), 0x8f9fbfU);
    EXPECT_EQ((texturetint{0, 255}.apply(0x2040c0, 128)), 0x3f7fffU);

    kit.setlight(0x80ff40, 2, 0.25F, {0, 0, -1});
    // The normal is divided by its w, so (0, 0, -2, 2) counts as one unit facing the light. Red is
    // (0x80 * 0x40 >> 8) * 2.5 = 0x50. Channels are held between 0x04 and 0xfc, as green and blue
    // show.
    EXPECT_EQ(directionallight(kit, {0, 0, -2, 2}, 0x40ff00), 0x50fc04U); // 0.5 + 2
    EXPECT_EQ(directionallight(kit, {0, 0, 1, 1}, 0x808080), 0x101f08U);  // 0.5 - 0.25
}

TEST_F(models, smoothfacesarelitpercornerandflatonesonce) {
    mesh from = corner();
    from.faces.insert(from.faces.end(), {{0, 1, 2}, {0, 0, 1}, {0, 1, 2}});
    from.types = {0, 0, 1, 1, 3};
    from.alpha = {0, 55, 0, 0, 0};
    from.textures = {tinting, none, none, none, none};
    // A mask without recolouring lets light() give up fhsl once the lit colours exist. That is why
    // fhsl is null afterwards and a second light() throws: there is nothing left to light from.
    from.mask = FM_CHANGE_X;
    model made = build(from);
    kit.texturecache = std::make_unique<texturecache>(*this); // so that lighting has to ask
    made.light();

    // The mean of the two smooth faces' normals, with a w of 1. Flat faces on the same vertex do
    // not add to it. Facing the light by half, it gives 0.5 + 0.5 * 0.5 = 0.75, or 192 in 256ths.
    expectvector(made.vertexnormals[0], {-0.5, 0, -0.5, 1});
    const pixel tinted = texturetint{128, 0}.apply(hsltable[red], 128);
    const std::vector<cornercolours> expected{
        {litred(192, 255, tinted), litred(192, 255, tinted), litred(256, 255, tinted)},
        {litred(192, 200), litred(128, 200), litred(192, 200)},
        {litred(213), litred(213), litred(213)}, // 0.5 + 0.5 * 512 / 768
        {litred(128), litred(128), litred(128)}, // without area
        {}};
    EXPECT_EQ(listof(made.litcolours), expected);
    EXPECT_TRUE(made.fhsl.isnull());
    EXPECT_THROW(made.light(), RuntimeException);

    model undivided = build({});
    // A divisor of 0 leaves only the ambient half instead of dividing by zero.
    undivided.lightdivisor = 0;
    undivided.light();
    EXPECT_EQ(undivided.litcolours[0][0], litred(128));
}

// Moved by -5 in x, the side's vertex 0 falls on the front's vertex 0, and its vertex 2 would fall
// on vertex 1 but for the shift. Sums are written to both models, with w counting the normals in
// them, while vertexnormals stay as they were.
TEST_F(models, sharedlightsumsthenormalsofverticesthatmeet) {
    model front = build({});
    model side = build({.vertices = {{5, 0, 0}, {5, 0, 10}, {5, 10, 0}}});
    side.positions[2].y += 0.02F; // just too far
    front.sharelight(side, {-5, 0, 0});
    expectvector(front.smoothnormal(0), {-1, 0, -1, 2});
    expectvector(side.smoothnormal(0), {-1, 0, -1, 2});
    expectvector(front.smoothnormal(1), {0, 0, -1, 1});
    front.light();
    EXPECT_EQ(front.litcolours[0], (cornercolours{litred(192), litred(256), litred(256)}));

    // Sharing again adds to the earlier sum, but takes the side's own normal and not its sum: w
    // goes from 2 to 3, not to 4.
    front.sharelight(side, {-5, 0, 0});
    expectvector(front.smoothnormal(0), {-2, 0, -1, 3});

    model flat = build({.types = {1}});
    // A model with only flat faces has no vertex normals to give or take, so it gets no sums.
    front.sharelight(flat, {});
    EXPECT_TRUE(flat.sharednormals.isnull());
}

// Each vertex is in a face.
mesh wall(int count, int columns) {
    mesh made{.vertices = {}, .faces = {}};
    for (int i = 0; i < count; ++i) {
        made.vertices.push_back({0, i / columns, i % columns});
        made.faces.push_back({static_cast<u16>(i), static_cast<u16>((i + 1) % count),
                              static_cast<u16>((i + columns) % count)});
    }
    return made;
}

// Checks sharelight() against a plain loop over each pair. Float addition depends on order, so a
// search that finds the right vertices in another order can differ in the last bits, which is why
// the bits are compared.
TEST_F(models, sharedlightsumseverypairinorder) {
    using bits = std::array<u32, 4>;
    constexpr int count = 300;
    std::mt19937 random(5);
    // Between 0 and 0.06 on each axis, against a reach of 0.01, so many vertices have several
    // partners. The fixed seed gives the same positions on each run.
    const auto scatter = [&] { return static_cast<float>(random() % 600) / 10000; };
    std::array sides{build(wall(count, 7)), build(wall(count, 7))};
    for (model& side : sides) {
        for (vector4& p : side.positions.span().subspan(10)) {
            p.setxyz({scatter(), scatter(), scatter()});
        }
        side.positions[0].x = 1; // so that the bounds hold them
    }
    auto& [a, b] = sides;
    b.positions[3].y = NAN; // must not upset the search
    a.sharelight(b, {});

    for (int i = 10; i < count; ++i) {
        vector4 sum = a.vertexnormals[i];
        for (int j = 0; j < count; ++j) {
            const vector3 d = a.positions[i].xyz() - b.positions[j].xyz();
            // A difference that is not a number fails these comparisons, so the loop passes over
            // vertex 3 of b just as the search has to.
            if (std::abs(d.x) < 0.01F && std::abs(d.y) < 0.01F && std::abs(d.z) < 0.01F) {
                sum += b.vertexnormals[j];
            }
        }
        const vector4& got = a.smoothnormal(i);
        EXPECT_EQ(std::bit_cast<bits>(got), std::bit_cast<bits>(sum)) << i;
    }
}

// Comparing each pair would take more than four billion steps, so this fails if the search falls
// back to that. The clock counts processor time, so waiting for other programs does not matter.
TEST_F(models, thelargestmodelssharetheirlightquickly) {
    model a = build(wall(65535, 256));
    model b = build(wall(65535, 256));
    const std::clock_t start = std::clock();
    a.sharelight(b, {});
    EXPECT_LT(std::clock() - start, 2 * CLOCKS_PER_SEC);
    // Exactly one partner was found for the last vertex: its own normal and that of the other
    // wall.
    EXPECT_EQ(b.smoothnormal(65534).w, 2);
}

// The flag has to be set before the turn. With it, a rotation turns the normals along; without it,
// as in the "rotate" case, they are dropped. Angles have 16384 steps to a turn, so 8192 faces the
// normal the other way.
void turnpointlit(model& m) {
    m.flags = MF_POINTLIGHTS;
    m.rotatey(8192);
}

// Once fhsl is gone the face cannot be lit again, so the lit colours stay even though the tint
// changes.
void retexturewithoutcolours(model& m) {
    m.fhsl.release();
    m.retexture(wrapping, tinting);
}

void stepwithnormals(model& m) {
    m.animate({animationop::turn, 4096, 0, 0, true}, {{0}});
}

TEST_F(models, eacheditoutdatesonlywhatitshould) {
    const struct {
        const char* name;
        void (*edit)(model&);
        // What must still be there after the edit: valid bounds, lit colours and vertex normals.
        // The normal that follows is read only if the normals are kept.
        bool keepsbounds, keepslight, keepsnormals;
        vector4 normal = {0, 0, -1, 1};
    } cases[] = {
        {"translate", [](model& m) { m.translate(1, 2, 3); }, true, true, true},
        {"scale", [](model& m) { m.scale(128, 128, 128); }, false, true, true},
        {"mirror", [](model& m) { m.mirror(); }, false, false, true, {0, 0, 1, 1}},
        {"rotate", [](model& m) { m.rotatez(5); }, false, true, false},
        {"point-lit", turnpointlit, false, true, true, {0, 0, 1, 1}},
        {"x", [](model& m) { m.rotatexnormals(4096); }, true, true, true, {0, 1, 0, 1}},
        {"y", [](model& m) { m.rotateynormals(4096); }, false, false, true, {-1, 0, 0, 1}},
        {"z", [](model& m) { m.rotateznormals(4096); }, true, true, true},
        {"recolour", [](model& m) { m.recolour(1, 2); }, true, false, true},
        {"same tint", [](model& m) { m.retexture(wrapping, none); }, true, true, true},
        {"other tint", [](model& m) { m.retexture(wrapping, tinting); }, true, false, true},
        {"no colours", retexturewithoutcolours, true, true, true},
        {"unlight", [](model& m) { m.unlight(); }, false, true, true},
        {"step", stepwithnormals, true, true, true, {0, 1, 0, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        mesh from{.undrawn = 1, .textures = {wrapping}, .vertexlabels = {0, 0, 0, 0}};
        from.vertices.push_back({1, 2, 3});
        model made = build(from);
        // Light and bounds are made first, so that each edit has something to lose.
        made.light();
        made.computebounds();
        expected.edit(made);
        EXPECT_EQ(made.boundsvalid, expected.keepsbounds);
        EXPECT_EQ(!made.litcolours.isnull(), expected.keepslight);
        // Must stop the test on a mismatch, because the next lines read the normals.
        ASSERT_EQ(!made.vertexnormals.isnull(), expected.keepsnormals);
        if (expected.keepsnormals) {
            expectvector(made.vertexnormals[0], expected.normal);
        }
    }
}

// ---- Animation of faces and billboards

TEST_F(models, faceandbillboardstepsreachtheirgroups) {
    mesh from = numberedfaces(3);
    from.alpha = {100, 100, 250};
    from.facelabels = {0, 2, 2};
    from.facemasks = {1, 1, 2};
    from.billboards = {0, 1, 1, 0, 0, 0, 0, 2, 1, 1, 0, 0, 0, 0, /* labels */ 1, 0};
    model made = build(from);

    // A fade step counts eight per unit, once for each time a label is listed. Label 2 is listed
    // twice, so face 1 goes from 100 to 116 and face 2 from 250 to the limit, 255. Labels 7 and -1
    // match no group and are passed over.
    made.animate({animationop::fade, 1}, {{2, 2, 7, -1}});
    EXPECT_EQ(listof(made.facealpha), (std::vector<u8>{100, 116, 255}));
    // The mask 2 lets only face 2 through. Its 255 - 40 * 8 would be negative and stops at 0,
    // while faces 0 and 1 have the mask 1 and stay.
    made.animate2({animationop::fade, -40}, {{0, 2}}, 2, std::nullopt);
    EXPECT_EQ(listof(made.facealpha), (std::vector<u8>{100, 116, 0}));

    made.animate({animationop::shiftcolour, 1}, {{7}});
    EXPECT_FALSE(made.colourschanged);
    made.animate({animationop::shiftcolour, -1, -2, 100}, {{0}});
    EXPECT_TRUE(made.colourschanged);
    made.animatemodel({animationop::shiftcolour, 0, 1, -70});
    // Face 0 after both steps. Hue wraps round, so 0 - 1 is 63; saturation is 7 - 2 + 1 = 6;
    // lightness stops at 127 after the first step, and 127 - 70 is 57. Adding the steps up before
    // limiting would give 94. The other faces get only the second step: saturation stays at its
    // limit, 7, and lightness stops at 0.
    constexpr u16 shifted = 63 << 10 | 6 << 7 | 57;
    EXPECT_EQ(listof(made.fhsl), (std::vector<u16>{shifted, red - 64, red - 64}));
    EXPECT_EQ(made.billboardparams[0].colour, 155U << 24 | hsltable[shifted]);
    EXPECT_EQ(made.billboardparams[1].colour, 255U << 24 | hsltable[red - 64]);

    made.animate({animationop::movebillboards, 3, 4}, {{1}});
    made.animate({animationop::scalebillboards, 64, 256}, {{0}});
    made.animatemodel({animationop::turnbillboards, -1});
    const auto placing = [&](int i) {
        const billboardparams& p = made.billboardparams[i];
        return std::tuple(p.offsetx, p.offsety, p.scalex, p.scaley, p.angle);
    };
    // Scales are in 128ths, so 64 and 256 give 0.5 and 2. An angle of -1 wraps to 16383.
    EXPECT_EQ(placing(0), std::tuple(3.0F, 4.0F, 1.0F, 1.0F, 16383));
    EXPECT_EQ(placing(1), std::tuple(0.0F, 0.0F, 0.5F, 2.0F, 16383));
}

// ---- Copies

// A letter for each array that the copy does not share: a capital if it has its own.
std::string ownership(const model& copy, const model& source) {
    std::string letters;
    // The two letters are indexed by isnull(): the first for an array of the copy's own, the
    // second for none at all. An array missing from these notes goes unchecked in the tests that
    // use them.
    const auto note = [&](auto field, const char* ownandnull) {
        if (!(copy.*field).shareswith(source.*field)) {
            letters += ownandnull[(copy.*field).isnull()];
        }
    };
    note(&model::positions, "Pp");
    note(&model::fhsl, "Hh");
    note(&model::litcolours, "Ll");
    note(&model::facealpha, "Aa");
    note(&model::vertexnormals, "Nn");
    note(&model::facenormals, "Ff");
    note(&model::textureids, "Ii");
    note(&model::facetypes, "Tt");
    note(&model::billboardparams, "Bb");
    return letters;
}

TEST_F(models, acopyownsjustwhatitsmaskcanchange) {
    model source =
        build({.types = {0}, .textures = {wrapping}, .billboards = {0, 1, 1, 0, 0, 0, 0, 0}});
    const std::pair<u32, const char*> cases[] = {
        {0, ""},
        {FM_GETSHADOW | 0x40, ""},
        {FM_CHANGE_Y, "P"},
        {FM_ANIMATE_VERTICES, "P"},
        {FM_CHANGE_NORMALS, "lNF"},
        {FM_ANIMATE_NORMALS, "lNF"},
        {FM_MIRROR, "PlNF"},
        {FM_ANIMATE_COLOURS, "HLB"},
        {FM_ANIMATE_ALPHA, "AB"},
        {FM_ANIMATE_BILLBOARDS, "B"},
        {FM_RELIGHT_B, "l"},
        {FM_RECOLOUR, "Hl"},
        {FM_RETEXTURE, "I"},
        {FM_SHARELIGHT, "lT"},
        {everything, "PHlANFITB"},
    };
    for (const auto& [mask, expected] : cases) {
        model copy = empty();
        model cache = empty();
        // Preparing the source lights it first, so its lit colours are there to be shared or
        // copied.
        source.copywithmask(copy, cache, mask, {.preparesource = true});
        EXPECT_EQ(ownership(copy, source), expected) << std::hex << mask;
        // Where the mask left the copy without lit colours, it makes them now, and they have to
        // match those of the source.
        copy.needlight();
        EXPECT_EQ(listof(copy.litcolours), listof(source.litcolours)) << std::hex << mask;
    }
}

TEST_F(models, acopynevertakesablockofitssourcefromthecache) {
    const auto full = [&] {
        return build({.types = {0},
                      .alpha = {0},
                      .textures = {wrapping},
                      .billboards = {0, 1, 1, 0, 0, 0, 0, 0}});
    };
    const std::pair<u32, const char*> cases[] = {{everything, "PHlANFITB"},
                                                 {FM_ANIMATE_COLOURS, "HLB"}};
    const copyoptions prepare{.preparesource = true};
    for (const auto& [mask, expected] : cases) {
        model source = full();
        model copy = empty();
        // With a mask of 0 the copy shares the source's blocks. It then serves as its own cache,
        // so the next call finds those blocks in the cache and must not hand them out as the
        // copy's own.
        source.copywithmask(copy, copy, 0, prepare);
        source.copywithmask(copy, copy, mask, prepare);
        EXPECT_EQ(ownership(copy, source), expected) << "its own cache " << std::hex << mask;

        source.light();
        // Holds on to the blocks the source has now, to show afterwards that none of them was
        // replaced while the source served as cache.
        const model before = source;
        model other = empty();
        source.copywithmask(other, source, mask, prepare);
        EXPECT_EQ(ownership(other, source), expected) << "the source as cache " << std::hex << mask;
        EXPECT_EQ(ownership(source, before), "") << std::hex << mask;

        // The copy's cache holds the source's arrays, as the source was copied through it.
        model origin = full();
        model third = empty();
        origin.copywithmask(source, third, everything, prepare);
        source.light();
        source.copywithmask(third, third, mask, prepare);
        EXPECT_EQ(ownership(third, source), expected) << "the source's cache " << std::hex << mask;

        // A fresh cache lends the same blocks to every copy made through it.
        model cache = empty();
        model first = empty();
        model second = empty();
        origin.copywithmask(first, cache, mask, prepare);
        origin.copywithmask(second, cache, mask, prepare);
        EXPECT_EQ(ownership(second, first), "") << std::hex << mask;

        // A copy onto its own source keeps its blocks.
        const model kept = origin;
        origin.copywithmask(origin, origin, mask, prepare);
        EXPECT_EQ(ownership(origin, kept), "") << std::hex << mask;
    }

    // Nor does a source that is the cache gain arrays that it lacked, to share them with the copy.
    model plain = build({});
    model copy = empty();
    plain.copywithmask(copy, plain, FM_ANIMATE_ALPHA, {});
    EXPECT_EQ(ownership(copy, plain), "AB");
    EXPECT_TRUE(plain.facealpha.isnull());
    EXPECT_TRUE(plain.billboardparams.isnull());
}

TEST_F(models, amodelandacacheholdtheworkedbytes) {
    // The counter also covers models outside this test, so only differences from this point mean
    // anything.
    const u32 before = allocatedbytes;
    model source = build({.billboards = {0, 1, 1, 0, 0, 0, 0, 0}, .mask = FM_ANIMATE_COLOURS});
    // Positions; corners and colour; the billboard and its parameters.
    constexpr u32 built = 3 * 16 + 4 * 2 + 28 + 40;
    EXPECT_EQ(allocatedbytes - before, built);

    model copy = empty();
    model cache = empty();
    source.copywithmask(copy, cache, FM_ANIMATE_COLOURS, {});
    EXPECT_TRUE(copy.litcolours.isnull());
    // A colour of 2 bytes, three lit corners of 4 bytes each and 40 bytes of billboard parameters.
    // The lit block is counted although the copy's litcolours are null, since nothing has been
    // lit.
    EXPECT_EQ(allocatedbytes - before, built + 2 + 12 + 40);
    source.copywithmask(copy, source, FM_ANIMATE_COLOURS, {});
    EXPECT_TRUE(source.litcolours.isnull());
}

// The cache is itself a model with 9 faces and 9 vertices. Arrays cut to the one face of the small
// model would be too short for it.
TEST_F(models, acachewithameshofitsownkeepsarrayslongenough) {
    model small = build({});
    model large = build(numberedfaces(9));
    model copy = empty();
    small.copywithmask(copy, large, everything, {});
    EXPECT_GE(large.facealpha.count(), 9);
    EXPECT_GE(large.vertexnormals.count(), 9);
    EXPECT_GE(large.facenormals.count(), 9);
}

TEST_F(models, sparebillboardrecordsarecopiedandkept) {
    model two = build({.billboards = std::vector<i32>(16)});
    model one = build({.billboards = std::vector<i32>(8)});
    model copy, second, cache;
    // The cache keeps room for two records, and copying the smaller model through it leaves one
    // billboard with two records. Copying that copy must carry the spare one along, and a source
    // without billboards must not shrink the array.
    two.copywithmask(copy, cache, FM_ANIMATE_BILLBOARDS, {});
    one.copywithmask(copy, cache, FM_ANIMATE_BILLBOARDS, {});
    copy.copywithmask(second, second, FM_ANIMATE_BILLBOARDS, {});
    EXPECT_EQ(second.billboards.count(), 1);
    EXPECT_EQ(second.billboardparams.count(), 2);

    build({}).copywithmask(second, second, FM_ANIMATE_BILLBOARDS, {});
    EXPECT_EQ(second.billboards.count(), 0);
    EXPECT_EQ(second.billboardparams.count(), 2);
}

// ---- Merging

TEST_F(models, amergekeepstexturedfacesanddrawnverticesinfront) {
    mesh first = numberedfaces(3);
    first.vertices.push_back({77, 0, 0});
    first.undrawn = 1;
    first.textures = {none, wrapping, none};
    first.priority = 3;
    first.billboards = {2, 1, 1, 0, 0, 0, 0, 0};
    mesh second = numberedfaces(2);
    second.textures = {clamping, none};
    second.alpha = {0, 9};
    second.billboards = {0, 1, 1, 0, 0, 0, 0, 0};
    model a = build(first);
    model b = build(second);
    const model merged(kit, *pool, std::array<model*, 3>{&a, nullptr, &b});

    // Textured faces of both models come first, then the rest, each in model order. Drawn vertices
    // of a take 0 to 2 and those of b take 3 and 4, so b's first face starts at 3. The undrawn
    // vertex at x = 77 moves behind them to 5.
    EXPECT_EQ(listof(merged.facea), (std::vector<u16>{1, 3, 0, 2, 4}));
    EXPECT_EQ(listof(merged.facec), (std::vector<u16>{1, 4, 1, 1, 4}));
    EXPECT_EQ(listof(merged.textureids), (std::vector<u16>{wrapping, clamping}));
    EXPECT_EQ(merged.texcoordb[1].u, 16256);
    EXPECT_EQ(listof(merged.facealpha), (std::vector<u8>{0, 0, 0, 0, 9}));
    // The models' priorities differ, so each face gets its own; b never set one and shows 10. When
    // the models agree, as in the last check, no array is needed.
    EXPECT_EQ(listof(merged.facepriorities), (std::vector<i8>{3, 10, 3, 3, 10}));
    EXPECT_EQ(merged.litcolours[4], b.litcolours[1]);
    // Source face 2 of a is at 2 in a and at 3 in the merge, because b's textured face went in
    // before it. Source face 0 of b lands at 1.
    EXPECT_EQ(merged.billboards[0].face, 3);
    EXPECT_EQ(merged.billboards[1].face, 1);
    EXPECT_EQ(merged.billboardparams[1].colour, b.billboardparams[0].colour);
    EXPECT_EQ(merged.drawnvertexcount, 5);
    EXPECT_EQ(merged.positions[4].x, 1);
    EXPECT_EQ(merged.positions[5].x, 77);

    EXPECT_TRUE(model(kit, *pool, std::array{&a, &a}).facepriorities.isnull());
}

TEST_F(models, amergelightsasourcewithoutfacesbutnotanemptyone) {
    model faceless = build({.faces = {}});
    model empty;
    const model merged(kit, *pool, std::array{&faceless, &empty});
    // The normals show that the source was lit despite having no faces. The default model has
    // nothing to light and must be passed over.
    EXPECT_EQ(faceless.vertexnormals.count(), 3);
}

TEST_F(models, amergebeyondsixteenbitsisrefused) {
    mesh manyfaces;
    // Two halves of 32768 make 65536, one more than 16 bits can hold. Each mesh exceeds only one
    // of the two limits, so each complaint is tested by itself.
    manyfaces.faces.resize(32768, {0, 1, 2});
    mesh manyvertices;
    manyvertices.vertices.resize(32768);
    for (const auto& [from, complaint] :
         {std::pair{manyfaces, "numf invalid"}, std::pair{manyvertices, "nump invalid"}}) {
        model half = build(from);
        try {
            const model merged(kit, *pool, std::array{&half, &half});
            ADD_FAILURE() << complaint;
        } catch (const RuntimeException& refusal) {
            EXPECT_STREQ(refusal.text(), complaint);
        }
    }
}

} // namespace
} // namespace nuvo

// The lower part of the scene: vases standing on hilly ground. The y axis points down.
#include "support/scene.h"

namespace standin {
namespace {

// Rows below are given relative to this one: top + 110 in drawmodels is row 294 of the whole
// frame.
constexpr int top = 184; // of this part of the frame
constexpr int tiles = 8; // each way
constexpr int tilesize = 128;
constexpr jint none = -1;

constexpr jint everyfunction = 0x5F7BF;
constexpr jint takespointlights = 0x10;
constexpr jint hasshadowmap = 0x10;

struct place {
    jint x, z;
};
// Points on the ground, which runs from 0 to tiles * tilesize = 1024 both ways. The height isn't
// stored here, because moveto asks the ground for it.
constexpr place plainvase{250, 330}, litvase{440, 300}, variantvase{620, 310},
    mergedvases{800, 380}, farvases{60, 900};

// Packs a colour into sixteen bits without masking, so saturation must stay below 8 and lightness
// below 128 or they spill into the field above. For example, hsl(8, 6, 70) is 8192 + 768 + 70 =
// 9030.
constexpr jint hsl(int hue, int saturation, int lightness) {
    return hue << 10 | saturation << 7 | lightness;
}

// Rings of eight vertices, joined by two faces for each side; each side has a surface of its own.
struct vase {
    static constexpr int sides = 8;
    static constexpr std::array<int, 5> radii{30, 56, 60, 28, 40};
    // Entry i is the sine of i * 45 degrees. The entry two further on is the cosine, so one table
    // serves both x and z.
    static constexpr std::array<int, sides> sines{0, 45, 64, 45, 0, -45, -64, -45}; // in 64ths

    struct surface {
        jshort texture;
        jbyte mapping, flat, alpha;
    };
    // Indexed by side plus ring. The mappings 0 to 3 are indices into the four mappings that
    // makemodel passes, so the two lists must change together.
    static constexpr std::array<surface, sides> surfaces{{{none, none, 0, 0},
                                                          {clampedtexture, none, 0, 0},
                                                          {plaintexture, 0, 1, 0},
                                                          {plaintexture, 1, 0, 0},
                                                          {keyedtexture, 2, 0, 0},
                                                          {alphatexture, 3, 0, 0},
                                                          {none, none, 1, 0},
                                                          {none, none, 0, 100}}};

    // The first five grow in step with the vertices, except bands, which like all the vectors
    // below it has one entry for each face. A ring number labels vertices in rings and faces in
    // bands.
    std::vector<jint> x, y, z, rings, bands;
    std::vector<jshort> a, b, c, colours, textures;
    std::vector<jbyte> types, priorities, alphas, mappings;

    vase() {
        for (int ring = 0; ring < std::ssize(radii); ++ring) {
            for (int side = 0; side < sides; ++side) {
                // The division truncates towards zero, which keeps opposite sides symmetrical:
                // radius 30 gives 21 at side 1 and -21 at side 5.
                x.push_back(radii[ring] * sines[side] / 64);
                // Negative because y points down: ring 0 stands at height 0 and ring 4 reaches
                // -160.
                y.push_back(-40 * ring);
                z.push_back(radii[ring] * sines[(side + 2) % sides] / 64);
                rings.push_back(ring);
                // Ring 0 has no ring below to be joined to. The other four give 4 * 8 * 2 = 64
                // faces over 40 vertices.
                if (ring > 0) {
                    const int here = ring * sides + side;
                    // The remainder closes the ring: for ring 1, side 7, here is 15 and next is 8,
                    // so the faces are 15, 8, 7 and 8, 0, 7.
                    const int next = ring * sides + (side + 1) % sides;
                    addface({here, next, here - sides}, ring, side);
                    addface({next, next - sides, here - sides}, ring, side);
                }
            }
        }
    }

    void addface(std::array<int, 3> corners, int ring, int side) {
        // Adding the ring moves each surface along by one side from ring to ring, so side 0 has
        // surface 1 in ring 1 and surface 2 in ring 2.
        const surface& look = surfaces[(side + ring) % sides];
        a.push_back(static_cast<jshort>(corners[0]));
        b.push_back(static_cast<jshort>(corners[1]));
        c.push_back(static_cast<jshort>(corners[2]));
        // From side 4 on, the packed colour is above 32767 and turns negative in a jshort, but its
        // sixteen bits stay the same.
        colours.push_back(static_cast<jshort>(hsl(side * 8, 6, 70)));
        textures.push_back(look.texture);
        types.push_back(look.flat);
        // Spreads the four bands over the priorities 2, 5, 8 and 11.
        priorities.push_back(static_cast<jbyte>(ring * 11 / 4));
        alphas.push_back(look.alpha);
        mappings.push_back(look.mapping);
        bands.push_back(ring);
    }
};

} // namespace

// Sets the view first, then builds one model that serves both as the caster of the ground's
// shadows and as a vase to draw. The ground is lit before it is drawn, and the models follow it
// because they take their heights from it.
void scene::drawworld() {
    setview();
    const jobject renderer = make("wa");
    vm.call(wa_j, renderer, toolkit, 256, 256);
    const jobject model = makemodel(0, false);
    const jobject ground = makeground();
    lightground(ground, model);

    drawground(renderer, ground);
    vm.call(c_ba, toolkit, 130); // scrolls the textures just drawn
    drawmodels(renderer, ground, model);
    vm.call(wa_U, renderer, toolkit, 400, top + 8, 470, top + 30, argb(0xffffe080), 5, 0);
    vm.call(wa_EA, renderer, 420.5F, 25, 475, 45.25F, 430, 60, 0xff0000, 0x00ff00, 0x0000ff);
    vm.call(c_H, toolkit);
}

void scene::setview() {
    const jobject camera = make("ja");
    vm.call(ja_Y, camera);
    vm.call(ja_w, camera, 480, -330, -170, 520, -50, 400, 0, 1, 0);
    vm.call(c_va, toolkit, camera);
    // The last two bounds are of different kinds here: the full width, but one row less than the
    // full height.
    vm.call(c_w, toolkit, 0, top, width, height - 1);
    // The middle of this part, not of the frame, hence the sum of top and height.
    vm.call(c_b, toolkit, width / 2, (top + height) / 2, 360, 360);
    vm.call(c_h, toolkit, 50, 1400);
    vm.call(c_la, toolkit, 0xfff8e8, 0.5F, 0.3F, -50, -60, 30);
    vm.call(c_MA, toolkit, 0.7F);
    vm.call(c_ha, toolkit, 0x283848, 1, 0);
    // Placed relative to litvase, so that it follows if the vase is moved: x is 440 and z is 300 -
    // 110 = 190.
    vm.call(c_F, toolkit, 1, ints({litvase.x, -90, litvase.z - 110, 300, 0xff4020}),
            vm.arraywith<jfloat>({0.9F}));
}

// ---- Ground

jobject scene::makeground() {
    std::vector<jobject> rows;
    // Runs to tiles inclusive, because eight tiles in a row have nine corners.
    for (int x = 0; x <= tiles; ++x) {
        std::vector<jint> heights;
        for (int z = 0; z <= tiles; ++z) {
            // Gives uneven but repeatable heights from 0 to -36 in steps of 6. At x 1, z 2 it is
            // 17 % 7 = 3, so -18, which is upwards.
            heights.push_back(-((x * 5 + z * z * 3) % 7) * 6);
        }
        rows.push_back(ints(heights));
    }
    const jobjectArray grid = vm.objectarray(rows);
    const jobject ground = make("da");
    vm.call(da_GA, ground, toolkit, pool, tiles, tiles, grid, grid, tilesize, 0, hasshadowmap);
    vm.call(da_m, ground, 1, 4, 50);
    for (int index = 0; index < tiles * tiles; ++index) {
        // The index counts along x first: 10 is the tile at x 2, z 1.
        buildtile(ground, index % tiles, index / tiles);
    }
    return ground;
}

// Four triangles round the middle: plain, textured or blending three textures, at various scales.
void scene::buildtile(jobject ground, int x, int z) {
    constexpr jint s = tilesize;
    constexpr jint m = tilesize / 2;
    // Each three entries of xs and zs are one triangle: two neighbouring corners of the tile, then
    // its middle. The first is (0, 0), (128, 0), (64, 64), and the other three go round from
    // there.
    const std::vector<jint> xs{0, s, m, s, s, m, s, 0, m, 0, 0, m};
    const std::vector<jint> zs{0, 0, m, 0, s, m, s, s, m, s, 0, m};
    // Kind 0 has no texture, 1 and 2 have one, and 3 and 4 change texture at the middle. The tile
    // at x 1, z 1 is of kind 3.
    const int kind = (x + 2 * z) % 5;
    const bool blended = kind >= 3;

    std::vector<jint> colours;
    std::vector<jint> textures;
    for (std::size_t corner = 0; corner < xs.size(); ++corner) {
        // Hue rises by 0, 2 or 4 across the tile and lightness by 0, 8 or 16 along z. In column 2
        // the far corner gets hue 20 and lightness 96.
        colours.push_back(hsl(14 + x + xs[corner] / 32, 1, 80 + zs[corner] / 8));
        const jint texture = blended && xs[corner] == m ? clampedtexture : plaintexture;
        textures.push_back(kind == 0 ? none : texture);
    }
    // Even kinds get 256 and odd ones 128, one entry for each of the twelve corners.
    const std::vector<jint> scales(xs.size(), kind % 2 == 0 ? 2 * tilesize : tilesize);
    // Only the column at x 0 gets weights other than zero, and the depth of 40 passed below goes
    // with them.
    const std::vector<jint> sinkweights(xs.size(), x == 0 ? 20 : 0);
    vm.call(da_ta, ground, x, z, ints(xs), nullptr, ints(zs), ints(sinkweights), ints(colours),
            ints(colours), ints(textures), ints(scales), 0x2040c0, x == 0 ? 40 : 0, 0, true);
}

// Lays three lights, then works on the third by its number, and only then puts down shadows. The
// lights stand over tile middles: x 320, 704 and 448 are the middles of columns 2, 5 and 3, and z
// 192 is that of row 1.
void scene::lightground(jobject ground, jobject shadowcaster) {
    // The first view lights whole tiles, the second halves, which cuts the tiles.
    vm.call(da_la, ground, 1, 320, -110, 192, 250, 0xff6020, ints(std::vector<jint>(9, 1)));
    // Nine values, three by three, one for each tile the light covers; here they differ, where the
    // other two lights have 1 throughout.
    vm.call(da_la, ground, 2, 704, -110, 192, 250, 0x2080ff, ints({5, 1, 4, 1, 1, 1, 2, 1, 3}));
    vm.call(da_la, ground, 3, 448, -110, 192, 250, 0x00ff00, ints(std::vector<jint>(9, 1)));
    // The number is the one given to the third light above, so this has to come after it.
    vm.call(da_VA, ground, 3);
    vm.call(da_DA, ground, vm.arraywith<jfloat>({0.9F, 0.7F}));
    vm.call(da_U, ground);

    // One shadow is made from the caster and used at all the places below.
    const jobject shadow = vm.call(fa_LA, shadowcaster, nullptr);
    for (const place at : {plainvase, litvase, variantvase, mergedvases}) {
        vm.call(da_H, ground, shadow, at.x, 0, at.z, 0, 0);
    }
    // Has the same arguments as the last da_H of the loop, so mergedvases has to stay in that list
    // for the two calls to meet.
    vm.call(da_ia, ground, shadow, mergedvases.x, 0, mergedvases.z, 0, 0);
    // Taken from tile 2, 2 and put down at 640, 640, which is the first corner of tile 5, 5.
    const jobject footprint = vm.call(da_q, ground, 2, 2, nullptr);
    vm.call(da_H, ground, footprint, 5 * tilesize, 0, 5 * tilesize, 0, 0);
}

void scene::drawground(jobject renderer, jobject ground) {
    // Counts down so that the rows with the greatest z come first, beginning with tile 7, 7.
    for (int index = tiles * tiles - 1; index >= 0; --index) {
        vm.call(wa_ka, renderer, ground, index % tiles, index / tiles);
    }
    const jbyteArray marks = vm.arraywith(std::vector<jbyte>(tiles, 1));
    // All eight rows are the same Java array, so a write to one would show in each.
    vm.call(wa_S, renderer, ground, 4, 4, 6 << 8, 0, 0, tiles, tiles,
            vm.objectarray(std::vector<jobject>(tiles, marks)));
}

// ---- Models

jobject scene::makemodel(jint flags, bool prioritised) {
    // The vase only has to live until the call below, since its vectors are copied into Java
    // arrays by then.
    const vase v;
    const auto array = [&](const auto& values) { return vm.arraywith(values); };
    const auto shorts = [&](const std::vector<jshort>& values) { return array(values); };
    const auto vertices = static_cast<jint>(v.x.size());
    const auto faces = static_cast<jint>(v.a.size());

    // One mapping of each kind: a plane through three vertices, and three about the y axis.
    const jbyteArray kinds = vm.arraywith<jbyte>({0, 1, 2, 3});
    const jintArray scales = ints({0, 1024, 128, 1024});
    const jintArray offsets = ints({0, 16, 32, 48});
    // Names a face by its index: the last of the 64, so 63.
    const jintArray billboard = ints({faces - 1, 24, 24, alphatexture, 1, 1, 0, 0});

    const jobject model = make("fa");
    // Mapping 0 has its plane through the vertices 10, 14 and 34, which are sides 2 and 6 of ring
    // 1 and side 2 of ring 4. Without priorities a null array is passed instead of zeros.
    vm.call(fa_m, model, toolkit, pool, vertices, vertices, array(v.x), array(v.y), array(v.z),
            array(v.rings), nullptr, faces, array(v.a), array(v.b), array(v.c), array(v.types),
            prioritised ? array(v.priorities) : nullptr, array(v.alphas), array(v.mappings),
            array(v.colours), array(v.textures), array(v.bands), none, nullptr, 4, kinds,
            shorts({10, 0, 0, 0}), shorts({14, 32767, 32767, 32767}), shorts({34, 0, 0, 0}), scales,
            scales, scales, vm.arraywith<jbyte>({0, 20, 40, 60}), kinds, offsets, offsets, offsets,
            ints({0, 9, 18, 39}), 1, 1, everyfunction, flags, 128, 768, billboard);
    return model;
}

// A copy with its neck bent, recoloured and mirrored.
jobject scene::makevariant(jobject original) {
    enum operation { setpivot = 0, turn = 2, shiftcolour = 7 };
    const jobject copy = make("fa");
    vm.call(fa_va, copy, toolkit);
    vm.call(fa_k, original, copy, copy, everyfunction, false, true);
    vm.call(fa_AA, copy);
    // The lists hold ring numbers, as makemodel passed them in rings and bands. The pivot at ring
    // 2 has to be set before the turn of rings 3 and 4 that bends about it.
    vm.call(fa_e, copy, setpivot, ints({2}), 0, 0, 0, 0, false);
    vm.call(fa_e, copy, turn, ints({3, 4}), 300, 700, 1200, 0, true);
    vm.call(fa_e, copy, shiftcolour, ints({1, 2}), 20, 0, 10, 0, false);
    vm.call(fa_ha, copy);
    vm.call(fa_YA, copy);
    vm.call(fa_Q, copy, 5000);
    vm.call(fa_Z, copy, 128, 150, 110);
    return copy;
}

void scene::drawmodels(jobject renderer, jobject ground, jobject model) {
    const jobject instance = make("ja");
    vm.call(ja_Y, instance);
    // Moves the one shared instance, so each draw, pick or measurement applies to the place given
    // last. Returns the height of the ground there.
    const auto moveto = [&](place at) {
        const jint y = vm.call(da_R, ground, at.x, at.z);
        // Makes the first value differ from place to place: 4000 for plainvase and 7040 for
        // litvase.
        vm.call(ja_s, instance, at.x * 16);
        vm.call(ja_J, instance, at.x, y, at.z);
        return y;
    };
    const jintArray box = vm.newarray<jint>(6);

    // Copied before wa_K below is handed the original together with its neighbour.
    const jobject variant = makevariant(model);
    const jobject neighbour = makemodel(0, false);
    // 120 is twice the largest radius, so the vases touch at ring 2: side 2 of one and side 6 of
    // the other are both at (60, -80, 0).
    vm.call(fa_R, neighbour, 120, 0, 0);
    vm.call(wa_K, renderer, model, neighbour, 0, 0, 0, 0);
    moveto(mergedvases);
    // The null in the middle tests that a gap in the list is accepted.
    vm.call(wa_T, renderer, toolkit, vm.objectarray({model, nullptr, neighbour}), instance, box,
            none, 0);
    note(box);

    moveto(plainvase);
    vm.call(wa_VA, renderer, model, instance, nullptr, 0);
    // Asks about a point of the frame while the instance is still at plainvase, so this and the
    // next line must come before the next moveto.
    answers.push_back(vm.call(wa_G, renderer, model, 80, top + 110, instance, false));
    note(vm.call(fa_u, model, instance, none));

    const jint base = moveto(variantvase);
    // Needs the height from moveto, and has to come before the variant is drawn to have an effect
    // on it.
    vm.call(fa_g, variant, 1, 0, ground, nullptr, variantvase.x, base, variantvase.z);
    vm.call(wa_VA, renderer, variant, instance, nullptr, 0);

    // Points are given in 4096ths, so 380 becomes 1556480, while moveto passes whole units.
    constexpr jint unit = 4096; // of a world point
    const jintArray points =
        ints({380 * unit, -170 * unit, 250 * unit, 520 * unit, -60 * unit, 200 * unit});
    const jintArray colours = ints({argb(0xc0ffff80), argb(0xffffffff)});
    const jintArray sizes = ints({30000, 30000});
    const jshortArray textures = vm.arraywith<jshort>({none, alphatexture});
    const jintArray exported = vm.newarray<jint>(12);
    moveto(litvase);
    vm.call(c_ha, toolkit, 0, -1, 0); // a model with priorities has its points drawn only unfogged
    vm.call(wa_FA, renderer, toolkit, makemodel(takespointlights, true), instance, nullptr, 0,
            points, colours, sizes, textures, vm.arraywith<jbyte>({3, 11}), 2, exported);
    // Records what wa_FA wrote, as note(box) does above for wa_T. The arrays filled by wa_a
    // further down are not recorded.
    note(exported);
    moveto(farvases);
    vm.call(wa_a, renderer, toolkit, vm.objectarray({model, neighbour}), instance, box, 0, points,
            colours, sizes, textures, nullptr, 1, vm.newarray<jint>(24));
    vm.call(wa_ha, renderer, toolkit, points, colours, ints({12000, 12000}), textures, 2);
}

} // namespace standin

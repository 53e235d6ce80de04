import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.Consumer;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** How the faces of a model look: textures, fog, point lights, the near plane and billboards. */
class FaceDriverTest extends RendererStage {
    private static final int FOG = 0x2040e0, BACKGROUND = 0x206020;

    /** The colour of a grey face in the stage's light. */
    private int lit;

    private static Mesh square() {
        return new Mesh().rectangle(-32, -32, 32, 32, 0);
    }

    private static Mesh square(int texture) {
        return square().texture(texture).planar(0, 3, 1);
    }

    @BeforeEach
    void measureTheLight() {
        draw(square().build(this));
        lit = rgb(CENTRE, CENTRE);
    }

    /** The texture's left half is 0 and its right half is grey with an alpha of one half. */
    private void assertRoute(String route, int alpha, Consumer<Texture> describe, int left,
                             int right) {
        define(1, describe.andThen(it -> it.texels = (u, v) -> u < 64 ? 0 : 0x80404040));
        fa model = square(1).alpha(alpha).build(this);
        toolkit.l(BACKGROUND);
        renderer.VA(model, instance, null, 0);
        assertColour(left, rgb(48, 60), 3, route + ", left");
        assertColour(right, rgb(80, 60), 3, route + ", right");
    }

    @Test
    void theRecordAndTheAlphaChooseHowATextureIsDrawn() {
        int modulated = mix(0, lit, 0x40);
        int added = eachChannel(lit, 0x404040, Integer::sum);
        Consumer<Texture> keyed = it -> it.opaque = false;
        assertRoute("opaque", 0, it -> {}, 0, modulated);
        assertRoute("solid kind", 0, keyed.andThen(it -> it.kind = 7), 0, modulated);
        assertRoute("key", 0, keyed, BACKGROUND, modulated);
        assertRoute("key, added", 0, keyed.andThen(it -> it.rasterMode = 3), BACKGROUND, added);
        assertRoute("blend", 64, it -> {}, mix(0, BACKGROUND, 64), mix(modulated, BACKGROUND, 64));
        assertRoute("texel alpha", 0, keyed.andThen(it -> it.texelAlpha = true), BACKGROUND,
                    mix(BACKGROUND, modulated, 128));
        assertRoute("both alphas", 128, keyed, BACKGROUND, mix(BACKGROUND, modulated, 64));

        toolkit.l(BACKGROUND);
        renderer.VA(square().alpha(64).build(this), instance, null, 0);
        assertColour(mix(lit, BACKGROUND, 64), rgb(CENTRE, 60), 2, "no texture");
    }

    @Test
    void aTextureMayRepeatOneWayOnly() {
        define(1, texture -> {
            texture.wrapV = false;
            texture.texels = (u, v) -> u < 64 && v < 64 ? 0xffff0000 : 0xff0000ff;
        });
        // One repeat covers the top left quarter of the square.
        draw(square().texture(1).vertex(0, -32, 0).vertex(-32, 0, 0).planar(0, 4, 5).build(this));
        assertColour(lit & 0xff0000, rgb(72, 40), 2, "repeated across");
        assertColour(lit & 0x0000ff, rgb(40, 72), 2, "drawn out downward");
    }

    @Test
    void aTextureScrolls() {
        define(1, texture -> {
            texture.scrollU = 64;
            texture.texels = (u, v) -> u < 64 ? 0xffff0000 : 0xff0000ff;
        });
        fa model = square(1).build(this);
        draw(model);
        assertColour(lit & 0xff0000, rgb(48, 60), 2, "at first");
        toolkit.ba(20);
        draw(model);
        assertColour(lit & 0x0000ff, rgb(48, 60), 2, "half a width on");
    }

    @Test
    void fogByDepthBeginsWithTheModelThatReachesIntoIt() {
        define(1, texture -> {});
        fa plain = square().build(this);
        fa textured = square(1).build(this);
        toolkit.ha(FOG, 1, 0);
        // Depth, then the fog's share of a plain face and of a textured one. The radius is 32.
        int[][] cases = {{3213, 0, 0}, {3214, 16, 0}, {3372, 143, 136}, {3483, 254, 248}};
        for (int[] test : cases) {
            instance.C(0, 0, test[0]);
            draw(plain);
            assertColour(mix(lit, FOG, test[1]), rgb(CENTRE, 62), 2, "plain at " + test[0]);
            draw(textured);
            assertColour(mix(lit, FOG, test[2]), rgb(CENTRE, 62), 3, "textured at " + test[0]);
        }
        instance.C(0, 0, 3484);
        assertEquals(2, draw(plain));
        assertEquals(0, draw(textured));

        toolkit.ha(FOG, -1, 0);
        draw(plain);
        assertEquals(lit, rgb(CENTRE, 62));
    }

    @Test
    void fogByHeightGoesByTheWorldNotTheCamera() {
        fa model = square().build(this);
        instance.J(0, 1000, 0);
        camera.C(0, -1000, 0);
        toolkit.q(-900, FOG, 0, 0);
        draw(model);
        // Row r lies at height 100 + (r - 64), where the fog's share is 16 more than that.
        for (int row = 32; row < 96; row += 9) {
            assertColour(mix(lit, FOG, 116 + row - CENTRE), rgb(70, row), 2, "row " + row);
        }
    }

    /** A red light that doubles what faces it from 100 units away. */
    private void shineFrom(int x, int y, int z) {
        toolkit.F(1, new int[] {x, y, z, 100, 0xff0000}, new float[] {1});
    }

    private int colourAtFirstCorner(fa model) {
        draw(model);
        return rgb(CENTRE, CENTRE);
    }

    @Test
    void pointLightsAddByAngleAndDistance() {
        // The first corner is in the centre of the view, and the model's x runs down the screen.
        Mesh mesh = Mesh.of(0, 0, 0, 60, 0, 0, 0, -60, 0).face(0, 1, 2);
        instance.WA(4096);
        instance.J(0, 0, UNIT_DEPTH);
        fa indifferent = mesh.build(this);
        mesh.flags = Mesh.POINT_LIGHTS;
        // The light's place relative to that corner, and the 256ths that it adds.
        int[][] cases = {{0, 0, -200, 64},
                         {120, 0, -160, 51},
                         {0, 0, 200, 0},
                         {0, 0, 0, 0},
                         {0, 0, -20, 6400}};
        for (fa model : new fa[] {mesh.build(this), mesh.type(Mesh.FLAT).build(this)}) {
            for (int[] test : cases) {
                shineFrom(test[0], test[1], UNIT_DEPTH + test[2]);
                int red = Math.min(252, (lit >> 16) * (256 + test[3]) >> 8);
                assertColour(red << 16 | lit & 0xffff, colourAtFirstCorner(model), 2,
                             "adding " + test[3]);
            }
        }
        assertEquals(lit, colourAtFirstCorner(indifferent));

        define(1, texture -> texture.kind = 6);
        fa unlit = mesh.texture(1).build(this);
        assertColour(lit, colourAtFirstCorner(unlit), 2, "a texture that takes no light");
        toolkit.q(0, FOG, 0, 0);
        assertColour(mix(0xfc0000 | lit & 0xffff, FOG, 9), colourAtFirstCorner(unlit), 2,
                     "the same in thin fog");

        // Each of several lights adds its share of the colour that the face had without them.
        toolkit.r();
        toolkit.F(4, new int[] {0,   0, 312, 100, 0xff0000, 0, 0,    712, 100, 0xffffff, //
                                120, 0, 352, 100, 0xff00ff, 0, -120, 352, 100, 0x008000},
                  new float[] {1, 1, 1, 1});
        assertColour(eachChannel(lit, (64 + 51) << 16 | 25 << 8 | 51, (c, k) -> c + (c * k >> 8)),
                     colourAtFirstCorner(mesh.texture(-1).build(this)), 2, "four lights");
    }

    @Test
    void aFaceThroughTheNearPlaneIsCutThere() {
        // A floor 5 below the eye, from depth 0 to 256, whose texture changes at depth 128.
        define(1, texture -> texture.texels = (u, v) -> v < 64 ? 0xffff0000 : 0xff0000ff);
        Mesh mesh = Mesh.of(-4, 5, 128, -4, 5, -128, 4, 5, -128, 4, 5, 128).quad(0, 1, 2, 3);
        fa plain = mesh.build(this);
        fa textured = mesh.texture(1).planar(0, 3, 1).build(this);
        instance.C(0, 0, 128);
        toolkit.w(3, 7, 128, 128);

        // Row 64 + 5 * 512 / depth: the floor begins at 74, changes at 84 and is cut at 115. Its
        // half width is four fifths of the way down from the horizon.
        assertEquals(3, draw(plain));
        for (int row = 70; row < 120; row++) {
            int half = (row - CENTRE) * 4 / 5;
            assertEquals(row >= 74 && row < 115 ? lit : 0, rgb(CENTRE - half + 2, row));
            assertEquals(0, rgb(CENTRE - half - 2, row) | rgb(CENTRE + half + 2, row));
        }
        draw(textured);
        assertColour(lit & 0xff0000, rgb(CENTRE, 82), 2, "the far half");
        assertColour(lit & 0x0000ff, rgb(CENTRE, 86), 2, "the near half");

        // What an earlier draw has left in the renderer, all left of the view, plays no part.
        draw(plain);
        int[] expected = frame();
        toolkit.q(95, FOG, 0, 0);
        draw(new Mesh().rectangle(-900, 0, -800, 9, 0).build(this));
        assertEquals(3, draw(plain));
        int[] fogged = frame();
        for (int i = 0; i < fogged.length; i++) {
            assertColour(expected[i] == 0 ? 0 : mix(lit, FOG, 116), fogged[i], 2, "pixel " + i);
        }
        toolkit.r();

        shineFrom(0, 0, 0);
        assertEquals(0, draw(mesh.with(it -> it.flags = Mesh.POINT_LIGHTS).build(this)));
        instance.J(0, -10, 0);
        assertEquals(0, draw(plain), "from below");
    }

    @Test
    void aCutFaceMayReachIntoViewFromBesideIt() {
        // Two corners lie left of the view. So did the third's vertex in the draw before.
        fa wedge = Mesh.of(20, 5, -100, -50, 5, 100, -90, 5, 100).face(0, 1, 2).build(this);
        draw(new Mesh().rectangle(-900, 0, -800, 9, 0).build(this));
        instance.C(0, 0, 100);
        assertEquals(2, draw(wedge));
        assertEquals(lit, rgb(CENTRE, 113));
    }

    @Test
    void theCutCarriesTheColoursAlong() {
        // A floor from depth 0 to 200, with a light that saturates the red of its nearest corner.
        Mesh mesh = Mesh.of(0, 5, -100, 40, 5, 100, -40, 5, 100).face(0, 1, 2);
        fa floor = mesh.with(it -> it.flags = Mesh.POINT_LIGHTS).build(this);
        instance.C(0, 0, 100);
        shineFrom(0, 0, 0);
        toolkit.q(-100, FOG, 0, 0); // the only driver that both lights and cuts
        assertEquals(2, draw(floor));
        int atCut = mix(0xfc0000 | lit & 0xffff, lit, 256 * 50 / 200);
        assertColour(mix(atCut, FOG, 16), rgb(CENTRE, 114), 4, "at the cut");
    }

    private static Mesh anchor() {
        return Mesh.of(10, 0, 0, 10, 31, 0, 41, 0, 0); // centred on (20.3, 10.3)
    }

    @Test
    void aBillboardStandsOnItsFaceOrInItsPlace() {
        define(1, texture -> texture.texels = (u, v) -> 0xff00ff00);
        // Facing away does not matter, and of two billboards the last counts.
        fa replaced = anchor().face(0, 2, 1)
                              .billboard(30, 30, 1, 1, 0, false)
                              .billboard(8, 4, 1, 1, 0, true)
                              .build(this);
        assertEquals(0, draw(replaced));
        assertCovers(76, 70, 92, 78);
        toolkit.l(0);
        toolkit.w(10, 10, 128, 128);
        renderer.k(replaced, instance, null, 1024, 0);
        assertCovers(70, 67, 78, 71);

        define(2, texture -> {});
        fa both = anchor().face(0, 1, 2).texture(2).billboard(4, 4, 1, 1, 0, false).build(this);
        assertEquals(1, draw(both));
        assertEquals(0x00ff00, rgb(84, 74));
        assertColour(lit, rgb(76, 66), 2, "the face");

        toolkit.q(0, FOG, 0, 0);
        draw(both);
        assertColour(lit, rgb(84, 74), 12, "no billboard in fog");
        toolkit.r();

        define(2, texture -> texture.hidden = true);
        draw(both);
        assertCovers(0, 0, 0, 0);
    }
}

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.function.IntToDoubleFunction;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** How texture mappings and edits show in the picture. */
class ModelPictureTest extends Stage {
    private static final int SIZE = 256, QUADRANTS = 1, TINTED = 2;

    private wa renderer;
    private ja instance;

    ModelPictureTest() {
        super(SIZE, SIZE);
    }

    @BeforeEach
    void setUpScene() {
        renderer = newRenderer(2000, 2000);
        instance = newMatrix();
        instance.J(0, 0, 512);
        toolkit.la(0xffffff, 0.4f, 0.4f, -1, -1, -2);
        toolkit.MA(0.6f);
        toolkit.onRecord = id -> texture(id).defineRecord(toolkit, id);
        toolkit.onTexture = id -> texture(id).define(toolkit, id);
    }

    /** Red and green above, blue and white below, with a dark grid. */
    private static Texture texture(int id) {
        int[][] colours = {{0xffff0000, 0xff00ff00}, {0xff0000ff, 0xffffffff}};
        Texture texture = new Texture();
        texture.colourBlend = id == TINTED ? 255 : 0;
        texture.texels = (u, v) -> u % 32 < 2 || v % 32 < 2 ? 0xff202020 : colours[v / 64][u / 64];
        return texture;
    }

    /** A surface round the y axis, from y = -100 to 100, whose radius is given for each y. */
    private static Mesh lathe(int rings, int sides, IntToDoubleFunction radius) {
        Mesh mesh = new Mesh();
        for (int ring = 0; ring <= rings; ring++) {
            int y = (int) Math.round(-100 * Math.cos(Math.PI * ring / rings));
            for (int side = 0; side < sides; side++) {
                double angle = 2 * Math.PI * (side + 0.5) / sides, r = radius.applyAsDouble(y);
                mesh.vertex((int) Math.round(r * Math.sin(angle)), y,
                            (int) Math.round(-r * Math.cos(angle)));
                if (ring < rings) {
                    int here = ring * sides + side, next = ring * sides + (side + 1) % sides;
                    mesh.quad(here, here + sides, next + sides, next).texture(TINTED).mapping(0);
                }
            }
        }
        return mesh;
    }

    private static Mesh ball() {
        return lathe(16, 24, y -> Math.sqrt(100 * 100 - y * y))
                .addMapping(Mesh.SPHERICAL, 0, 32767, 0, 1024, 1024, 1024);
    }

    private int[] picture(fa model) {
        toolkit.l(0);
        renderer.VA(model, instance, null, 0);
        return frame();
    }

    /** The colours a little up and left of the centre, up and right, down and left, and so on. */
    private void assertQuadrants(String expected, String name, Mesh mesh) {
        fa model = mesh.build(this);
        picture(model);
        StringBuilder seen = new StringBuilder();
        for (int i = 0; i < 4; i++) {
            int pixel = pixel(SIZE / 2 - 25 + i % 2 * 50, SIZE / 2 - 25 + i / 2 * 50);
            int channels = 0;
            for (int shift = 16; shift >= 0; shift -= 8) {
                channels = channels << 1 | ((pixel >> shift & 0xff) > 64 ? 1 : 0);
            }
            seen.append(".bg.r..w".charAt(channels));
        }
        ja upright = instance;
        instance = newMatrix();
        instance.IA(0, 0, 0, -1400, 1300, 0);
        instance.J(0, 0, 640);
        picture(model);
        saveFrame("mapping-" + name);
        instance = upright;
        assertEquals(expected, seen.toString(), name);
    }

    /** The round ones are seen at their seam, where u starts again and runs to the left. */
    @Test
    void eachMappingLaysTheTextureTheRightWayRound() {
        Mesh sheet = new Mesh().rectangle(-100, -100, 100, 100, 0).texture(TINTED).planar(0, 3, 1);
        assertQuadrants("rgbw", "planar", sheet);
        assertQuadrants("rgbw", "cylinder",
                        lathe(4, 24, y -> 100)
                                .addMapping(Mesh.CYLINDRICAL, 0, 32767, 0, 0, 200 * 64, 2048));
        assertQuadrants("rgbw", "sphere", ball());
        assertQuadrants("bwrg", "box",
                        lathe(1, 4, y -> 100 * Math.sqrt(2))
                                .quad(0, 1, 2, 3)
                                .texture(TINTED)
                                .mapping(0)
                                .addMapping(Mesh.BOX, 0, 32767, 0, 200 * 64, 200 * 64, 200 * 64));
    }

    /** Edits a model that has been drawn, and compares it with one built that way. */
    private void assertEditShows(String what, Mesh mesh, Consumer<fa> edit,
                                 Consumer<Mesh> rebuild) {
        fa model = mesh.build(this);
        int[] before = picture(model);
        edit.accept(model);
        int[] expected = picture(mesh.with(rebuild).build(this));
        assertFalse(Arrays.equals(before, expected), what + " should change the picture");
        picture(model);
        assertFrame(expected, what);
    }

    private static Mesh roof() {
        Mesh mesh = Mesh.of(-90, -60, 0, -90, 60, 0, 0, 60, -50, 0, -60, -50, 70, 0, 30);
        mesh.quad(0, 1, 2, 3).colour(Mesh.RED).texture(QUADRANTS).planar(0, 3, 1);
        return mesh.face(3, 2, 4).colour(Mesh.BLUE).type(Mesh.FLAT).alpha(0);
    }

    @Test
    void editsOfALitModelShowInItsNextDraw() {
        assertEditShows("recolour", roof(),
                        m -> m.i(Mesh.BLUE, Mesh.GREEN), m -> m.colour(Mesh.GREEN));
        assertEditShows(
                "retexture", roof(),
                m -> m.G(QUADRANTS, TINTED), m -> m.textureIds[0] = m.textureIds[1] = TINTED);

        Consumer<fa> dim = m -> {
            m.q(40);
            m.IA(300);
            m.B(0);
        };
        assertEditShows("lightness", roof(), dim, m -> {
            m.lightnessScale = 40;
            m.lightDivisor = 300;
        });

        Consumer<fa> shiftHue = m -> {
            m.e(7, new int[1], -21, 0, 0, 0, false);
            m.ha();
        };
        Mesh labelled = roof().with(m -> m.faceLabels = new int[] {-1, -1, 0});
        assertEditShows("hue", labelled, shiftHue, m -> m.colour(Mesh.GREEN));

        Consumer<fa> mirrorAndTurn = m -> {
            m.YA();
            m.Q(8192);
        };
        Mesh untextured = roof().with(m -> m.textureIds = null);
        assertEditShows("mirror and half turn", untextured, mirrorAndTurn, m -> {
            m.x = Arrays.stream(m.x).map(Math::negateExact).toArray();
            short[] b = m.b;
            m.b = m.c;
            m.c = b;
        });
    }

    @Test
    void givingUpSharedLightShowsHiddenFacesThatWereKept() {
        Mesh mesh = new Mesh().rectangle(-50, -50, 50, 50, 0).type(Mesh.HIDDEN);
        fa model = mesh.billboard(0, 0, -1, 0, 0, false).build(this);
        picture(model);
        assertEquals(0, pixel(150, 100));
        model.B(~Mesh.SHARE_LIGHT);
        picture(model);
        assertTrue(pixel(150, 100) != 0);
    }

    @Test
    void aModelWithoutItsColoursKeepsItsLightThroughARetexture() {
        fa model = roof().with(m -> m.functionMask = Mesh.RETEXTURE).build(this);
        int[] before = picture(model);
        model.G(QUADRANTS, TINTED);
        picture(model);
        assertFrame(before, "the two textures have the same texels");
    }
}

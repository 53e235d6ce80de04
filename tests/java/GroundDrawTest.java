import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.List;
import java.util.function.IntBinaryOperator;
import java.util.function.IntUnaryOperator;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Tiles in perspective and in the top view. */
class GroundDrawTest extends GroundStage {
    private static final int RAMP = 2, BLUE = 3, LAKE = 4, FOG = 0x2040c0;
    private static final int SQUARES = 9;

    @BeforeEach
    void defineTextures() {
        defineTexture(RAMP, 0, (u, v) -> 2 * u << 16 | 2 * v << 8 | 1);
        defineTexture(BLUE, 0, (u, v) -> 0xff);
        defineTexture(LAKE, 4, (u, v) -> 0xffffff);
    }

    private int colourOf(int flags, Tile tile, int x, int z) {
        draw(newFlatMap(flags, tile));
        return colourAt(SIZE + x, 2 * SIZE + z);
    }

    /** The texel at (80, 16) of tile (1, 2). There, the triangle's second corner weighs 1/2. */
    private void assertTexel(String name, Tile tile, int u, int v, int blue) {
        int white = colourOf(0, Tile.whole(SIZE).texture(PLAIN), 9, 9);
        int expected = eachChannel(2 * u << 16 | 2 * v << 8 | blue, white, (a, b) -> a * b >> 8);
        assertColour(expected, colourOf(0, tile, 80, 16), 4, name);
    }

    @Test
    void eachGroupMapsItsTexturesAcrossTheTile() {
        assertTexel("one", Tile.whole(SIZE).texture(RAMP), 80, 16, 0);
        assertTexel("one, twice a tile", Tile.whole(SIZE).texture(RAMP).scale(64), 32, 32, 0);
        assertTexel("one, over four tiles", Tile.whole(SIZE).texture(RAMP).scale(512), 52, 68, 0);
        assertTexel("three", Tile.whole(SIZE).texture(RAMP, BLUE, RAMP), 40, 8, 128);
        assertTexel("three scales", Tile.whole(SIZE).texture(RAMP).scale(0, 512, 0), 66, 42, 0);
    }

    /** The squares cover all six groups of triangles, out of order. One of them is hidden. */
    private static Tile addSquare(Tile tile, int i) {
        tile.square(i % 3 * 40, i / 3 * 40, 40);
        switch (i) {
            case 0:
                return tile.colour(Mesh.RED, Mesh.GREEN, Tile.WHITE);
            case 1:
                return tile.texture(RAMP);
            case 2:
                return tile.texture(RAMP, PLAIN, BLUE).scale(32, 64, 256);
            case 3:
                return tile.colour(-1);
            case 4:
                return tile.texture(RAMP).scale(48);
            case 5:
                return tile.texture(BLUE, RAMP, PLAIN);
            case 6:
                return tile.texture(LAKE).scale(200);
            case 7:
                return tile.texture(PLAIN, RAMP, RAMP).scale(90);
            default:
                return tile.texture(LAKE);
        }
    }

    private static Tile allGroups() {
        Tile tile = new Tile();
        for (int i = 0; i < SQUARES; i++) {
            addSquare(tile, i);
        }
        return tile;
    }

    @Test
    void aTriangleLooksTheSameWhateverElseItsTileHolds() {
        int[] expected = new int[width * height];
        for (int i = 0; i < SQUARES; i++) {
            int[] alone = draw(newFlatMap(WATER, addSquare(new Tile(), i)));
            Arrays.setAll(expected, at -> expected[at] | alone[at]);
        }
        toolkit.Z();
        draw(newFlatMap(WATER, allGroups()));
        assertFrame(expected, "all groups in one tile");
        assertEquals(WIDE * DEEP * 2 * (SQUARES - 1), toolkit.Z());
    }

    @Test
    void textureRequestsMayMoveThePoolButNotRebuildTheMap() {
        pool = newPool(1);
        da map = newFlatMap(SHADOWS, allGroups());
        map.H(keep(map.q(0, 0, null)), 100, 0, 200, 0, 0);
        int[] expected = draw(map);
        for (int id = 100; id < 300; id++) { // which pushes the others out of the cache
            defineTexture(id, 0, (u, v) -> 0);
            Tile.whole(SIZE).texture(id).build(map, 0, 0);
            renderer.ka(map, 0, 0);
        }
        toolkit.onTexture = id -> {
            newSpanClip(new int[1 << 18], new int[0]);
            assertIllegalState(() -> allGroups().build(map, 1, 1));
            return giveTexture(id);
        };
        toolkit.l(0);
        renderer.ka(map, 1, 2);
        int[] first = toolkit.N(SIZE, SIZE, SIZE, SIZE);
        for (int i = 0; i < first.length; i++) {
            assertEquals(expected[(SIZE + i / SIZE) * width + SIZE + i % SIZE], first[i]);
        }
    }

    @Test
    void waterIsTranslucentAndAMissingTextureLeavesTheColours() {
        int opaque = colourOf(0, Tile.whole(SIZE).texture(LAKE), 9, 9);
        da map = newFlatMap(WATER, Tile.whole(SIZE).texture(LAKE));
        toolkit.l(0x0000ff);
        renderer.ka(map, 0, 0);
        assertColour(eachChannel(opaque, 0x0000ff, (own, under) -> own * 155 + under * 100 >> 8),
                     colourAt(9, 9), 1, "water");

        defineTexture(7, 0, (u, v) -> 0);
        textures.remove(7);
        assertColour(colourOf(0, Tile.whole(SIZE).colour(Mesh.RED), 9, 9),
                     colourOf(0, Tile.whole(SIZE).colour(Mesh.RED).texture(BLUE, 7, BLUE), 9, 9), 1,
                     "a record without texels");
    }

    private static int fogged(int colour, double visible) {
        return eachChannel(colour, FOG, (own, fog) -> (int) (own * visible + fog * (1 - visible)));
    }

    @Test
    void depthFogThickensTowardTheFarPlane() {
        toolkit.ha(FOG, 1, 0);
        for (Tile tile : List.of(Tile.whole(SIZE), Tile.whole(SIZE).texture(PLAIN))) {
            toolkit.h(50, ALTITUDE + 256);
            int clear = colourOf(0, tile, 9, 9);
            toolkit.h(50, ALTITUDE + 64);
            // A textured span takes 8 off the visibility.
            int visibility = tile.textureIds[0] == PLAIN ? 64 - 8 : 64;
            assertColour(fogged(clear, visibility / 256.0), colourOf(0, tile, 9, 9), 2,
                         "a quarter visible");
            toolkit.h(50, ALTITUDE + 16);
            assertEquals(FOG, colourOf(0, tile, 9, 9));
        }
    }

    @Test
    void heightFogHidesAndMovesVerticesByTheirWeights() {
        int clear = colourOf(0, Tile.whole(SIZE).texture(PLAIN), 9, 9);
        toolkit.q(0, FOG, 0, 0);
        assertColour(fogged(clear, (144 - 8) / 256.0),
                     colourOf(0, Tile.whole(SIZE).texture(PLAIN).weight(100, 50), 9, 9), 3, "half");
        assertEquals(FOG, colourOf(0, Tile.whole(SIZE).texture(PLAIN).weight(100, 100), 9, 9));

        // A fifth of the way into the fog band, a weight of 100 moves a vertex by 20.
        da map = newFlatMap(0);
        Tile.whole(SIZE).weight(200, 100).build(map, 1, 1);
        toolkit.h(50, ALTITUDE + 255 - 51);
        draw(map);
        assertEquals(0, colourAt(200, SIZE + 19));
        assertNotEquals(0, colourAt(200, SIZE + 20));

        toolkit.h(50, ALTITUDE - 256);
        toolkit.Z();
        draw(map);
        assertEquals(0, toolkit.Z(), "far beyond the far plane");
    }

    @Test
    void whatFacesAwayLiesBesideTheFrameOrReachesTheNearPlaneIsNotDrawn() {
        da map = newFlatMap(0);
        new Tile().triangle(0, 0, 0, 128, 128, 0).build(map, 1, 1);
        Tile.whole(SIZE).triangle(9, 9, 20, 9, 9, 20).offset(0, 0, -470).build(map, 1, 2);
        Tile.whole(SIZE).build(map, 2, 0);
        toolkit.w(0, 0, 2 * SIZE - 1, height);
        draw(map);
        assertEquals(0, toolkit.Z());

        wa small = newRenderer(0, 6);
        small.ka(map, 1, 1);
        assertRaises(RuntimeException.class, "nump invalid", () -> small.ka(map, 1, 2));
    }

    @Test
    void theTopViewStepsByWholePixelsAndShowsHiddenTrianglesThatHaveColours() {
        da map = newFlatMap(0, Tile.whole(SIZE));
        Tile.whole(SIZE).colour(-1).mapColour(Mesh.RED).build(map, 1, 3);
        Tile.whole(SIZE).colour(-1).build(map, 2, 2);
        renderer.S(map, 20, 30, 10 << 8 | 200, 1, 1, 3, 4, new byte[][] {{1, 0, 1}, {9, 1, 1}});
        assertEquals(8, toolkit.Z());
        // Three tiles of 10.78 pixels put the bottom edge at 30 + 32.
        String[] rows = {"##", "..", "##"};
        for (int y = 25; y < 70; y++) {
            for (int x = 15; x < 45; x++) {
                boolean inside = x >= 20 && x < 40 && y >= 32 && y < 62;
                assertEquals(inside && rows[(y - 32) / 10].charAt((x - 20) / 10) == '#',
                             pixel(x, y) != 0, x + ", " + y);
            }
        }
        assertTrue((pixel(25, 35) >> 16 & 0xff) > 2 * (pixel(25, 35) & 0xff), "red");
    }

    @Test
    void aLandscapeHasNoGaps() {
        int wide = 22, deep = 26, sky = 0xff00ff;
        IntBinaryOperator hills =
                (x, z) -> (int) Math.min(40, 70 * Math.sin(x * 0.7) * Math.cos(z * 0.55) - 10);
        defineTexture(5, 0, (u, v) -> 0x50a030 + 0x101008 * ((u / 8 ^ v / 8) % 3));
        defineTexture(6, 0, (u, v) -> u % 32 < 3 || v % 32 < 3 ? 0x504840 : 0xb0a890);
        defineTexture(LAKE, 4, (u, v) -> 0x3070e0 + 0x101000 * (v / 16 % 2));
        toolkit.la(0xfff0e0, 0.6f, 0.6f, -50, -60, -30);
        toolkit.MA(0.9f);
        toolkit.ha(0xa0b8d0, 1, 0);
        toolkit.h(50, 2300);
        da map = newMap(wide, deep, SIZE, SHADOWS | WATER, hills);
        IntBinaryOperator texture = (x, z) -> hills.applyAsInt(x, z) < -35 ? 6 : 5;
        for (int x = 0; x < wide; x++) {
            for (int z = 0; z < deep; z++) {
                Tile tile = Tile.whole(SIZE);
                Arrays.setAll(tile.textureIds, corner(texture, tile, x, z));
                tile.scale(x < 11 ? SIZE : 2 * SIZE);
                if (hills.applyAsInt(x, z) > 25) {
                    tile.square(0, 0, SIZE).texture(LAKE);
                }
                tile.build(map, x, z);
            }
        }
        int[] mask = new int[49];
        Arrays.setAll(mask, i -> 1 + i % 5);
        map.la(1, 1400, -200, 900, 420, 0xff4000, mask);
        map.DA(new float[] {1});
        map.H(keep(map.q(0, 0, null)), 1330, 0, 500, 0, 0);
        camera.IA(1408, -700, 0, -1900, 0, 0);
        toolkit.l(sky);
        for (int z = deep - 2; z >= 0; z--) {
            for (int x = 0; x < wide - 1; x++) {
                renderer.ka(map, x, z);
            }
        }
        saveFrame("landscape");
        assertEquals(0, Arrays.stream(frame()).filter(each -> each == sky).count());
    }

    private static IntUnaryOperator corner(IntBinaryOperator value, Tile tile, int x, int z) {
        return i -> value.applyAsInt(x + tile.x[i] / SIZE, z + tile.z[i] / SIZE);
    }
}

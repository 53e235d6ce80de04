import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

/** Heights, the colours that building gives a tile, and what a map refuses. */
class GroundMapTest extends GroundStage {
    private static final int ORANGE = 5 << 10 | 6 << 7 | 100;

    @Test
    void heightsAreInterpolatedRoundingDownAndAreZeroOutside() {
        da map = newMap(2, 3, 100, 0, (x, z) -> 1000 - 101 * x + 30 * z * z); // tiles of 64
        assertEquals(1068, map.oa(2, 3));
        int[][] cases = {{64, 128, 1019}, {32, 0, 949},     {0, 160, 1195},
                         {96, 96, 923},   {127, 191, 1066}, {-1, 0, 0},
                         {0, -1, 0},      {128, 0, 0},      {0, 192, 0}};
        for (int[] each : cases) {
            assertEquals(each[2], map.R(each[0], each[1]), each[0] + ", " + each[1]);
        }
    }

    /** The colour table's entry, which the top view shows for a texture. */
    private int rgbOf(int hsl) {
        Texture.of(it -> it.flatColour = hsl).defineRecord(toolkit, 9);
        drawTopView(newFlatMap(0, Tile.whole(SIZE).texture(9)));
        return colourAt(10, 10);
    }

    private static int lit(int rgb, int light, double intensity) {
        int scale = (int) (intensity * 256);
        return eachChannel(rgb, light,
                           (c, l) -> Math.max(4, Math.min((c * l >> 8) * scale >> 8, 252)));
    }

    @Test
    void mapColoursFollowTheSlopeTheLightAndTheShade() {
        toolkit.la(0xffc080, 0.5f, 0.25f, 3, -4, 0);
        toolkit.MA(0.75f);
        // A rise of 96 a tile has the normal (0.6, -0.8, 0). The rows are: rise along x, rise along
        // z, shade, the lightness that is left of 100, and the light's intensity in hundredths.
        int[][] cases = {{0, 0, 0, 57, 115},    {96, 0, 0, 57, 125},  {-96, 0, 30, 34, 89},
                         {0, 96, 74, 2, 107},   {0, 0, 75, 126, 115}, {0, 0, 256, 126, 115},
                         {-2000, 0, -5, 57, 61}};
        for (int[] each : cases) {
            int expected = lit(rgbOf(ORANGE & ~127 | each[3]), 0xffc080, each[4] / 100.0);
            da map = newMap(WIDE, DEEP, SIZE, 0, (x, z) -> each[0] * x + each[1] * z);
            for (int i = 0; i < 4; i++) {
                map.m(1 + i / 2, 2 + i % 2, each[2]);
                map.m(1 + i / 2, 2 + i % 2, each[2] / 2);
            }
            Tile.whole(SIZE).mapColour(ORANGE).build(map, 1, 2);
            drawTopView(map);
            assertColour(expected, colourAt(200, 300), 1, Arrays.toString(each));
        }
    }

    @Test
    void aVertexInsideATileTakesItsShareOfEachCorner() {
        toolkit.la(0xffffff, 1, 1, 0, -1, 0);
        toolkit.MA(0.25f);
        // Of tile (0, 1), only the corners at x = 1 are inside the map and have a normal.
        int expected = lit(rgbOf(ORANGE & ~127 | 100 * (74 - 12) >> 7), 0xffffff, 0.25 + 0.75);
        da map = newFlatMap(0);
        map.m(1, 2, 64);
        new Tile().triangle(96, 32, 128, 32, 96, 64).mapColour(ORANGE).build(map, 0, 1);
        // Magnified four times, with that vertex at (0, 200).
        toolkit.l(0);
        renderer.S(map, -96 * 4, -96 * 4 + 200, 128 * 4 << 8, 0, 1, 1, 2, new byte[][] {{1}});
        assertColour(expected, pixel(0, 199), 2, "at (96, 32)");
    }

    /** Two corners of each triangle have texture 2, and the third the given one. */
    private void assertOrangeTile(String name, int flags, int texture, int weight, int expected) {
        Tile tile = Tile.whole(SIZE).colour(ORANGE).texture(2, texture, 2);
        tile.weight(weight > 0 ? 10 : 0, weight).weightColour = 0x2040ff;
        drawTopView(newFlatMap(flags, tile));
        assertEquals(expected, colourAt(200, 300), name);
    }

    @Test
    void texturesTintAndWeightsFadeTheColours() {
        int base = rgbOf(ORANGE & ~127 | 57);
        int tinted = eachChannel(base, 0x949494, (c, grey) -> (c + grey) / 2 * 320 >> 8);
        int plain = eachChannel(lit(base, 0xffffff, 1), 0, (c, none) -> c * 255 >> 8);
        int faded = eachChannel(lit(base, 0xffffff, 1), 0x2040ff,
                                (c, to) -> (c * 153 >> 8) + (to * 102 >> 8));
        Texture tinting = new Texture();
        tinting.colourBlend = 128;
        tinting.brighten = 64;
        tinting.texelAlpha = true; // so that the top view shows the triangle's own colours
        tinting.defineRecord(toolkit, 2);
        assertOrangeTile("tinted", 0, 2, 4, lit(tinted, 0xffffff, 1));
        assertOrangeTile("one corner untextured", 0, -1, 0, plain);
        assertOrangeTile("texel alpha refused", NO_TEXEL_ALPHA, 2, 0, plain);
        assertOrangeTile("weighted", 0, -1, 4, faded);

        int brightened = eachChannel(base, 0, (c, none) -> Math.min(c * 320 >> 8, 255));
        for (int kind : new int[] {4, 8}) {
            tinting.kind = kind;
            tinting.defineRecord(toolkit, 2);
            assertOrangeTile("water of kind " + kind, 0, 2, 0,
                             lit(kind == 4 ? brightened : tinted, 0xffffff, 1));
        }
    }

    @Test
    void aTileAsksForItsRecordsUnlessItIsWhollyHidden() {
        List<Integer> asked = new ArrayList<>();
        toolkit.onRecord = id -> asked.add(id) && giveRecord(id);
        for (int id = 2; id <= 5; id++) {
            defineTexture(id, 0, (u, v) -> 0);
        }
        da map = newFlatMap(0);
        Tile.whole(SIZE).texture(5).colour(-1).build(map, 0, 0);
        Tile.whole(SIZE).texture(3, 2, 3).square(0, 0, 9).texture(4).colour(-1).build(map, 0, 0);
        assertEquals(List.of(3, 2, 4), asked);
    }

    /**
     * The two triangles of a square, with a texture for each of their six corners. They are
     * weighted, so that a corner that faded as an untextured one does would show.
     */
    private static Tile squareOf(int... textureIds) {
        Tile tile =
                new Tile().triangle(0, 0, SIZE, 0, 0, SIZE).triangle(0, SIZE, SIZE, 0, SIZE, SIZE);
        tile.textureIds = textureIds;
        Arrays.fill(tile.colours, 0x1234);
        tile.sinkWeights = new int[6];
        Arrays.fill(tile.sinkWeights, 5);
        tile.weightScale = 10;
        tile.weightColour = 0x2040ff;
        return tile;
    }

    @Test
    void aRefusedRecordLeavesTheOtherCornersOfItsTriangleTheirOwnTints() {
        final int untinted = 30; // stands in for the two that Java refuses, 25 and 26
        Map<Integer, Texture> tints = Map.of(
                27, Texture.of(it -> it.brighten = 64), 28, Texture.of(it -> it.colourBlend = 200),
                29, Texture.of(it -> it.brighten = 160), untinted, new Texture());
        tints.values().forEach(it -> it.texelAlpha = true); // the top view shows corner colours
        List<Integer> asked = new ArrayList<>();
        toolkit.onRecord = id -> {
            asked.add(id);
            return tints.containsKey(id) && tints.get(id).defineRecord(toolkit, id);
        };
        da map = newFlatMap(0);
        squareOf(25, 29, 29, 26, 27, 28).build(map, 0, 0);
        assertEquals(List.of(25, 29, 26, 27, 28), asked);
        asked.clear();
        new Tile().triangle(0, 0, SIZE, 0, 0, SIZE).texture(25).colour(0x1234).build(map, 2, 3);
        assertEquals(List.of(25, 25, 25), asked, "one texture at every corner");

        // Beside it, the same square with records for all; and a square of each texture alone.
        squareOf(untinted, 29, 29, untinted, 27, 28).build(map, 0, 1);
        List<Integer> alone = List.of(untinted, 27, 28, 29);
        for (int i = 0; i < alone.size(); i++) {
            Tile.whole(SIZE).texture(alone.get(i)).colour(0x1234).build(map, 1, i);
        }
        int[] frame = drawTopView(map);
        saveFrame("refused-records");
        for (int z = 0; z < SIZE; z++) {
            for (int x = 0; x < SIZE; x++) {
                assertEquals(frame[(height - 1 - z) * width + x],
                             frame[(height - 1 - z - SIZE) * width + x], x + ", " + z);
            }
        }
        // Near each corner, {x, z, its texture}: the colour of its texture's square.
        int[][] corners = {{1, 1, untinted},   {125, 1, 29}, {1, 125, 29},
                           {2, 127, untinted}, {127, 2, 27}, {127, 127, 28}};
        for (int[] corner : corners) {
            int square = alone.indexOf(corner[2]);
            assertColour(colourAt(SIZE + 64, SIZE * square + 64), colourAt(corner[0], corner[1]), 4,
                         Arrays.toString(corner));
        }
    }

    private static Tile separateTriangles(int count) {
        Tile tile = new Tile();
        for (int i = 0; i < count; i++) {
            tile.triangle(i + 1, 1, i + 1, 2, i + 1, 3);
        }
        return tile;
    }

    @Test
    void aRefusedTileLeavesTheOldOneInPlace() {
        da map = newFlatMap(0, Tile.whole(SIZE));
        int[] before = draw(map);
        int bytes = toolkit.xa();
        Map<String, Tile> refused = new LinkedHashMap<>();
        refused.put("too many triangles", separateTriangles(86));
        refused.put("too many vertices", separateTriangles(85));
        refused.put("x outside", Tile.whole(SIZE).with(t -> t.x[5] = 129));
        refused.put("z outside", Tile.whole(SIZE).with(t -> t.z[0] = -1));
        refused.put("part of a triangle", Tile.whole(SIZE).with(t -> t.x = new int[4]));
        refused.put("short colours", Tile.whole(SIZE).with(t -> t.colours = new int[5]));
        refused.put("empty scales", Tile.whole(SIZE).with(t -> t.textureScales = new int[0]));
        refused.forEach((name, tile) -> {
            assertThrows(IllegalArgumentException.class, () -> tile.build(map, 1, 2), name);
        });
        assertNullPointer(() -> Tile.whole(SIZE).with(t -> t.textureIds = null).build(map, 1, 2));
        new Tile().build(map, 1, 2);
        draw(map);
        assertFrame(before, "after the refusals");
        assertEquals(bytes, toolkit.xa());

        separateTriangles(84).build(map, 1, 2);
        draw(map);
        assertEquals(0, colourAt(200, 300));
        assertNotEquals(0, colourAt(200, 200));
    }

    @Test
    void placesOutsideTheMapAndShortArraysAreRefused() {
        da map = newFlatMap(0);
        int[][] good = grid(2, 3, (x, z) -> 0);
        byte[][] marks = new byte[5][5];
        assertIllegalArgument(() -> new da().GA(toolkit, pool, 0, 3, good, good, SIZE, 0, 0));
        assertIllegalArgument(() -> new da().GA(toolkit, pool, 3, 3, good, good, SIZE, 0, 0));
        assertIllegalArgument(
                () -> new da().GA(toolkit, pool, 2, Integer.MAX_VALUE, good, good, SIZE, 0, 0));
        assertIllegalArgument(
                () -> new da().GA(toolkit, pool, 2, 3, good, new int[3][3], SIZE, 0, 0));
        assertIllegalArgument(() -> map.oa(WIDE + 1, 0));
        assertIllegalArgument(() -> map.m(0, DEEP + 1, 1));
        assertIllegalArgument(() -> map.q(WIDE, 0, null));
        assertIllegalArgument(() -> Tile.whole(SIZE).build(map, 0, DEEP));
        assertIllegalArgument(() -> renderer.ka(map, -1, 0));
        assertIllegalArgument(() -> renderer.S(map, 0, 0, 256, 0, 0, WIDE + 1, 1, marks));
        assertIllegalArgument(() -> renderer.S(map, 0, 0, 256, 0, -1, 1, 1, marks));
        assertIllegalArgument(() -> renderer.S(map, 0, 0, 256, 0, 0, 2, 2, new byte[1][2]));
        assertIllegalArgument(
                () -> renderer.S(map, 0, 0, 256, 0, 0, 2, 2, new byte[][] {{1, 1}, {1}}));
        assertNullPointer(() -> new da().GA(toolkit, pool, 2, 3, good, new int[3][], SIZE, 0, 0));
        assertNullPointer(() -> renderer.S(map, 0, 0, 256, 0, 0, 2, 2, new byte[2][]));
        assertNullPointer(() -> renderer.ka(null, 0, 0));
        assertNullPointer(() -> new da().R(0, 0));
    }

    @Test
    void aMapRefusesWhatNeedsMemoryThatHasGone() {
        pool = newPool(1 << 20);
        da map = newFlatMap(SHADOWS, Tile.whole(SIZE));
        int[] before = draw(map);
        int bytes = toolkit.xa();
        map.U();
        assertEquals(bytes - 17 * (WIDE + 1) * (DEEP + 1), toolkit.xa());
        assertIllegalState(() -> Tile.whole(SIZE).build(map, 0, 0));
        assertIllegalState(() -> map.m(0, 0, 1));
        assertIllegalState(() -> map.la(1, 0, 0, 0, 100, 0, new int[9]));
        draw(map);
        assertFrame(before, "without the build data");

        d footprint = keep(map.q(0, 0, null));
        pool.KA();
        pool = newPool(1 << 20);
        assertIllegalState(() -> map.R(1, 1));
        assertIllegalState(() -> draw(map));
        assertIllegalState(() -> drawTopView(map));
        assertIllegalState(() -> newFlatMap(SHADOWS).H(footprint, 0, 0, 0, 0, 0));
    }
}

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;

/** Views, and the tiles that they split. */
class GroundViewTest extends GroundStage {
    private static final int RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;
    private static final int DIM = 40; // a grey that can be doubled

    /** A view, high above, that reaches the whole map and lights only tile (1, 2), fully. */
    private static void light(da map, int key, int colour, int part) {
        // It spans the tiles from (-15, -14) to (17, 18), and so 14 rows of 32 are skipped.
        int[] mask = new int[14 * 32 + WIDE * DEEP];
        mask[14 * 32 + 2 * WIDE + 1] = part;
        map.la(key, 192, -500, 320, 2048 + SIZE / 2, colour, mask);
    }

    private static void switchOn(da map) {
        float[] all = new float[255];
        Arrays.fill(all, 1);
        map.DA(all);
    }

    /** The channels that are brighter than the others would be, as a colour. */
    private int lightsAt(int x, int z) {
        int colour = colourAt(SIZE + x, 2 * SIZE + z), unlit = colourAt(9, 9), lights = 0;
        for (int channel = BLUE; channel <= RED && channel > 0; channel <<= 8) {
            lights |= (colour & channel) > (unlit & channel) * 3 / 2 ? channel : 0;
        }
        return lights;
    }

    @Test
    void lightFallsOffWithDistanceAndAngleAndScalesWithIntensity() {
        da map = newFlatMap(0, Tile.whole(SIZE).colour(DIM));
        draw(map);
        int unlit = colourAt(9, 9);
        int[] mask = new int[9];
        Arrays.fill(mask, 1);
        map.la(1, 150, -60, 270, 140 + SIZE / 2, 0xff8000, mask);
        for (float intensity : new float[] {0, 0.5f, 1, 2.5f, Float.NaN, -3}) {
            if (intensity != 0) {
                map.DA(new float[] {intensity});
            }
            draw(map);
            for (int[] corner : new int[][] {{128, 256}, {256, 256}, {128, 384}, {256, 384}}) {
                double distance = Math.hypot(60, Math.hypot(corner[0] - 150, corner[1] - 270));
                double value = 2 * 60 / distance * (1 - Math.pow(distance / 140, 2));
                double strength = Math.max(0, Math.min(value, 1))
                                  * (intensity < 1 ? Math.max(intensity, 0) : 1);
                assertColour(
                        eachChannel(unlit, 0xff8000,
                                    (own, light) -> own + (int) (own * strength * light / 256)),
                        colourAt(corner[0], corner[1]), 2,
                        intensity + " at " + Arrays.toString(corner));
            }
        }
    }

    /** Triangles that either diagonal cuts in every way: through each corner, and past each. */
    private static Tile crossing() {
        Tile tile = new Tile();
        int[] rim = {0, 0, 50, 0, 128, 0, 128, 90, 128, 128, 20, 128, 0, 128, 0, 70, 0, 0};
        for (int i = 0; i < 8; i++) {
            int[] p = {100, 40, rim[2 * i], rim[2 * i + 1], rim[2 * i + 2], rim[2 * i + 3]};
            int a = 2 * (i % 3), b = (a + 2) % 6, c = (a + 4) % 6;
            tile.triangle(p[a], p[a + 1], p[b], p[b + 1], p[c], p[c + 1]).colour(DIM);
        }
        return tile;
    }

    @Test
    void aViewLightsTheHalfThatItsMaskNames() {
        for (int part = 2; part <= 5; part++) {
            da map = newFlatMap(0, crossing());
            int opposite = part < 4 ? part + 2 : part - 2;
            light(map, 1, RED, part);
            light(map, 2, GREEN, opposite);
            light(map, 3, BLUE, part ^ 1); // along the other diagonal, so nothing
            switchOn(map);
            draw(map);
            for (int z = 0; z < SIZE; z++) {
                for (int x = 0; x < SIZE; x++) {
                    int side = (part % 2 == 0 ? x - z : 128 - x - z) * (part < 4 ? 1 : -1);
                    if (Math.abs(side) > 3) {
                        assertEquals(side > 0 ? RED : GREEN, lightsAt(x, z),
                                     part + " at " + x + ", " + z);
                    }
                }
            }
        }
    }

    @Test
    void aSplitTileLooksLikeItsSource() {
        defineTexture(2, 0, (u, v) -> u + 60 << 16 | v + 60 << 8 | 128);
        for (boolean heightFog : new boolean[] {false, true}) {
            for (int part : new int[] {2, 3}) {
                Tile tile = crossing().with(t -> {
                    t.weight(100, 0).scale(SIZE);
                    Arrays.setAll(t.colours, i -> 50 + t.x[i] / 4 + t.z[i] / 3);
                    Arrays.setAll(t.sinkWeights, i -> 10 + t.x[i] / 2);
                    Arrays.setAll(t.textureIds, i -> i / 3 % 3 == 0 ? -1 : 2);
                    Arrays.setAll(t.textureScales, i -> i / 3 % 3 == 1 ? 512 : SIZE);
                });
                da map = newFlatMap(SHADOWS, tile);
                map.H(keep(map.q(0, 0, null)), SIZE, 0, 2 * SIZE, 0, 0);
                if (heightFog) {
                    toolkit.q(0, 0x808080, 0, 0);
                }
                int[] topView = drawTopView(map);
                toolkit.Z();
                int[] before = draw(map);
                int triangles = toolkit.Z();
                light(map, 1, RED, part);
                int[] after = draw(map);
                assertNotEquals(triangles, toolkit.Z());
                // A rounded cut point may hand a pixel on an edge to the neighbouring triangle.
                int differing = 0;
                for (int i = 0; i < before.length; i++) {
                    assertNotEquals(0, after[i], "a gap");
                    int red = Math.abs((before[i] >> 16 & 0xff) - (after[i] >> 16 & 0xff));
                    int green = Math.abs((before[i] >> 8 & 0xff) - (after[i] >> 8 & 0xff));
                    differing += Math.max(red, green) > 4 ? 1 : 0;
                }
                assertEquals(0, differing, 80, "mask " + part + ", height fog " + heightFog);
                drawTopView(map);
                assertFrame(topView, "the top view");
            }
        }
    }

    @Test
    void aTileIsCutOnlyOnceAndNotBeyondItsVertexLimit() {
        Tile crowded = new Tile();
        for (int i = 1; i <= 60; i++) {
            crowded.triangle(64 + i, 1, 64 + i, 127, i, 126);
        }
        for (Tile tile : List.of(new Tile().triangle(0, 0, 128, 0, 0, 128), crowded)) {
            da map = newFlatMap(0);
            tile.build(map, 1, 2);
            light(map, 1, RED, 2);
            map.VA(1);
            light(map, 1, RED, 3);
            draw(map);
            assertEquals(tile == crowded ? 60 : 2, toolkit.Z());
        }
    }

    @Test
    void aTileKeepsFourViewsAndLosesThemByKey() {
        da map = newFlatMap(0, Tile.whole(SIZE).colour(DIM));
        int[] unlit = draw(map);
        int bytes = toolkit.xa();
        int[] colours = {0, RED, GREEN, 0, BLUE};
        for (int key = 0; key < colours.length; key++) {
            light(map, key, colours[key], 1);
        }
        assertEquals(bytes + 64, toolkit.xa());
        switchOn(map);
        int[][] steps = {{99, RED | GREEN}, {4, RED | GREEN}, {1, GREEN},
                         {0, GREEN},        {2, 0},           {3, 0}};
        for (int[] step : steps) {
            map.VA(step[0]);
            draw(map);
            assertEquals(step[1], lightsAt(60, 30), "after removing " + step[0]);
        }
        assertFrame(unlit, "without views");
        assertEquals(bytes, toolkit.xa());
    }

    @Test
    void intensitiesGoToTheOldestFirstAndThe256thViewIsIgnored() {
        da map = newFlatMap(0, Tile.whole(SIZE).colour(DIM));
        map.DA(null);
        assertIllegalArgument(() -> map.la(0, 192, -500, 320, 2112, RED, new int[14 * 32 + 11]));
        light(map, 0, RED, 1);
        light(map, 1, GREEN, 1);
        assertIllegalArgument(() -> map.DA(new float[1]));
        assertNullPointer(() -> map.DA(null));
        map.DA(new float[] {0, 1});
        draw(map);
        assertEquals(GREEN, lightsAt(60, 30));

        for (int key = 2; key < 255; key++) {
            light(map, key, BLUE, 0);
        }
        light(map, 255, BLUE, 1);
        switchOn(map);
        draw(map);
        assertEquals(RED | GREEN, lightsAt(60, 30));
    }
}

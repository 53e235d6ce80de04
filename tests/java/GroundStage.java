import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.function.IntBinaryOperator;
import org.junit.jupiter.api.BeforeEach;

/**
 * A stage for maps of 3 by 4 tiles of 128 units. The camera looks straight down, so that at height
 * 0 the map fills the frame at a pixel a unit. The light is white, and all of it is ambient.
 */
abstract class GroundStage extends Stage {
    static final int SIZE = 128, WIDE = 3, DEEP = 4, ALTITUDE = 512;
    static final int WATER = 0x08, SHADOWS = 0x10, NO_TEXEL_ALPHA = 0x20;
    static final int PLAIN = 1; // a white texture

    final wa renderer = new wa();
    // How to define each id when the toolkit asks for it.
    final Map<Integer, Runnable> textures = new HashMap<>(), records = new HashMap<>();

    GroundStage() {
        super(WIDE * SIZE, DEEP * SIZE);
    }

    @BeforeEach
    void setUpGround() {
        renderer.j(toolkit, 1000, 1000);
        destroyLater(renderer::pa);
        camera.IA(width / 2, -ALTITUDE, height / 2, -4096, 0, 0);
        toolkit.la(0xffffff, 0, 0, 0, 1, 0);
        toolkit.MA(1);
        toolkit.onTexture = id -> serve(textures.get(id));
        toolkit.onRecord = id -> serve(records.get(id));
        defineTexture(PLAIN, 0, (u, v) -> 0xffffff);
    }

    static int[][] grid(int wide, int deep, IntBinaryOperator height) {
        int[][] rows = new int[wide + 1][deep + 1];
        for (int x = 0; x <= wide; x++) {
            int row = x;
            Arrays.setAll(rows[x], z -> height.applyAsInt(row, z));
        }
        return rows;
    }

    da newMap(int wide, int deep, int size, int flags, IntBinaryOperator height) {
        da map = new da();
        int[][] heights = grid(wide, deep, height);
        map.GA(toolkit, pool, wide, deep, heights, heights, size, 0, flags);
        destroyLater(map::pa);
        return map;
    }

    da newFlatMap(int flags) {
        return newMap(WIDE, DEEP, SIZE, flags, (x, z) -> 0);
    }

    /** A flat map with the same tile everywhere. */
    da newFlatMap(int flags, Tile tile) {
        da map = newFlatMap(flags);
        for (int i = 0; i < WIDE * DEEP; i++) {
            tile.build(map, i / DEEP, i % DEEP);
        }
        return map;
    }

    d keep(d footprint) {
        destroyLater(footprint::pa);
        return footprint;
    }

    void defineTexture(int id, int kind, IntBinaryOperator texel) {
        int[] texels = new int[128 * 128];
        Arrays.setAll(texels, i -> texel.applyAsInt(i % 128, i / 128));
        textures.put(id,
                     ()
                             -> toolkit.A((short) id, 0, 0, true, false, false, 0, 0, kind, 0, 0,
                                          false, false, texels));
        records.put(id,
                    ()
                            -> toolkit.R((short) id, 0, 0, true, false, false, 0, 0, kind, 0, 0,
                                         false, false));
    }

    static boolean serve(Runnable definition) {
        if (definition != null) {
            definition.run();
        }
        return definition != null;
    }

    /** Clears the frame and draws the whole map. */
    int[] draw(da map) {
        toolkit.l(0);
        for (int i = 0; i < WIDE * DEEP; i++) {
            renderer.ka(map, i / DEEP, i % DEEP);
        }
        return frame();
    }

    /** The same in the top view, which has the same scale. */
    int[] drawTopView(da map) {
        byte[][] marks = new byte[WIDE][DEEP];
        Arrays.stream(marks).forEach(row -> Arrays.fill(row, (byte) 1));
        toolkit.l(0);
        renderer.S(map, 0, 0, SIZE << 8, 0, 0, WIDE, DEEP, marks);
        return frame();
    }

    /** Red, green and blue of the pixel that shows a point of the world. */
    int colourAt(int x, int z) {
        return pixel(x, height - 1 - z) & 0xffffff;
    }

    /** Combines two colours channel by channel. */
    static int eachChannel(int a, int b, IntBinaryOperator mix) {
        int mixed = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            mixed |= mix.applyAsInt(a >> shift & 0xff, b >> shift & 0xff) << shift;
        }
        return mixed;
    }

    static void assertColour(int expected, int actual, int tolerance, String what) {
        for (int shift = 0; shift < 24; shift += 8) {
            assertEquals(expected >> shift & 0xff, actual >> shift & 0xff, tolerance,
                         String.format("%s: %06x, not %06x", what, actual, expected));
        }
    }
}

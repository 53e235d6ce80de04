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

    wa renderer;
    // The ids whose texels, and whose records, the toolkit can have.
    final Map<Integer, Texture> textures = new HashMap<>(), records = new HashMap<>();

    GroundStage() {
        super(WIDE * SIZE, DEEP * SIZE);
    }

    @BeforeEach
    void setUpGround() {
        renderer = newRenderer(1000, 1000);
        camera.IA(width / 2, -ALTITUDE, height / 2, -4096, 0, 0);
        toolkit.la(0xffffff, 0, 0, 0, 1, 0);
        toolkit.MA(1);
        toolkit.onTexture = this::giveTexture;
        toolkit.onRecord = this::giveRecord;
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

    /** The toolkit gets it when it asks. */
    void defineTexture(int id, int kind, IntBinaryOperator texels) {
        Texture texture = new Texture();
        texture.kind = kind;
        texture.wrapU = texture.wrapV = false;
        texture.texels = texels;
        textures.put(id, texture);
        records.put(id, texture);
    }

    boolean giveTexture(int id) {
        return textures.containsKey(id) && textures.get(id).define(toolkit, id);
    }

    boolean giveRecord(int id) {
        return records.containsKey(id) && records.get(id).defineRecord(toolkit, id);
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
}

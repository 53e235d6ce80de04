import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.ToIntFunction;

/** The island and the water round it: two ground maps, the second translucent and level at y 0. */
final class Landscape implements AutoCloseable {
    static final int TILE = 128; // world units
    static final int TILES = 64; // each way

    // A map's flags.
    private static final int TRANSLUCENT_WATER = 0x08;
    private static final int SHADOWS = 0x10;

    private static final int SHORE_Y = -25, TREE_LINE_Y = -340; // where the grass begins and ends

    /** A triangle's corner: where it is in its tile, the ground's y there, and its texture. */
    private record Corner(int x, int z, int y, int texture) {}

    private final da land = new da();
    private final da water = new da();
    private final int[][] heights = new int[TILES + 1][TILES + 1];
    private int lamps;

    Landscape(c toolkit, k pool) {
        for (int x = 0; x <= TILES; x++) {
            for (int z = 0; z <= TILES; z++) {
                heights[x][z] = -elevation((double) x / TILES, (double) z / TILES);
            }
        }
        int[][] level = new int[TILES + 1][TILES + 1];
        land.GA(toolkit, pool, TILES, TILES, heights, heights, TILE, 0, SHADOWS);
        water.GA(toolkit, pool, TILES, TILES, level, level, TILE, 0, TRANSLUCENT_WATER);
        for (int x = 0; x < TILES; x++) {
            for (int z = 0; z < TILES; z++) {
                buildTiles(x, z);
            }
        }
    }

    /** Hills on a dome, with a bay cut into its near side. */
    private static int elevation(double u, double v) {
        double dome = 1 - Math.hypot(u - 0.5, v - 0.56) / 0.36;
        double bay = Math.max(1 - Math.hypot(u - 0.5, v - 0.4) / 0.1, 0);
        double hills = Noise.at(u, v, 8, 3) - 0.5;
        double height =
                200 * dome - 330 * bay + 1500 * hills * Math.max(v - 0.25, 0.1) * (dome + 0.3);
        return (int) Math.max(height + 600 * Math.max(dome * (v - 0.52) * 8, 0), -150);
    }

    /** The outermost tiles are left out: the ground has no height on its two far edges. */
    static boolean hasTile(int x, int z) {
        return x > 0 && z > 0 && x < TILES - 1 && z < TILES - 1;
    }

    /** Each corner has its own texture, and the library blends them across the triangle. */
    private Corner corner(int tileX, int tileZ, int right, int up) {
        int y = heights[tileX + right][tileZ + up];
        int texture = y > SHORE_Y       ? Textures.SAND
                      : y > TREE_LINE_Y ? Textures.GRASS
                                        : Textures.ROCK;
        return new Corner(right * TILE, up * TILE, y, texture);
    }

    private void buildTiles(int x, int z) {
        Corner a = corner(x, z, 0, 0), b = corner(x, z, 1, 0);
        Corner c = corner(x, z, 1, 1), d = corner(x, z, 0, 1);
        buildTile(land, x, z, List.of(a, b, c, a, c, d));

        List<Corner> wet = partUnderWater(a, b, c);
        wet.addAll(partUnderWater(a, c, d));
        buildTile(water, x, z, wet);
    }

    /** Triangles of water, cut off at the shore. */
    private static List<Corner> partUnderWater(Corner... triangle) {
        List<Corner> outline = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Corner from = triangle[i], to = triangle[(i + 1) % 3];
            if (from.y > 0) {
                outline.add(new Corner(from.x, from.z, from.y, Textures.WATER));
            }
            if (from.y > 0 != to.y > 0) {
                double part = (double) from.y / (from.y - to.y);
                outline.add(new Corner((int) Noise.mix(from.x, to.x, part),
                                       (int) Noise.mix(from.z, to.z, part), 0, Textures.WATER));
            }
        }
        List<Corner> fan = new ArrayList<>();
        for (int i = 2; i < outline.size(); i++) {
            fan.addAll(List.of(outline.get(0), outline.get(i - 1), outline.get(i)));
        }
        return fan;
    }

    /** Every array of a tile has one entry for each corner of each triangle. */
    private static void buildTile(da map, int x, int z, List<Corner> corners) {
        int[] colours = each(corners, Landscape::colourOf);
        int[] textureSpans = each(corners, corner -> 2 * TILE);
        map.ta(x, z, each(corners, Corner::x), /* yOffsets= */ null, each(corners, Corner::z),
               /* sinkWeights= */ null, colours, /* mapColours= */ null,
               each(corners, Corner::texture), textureSpans, /* weightColour= */ 0,
               /* weightScale= */ 0, 0, /* footprint= */ false);
    }

    /** Textures are multiplied by this: white, but a deeper blue the further under water. */
    private static int colourOf(Corner corner) {
        boolean seaBed = corner.y > 0 && corner.texture != Textures.WATER;
        return seaBed ? Textures.hsl(36, Math.min(corner.y / 15, 7), 110 - corner.y / 2)
                      : Textures.hsl(0, 0, 110);
    }

    private static int[] each(List<Corner> corners, ToIntFunction<Corner> value) {
        return corners.stream().mapToInt(value).toArray();
    }

    int groundY(int x, int z) {
        return land.R(x, z);
    }

    /** Registers a view: a light that shines on the 5 x 5 tiles round it. */
    void addLamp(int x, int y, int z, int colour) {
        int[] wholeTiles = new int[5 * 5];
        Arrays.fill(wholeTiles, 1);
        land.la(/* key= */ lamps++, x, y, z, /* radius= */ 2 * TILE + TILE / 2, colour, wholeTiles);
    }

    /** Sets the lamps' intensities, 0 to 1, in the order in which they were added. */
    void dimLamps(float[] intensities) {
        land.DA(intensities);
    }

    /** Frees what only building tiles and adding lamps needs. */
    void finishBuilding() {
        land.U();
        water.U();
    }

    /** Stamps a model's shadow, for a model that stands on the ground at (x, z). */
    void addShadow(d shadow, int x, int z) {
        land.H(shadow, x, /* y= */ 0, z, 0, 0);
    }

    void removeShadow(d shadow, int x, int z) {
        land.ia(shadow, x, /* y= */ 0, z, 0, 0);
    }

    void drawTile(wa renderer, int x, int z) {
        renderer.ka(land, x, z);
        renderer.ka(water, x, z);
    }

    /** Draws the tiles from first to before last, both ways, as seen from above. */
    void drawTopView(wa renderer, int first, int last, int pixelsPerTile) {
        byte[][] marks = new byte[last - first][last - first];
        for (byte[] row : marks) {
            Arrays.fill(row, (byte) 1);
        }
        for (da map : List.of(land, water)) {
            renderer.S(map, /* left= */ 0, /* top= */ 0, pixelsPerTile << 8, first, first, last,
                       last, marks);
        }
    }

    @Override
    public void close() {
        land.pa();
        water.pa();
    }
}

import java.util.Arrays;
import java.util.function.Consumer;

/**
 * Builds a ground tile. The fields are the arguments of {@link da#ta}; a method that describes a
 * triangle applies to the latest one, or to both halves of the latest square.
 */
final class Tile {
    static final int WHITE = 127;

    int[] x = {}, z = {}, colours = {}, textureIds = {};
    int[] yOffsets, sinkWeights, mapColours, textureScales;
    int weightColour, weightScale;
    boolean footprint = true;

    private int firstOfLatest;

    /** Two triangles that meet on the line x = z. */
    static Tile whole(int size) {
        return new Tile().square(0, 0, size);
    }

    /** White and untextured; x and z of each corner, turning from x toward z. */
    Tile triangle(int x0, int z0, int x1, int z1, int x2, int z2) {
        firstOfLatest = x.length;
        x = Arrays.copyOf(x, firstOfLatest + 3);
        x = describe(x, 0, x0, x1, x2);
        z = describe(z, 0, z0, z1, z2);
        yOffsets = yOffsets == null ? null : describe(yOffsets, 0, 0);
        sinkWeights = sinkWeights == null ? null : describe(sinkWeights, 0, 0);
        textureScales = textureScales == null ? null : describe(textureScales, 128, 128);
        return colour(WHITE).texture(-1);
    }

    Tile square(int left, int front, int size) {
        triangle(left, front, left + size, front, left + size, front + size);
        triangle(left, front, left + size, front + size, left, front + size);
        firstOfLatest -= 3;
        return this;
    }

    // Each of these takes one value for all corners, or one for each.

    Tile colour(int... hsl) {
        colours = describe(colours, 0, hsl);
        return this;
    }

    Tile mapColour(int... hsl) {
        mapColours = describe(mapColours, 0, hsl);
        return this;
    }

    Tile texture(int... ids) {
        textureIds = describe(textureIds, -1, ids);
        return this;
    }

    Tile scale(int... spans) {
        textureScales = describe(textureScales, 128, spans);
        return this;
    }

    Tile offset(int... y) {
        yOffsets = describe(yOffsets, 0, y);
        return this;
    }

    Tile weight(int scale, int... weights) {
        weightScale = scale;
        sinkWeights = describe(sinkWeights, 0, weights);
        return this;
    }

    Tile with(Consumer<Tile> change) {
        change.accept(this);
        return this;
    }

    void build(da map, int tileX, int tileZ) {
        map.ta(tileX, tileZ, x, yOffsets, z, sinkWeights, colours, mapColours, textureIds,
               textureScales, weightColour, weightScale, 0, footprint);
    }

    private int[] describe(int[] array, int others, int... values) {
        int[] all = new int[x.length];
        for (int i = 0; i < all.length; i++) {
            int earlier = array != null && i < array.length ? array[i] : others;
            all[i] = i < firstOfLatest ? earlier : values[(i - firstOfLatest) % values.length];
        }
        return all;
    }
}

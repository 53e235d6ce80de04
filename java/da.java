/**
 * A ground map: a rectangle of square tiles, each a small mesh, over a grid of heights.
 *
 * <p>World x runs along the map's width, z along its depth, and y points down. With a tile size S,
 * tile (x, z) covers the world from (x * S, z * S) to ((x + 1) * S, (z + 1) * S), and corner (x, z)
 * is the first of those two points.
 *
 * <p>Create the map ({@link #GA}), shade its corners ({@link #m}), build its tiles ({@link #ta}),
 * add its views ({@link #la}), and then free what only those needed ({@link #U}). Draw it tile by
 * tile, from far to near, with {@link wa#ka}, or from above with {@link wa#S}.
 *
 * <p>Every method but {@link #GA} and {@link #pa} throws {@link NullPointerException} while there
 * is no native map, and all that use its arrays throw {@link IllegalStateException} once its pool
 * has been destroyed.
 */
public class da {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the map, as yet without tiles.
     *
     * @param toolkit gives the light, the textures and the size of a shadow cell
     * @param pool holds the map's arrays, its tiles and its footprints
     * @param width tiles along x, at least 1
     * @param depth tiles along z, at least 1
     * @param heights the y of each corner: width + 1 rows of depth + 1
     * @param lightingHeights a grid of the same size, whose slopes light the tiles; the corners on
     *     its border get ambient light only
     * @param tileSize in world units; rounded down to a power of two, and at least 1
     * @param unused ignored
     * @param flags 0x08: textures of kind 4 and 8 are water, and drawn translucent; 0x10: the map
     *     takes shadows; 0x20: a texture with texel alpha counts as none, and 0x10 is ignored
     * @throws IllegalArgumentException if a size is less than 1 or a grid is too small
     */
    public native void GA(c toolkit, k pool, int width, int depth, int[][] heights,
                          int[][] lightingHeights, int tileSize, int unused, int flags);

    /** Destroys the map and its tiles. Doing so twice is harmless. */
    public native void pa();

    /**
     * Builds a tile, lit by the toolkit's light as it is now, in place of any that was there.
     *
     * <p>Each array has an entry for every corner of the tile's triangles, three to a triangle. A
     * triangle is seen from above if its corners turn from x toward z, as (0, 0), (S, 0), (0, S)
     * do. A tile has at most 85 triangles, and 252 distinct points besides its own corners.
     *
     * @param tileX the tile's place along the width
     * @param tileZ its place along the depth
     * @param x from the tile's origin, 0 to S; if null or empty, nothing happens
     * @param yOffsets added to the ground's height, which is 0 on the map's two far edges; may be
     *     null
     * @param z from the tile's origin, 0 to S
     * @param sinkWeights how deep each corner lies in height fog, and how far it is moved toward
     *     lesser camera y at the far plane while that fog is on; may be null
     * @param colours 16-bit HSL; -1 at all three corners hides a triangle except in the top view
     * @param mapColours the same for the top view; if null, it uses {@code colours}
     * @param textureIds textures, which fade into each other across a triangle; it is untextured
     *     if any of its three is -1 or has no record, but a corner whose texture has a record still
     *     takes its tint
     * @param textureScales the world units that a texture spans, 0 for S; may be null
     * @param weightColour 0xRRGGBB, which the corners of a triangle with a texture of -1, or with
     *     texel alpha where that counts as none, fade to with their weight
     * @param weightScale the weight at which a corner is wholly fogged; 0 ignores the weights
     * @param unused ignored
     * @param footprint whether {@link #q} is to give the tile a footprint
     * @throws IllegalArgumentException if the tile is not on the map, an array is shorter than
     *     {@code x}, or a limit is broken; the old tile then stays
     * @throws IllegalStateException after {@link #U}
     */
    public native void ta(int tileX, int tileZ, int[] x, int[] yOffsets, int[] z, int[] sinkWeights,
                          int[] colours, int[] mapColours, int[] textureIds, int[] textureScales,
                          int weightColour, int weightScale, int unused, boolean footprint);

    /** Frees the corners' normals and shades. No tile or view can be added afterwards. */
    public native void U();

    /**
     * Interpolates the ground's height.
     *
     * @param x in world units
     * @param z in world units
     * @return the y of the ground; 0 outside the map and on its two far edges
     */
    public native int R(int x, int z);

    /**
     * Reads a corner's height.
     *
     * @param x 0 to the width
     * @param z 0 to the depth
     * @return the height as it was given
     * @throws IllegalArgumentException if there is no such corner
     */
    public native int oa(int x, int z);

    /**
     * Darkens a corner for the tiles that are built from now on. A corner keeps the greatest shade
     * that it has been given.
     *
     * @param x 0 to the width
     * @param z 0 to the depth
     * @param shade 0 for none to 74 for black; from 75 up, colours turn almost white
     * @throws IllegalArgumentException if there is no such corner
     * @throws IllegalStateException after {@link #U}
     */
    public native void m(int x, int z, int shade);

    /**
     * Casts a shadow on the textured triangles under a footprint. Overlapping shadows are no darker
     * than one. On a map that takes no shadows, nothing happens.
     *
     * @param footprint if null or destroyed, nothing happens
     * @param x where the footprint's origin is in the world
     * @param y its height, from which it is moved along the toolkit's light to height 0
     * @param z where the origin is in the world
     * @param unusedA ignored
     * @param unusedB ignored
     * @throws IllegalStateException if the footprint's pool has been destroyed
     */
    public native void H(d footprint, int x, int y, int z, int unusedA, int unusedB);

    /**
     * Takes back a shadow of {@link #H}. The footprint, the position, the light's direction and the
     * size of a shadow cell must be what they were then.
     *
     * @param footprint if null or destroyed, nothing happens
     * @param x as it was given
     * @param y as it was given
     * @param z as it was given
     * @param unusedA ignored
     * @param unusedB ignored
     * @throws IllegalStateException if the footprint's pool has been destroyed
     */
    public native void ia(d footprint, int x, int y, int z, int unusedA, int unusedB);

    /**
     * Makes the footprint of a tile's visible triangles, whose origin is the tile's. Their
     * coordinates are taken modulo 256, so this is for tiles smaller than that.
     *
     * @param x the tile's place along the width
     * @param z its place along the depth
     * @param reuse a footprint to overwrite if it is large enough, or null
     * @return {@code reuse} or a new footprint; null unless there is a tile that was built with a
     *     footprint, has water or is wholly hidden
     * @throws IllegalArgumentException if the tile is not on the map
     */
    public native d q(int x, int z, d reuse);

    /**
     * Adds a view: a light on the tiles round a point, whose intensity {@link #DA} sets. It starts
     * with the intensity that its slot had last, at first 0. A map has at most 255 views and a tile
     * at most 4; any more are ignored. Views don't show in height fog.
     *
     * <p>The view reaches r = radius - S / 2. The mask has an entry for each tile from the one at
     * (x - r, z - r) to the one at (x + r, z + r), x running fastest. Tiles beside the map have no
     * entry, and a row in front of the map has one entry too few. Counting x and z from a tile's
     * origin, an entry lights: 0 nothing, 1 all of it, 2 the part where x &gt;= z, 4 where z &gt;=
     * x, 3 where x + z &lt;= 128, 5 where x + z &gt;= 128. A tile's first view decides along which
     * diagonal, if any, it is divided.
     *
     * @param key names the view for {@link #VA}
     * @param x where the light is in the world
     * @param y where the light is in the world
     * @param z where the light is in the world
     * @param radius in world units
     * @param colour 0xRRGGBB
     * @param mask which part of each tile is lit
     * @throws IllegalArgumentException if the mask is too short
     * @throws IllegalStateException after {@link #U}
     * @throws OutOfMemoryError if the pool is exhausted; the view is registered all the same
     */
    public native void la(int key, int x, int y, int z, int radius, int colour, int[] mask);

    /**
     * Sets how bright the views are.
     *
     * @param intensities one for each view, the oldest first; limited to 0 to 1; may be null while
     *     there are no views
     * @throws IllegalArgumentException if there are fewer than there are views
     */
    public native void DA(float[] intensities);

    /**
     * Removes the oldest view that has a key, if there is one.
     *
     * @param key as given to {@link #la}
     */
    public native void VA(int key);
}

/**
 * The 3-D renderer: draws models, world points, ground tiles, thick lines and single triangles into
 * the toolkit's target. There is no depth buffer. One draw sorts its own faces from far to near,
 * and separate draws cover each other in the order of the calls.
 *
 * <p>A model draw reads the toolkit's camera, projection, fog and point lights, and lights the
 * model first if it is not lit. It throws {@link IllegalStateException} if the toolkit has no
 * camera or the model's pool has been destroyed, and {@link RuntimeException} with "numf invalid"
 * or "nump invalid" if a model in view has more faces or vertices than the renderer has room for. A
 * callback of the toolkit can't use the renderer or the model of the draw that it interrupts.
 *
 * <p>A face that crosses the near plane is cut there and shows no billboard; a model that takes
 * point lights and is not fogged leaves such a face out. A fogged model shows no billboards.
 *
 * <p>A <em>screen box</em> is six ints that outline a model as a capsule, in target pixels: x and y
 * of the end of its centre line at the least model y, x and y of the other end, the radius, and a 1
 * to say that these were written. It is left alone if the model is out of view or the whole line is
 * nearer than the near plane.
 *
 * <p>A <em>world point</em> is a sprite or a disc at a place in the world; a call takes up to 8191.
 * It has three coordinates in 4096ths of a unit, a colour 0xAARRGGBB, a size and a texture id. With
 * s = size / 4 / depth, it is the texture, tinted and 2s pixels square, or for id -1 a disc of
 * radius s / 2. Either is blended by its alpha.
 */
public class wa {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the renderer, with all the memory that its draws will need.
     *
     * @param toolkit the toolkit to draw with, which must outlive the renderer
     * @param faceCapacity the most faces in one draw, 0 to 57344
     * @param pointCapacity the most vertices in one draw
     * @throws IllegalArgumentException if a capacity is out of range
     * @throws OutOfMemoryError if the memory can't be had
     */
    public native void j(c toolkit, int faceCapacity, int pointCapacity);

    /** Destroys the renderer. Doing so twice is harmless. */
    public native void pa();

    /**
     * Identifies the renderer.
     *
     * @return the low 32 bits of {@link #nativeid}
     */
    public native int na();

    /**
     * The same as {@link #na}.
     *
     * @return the low 32 bits of {@link #nativeid}
     */
    public native int q();

    /**
     * Draws a model in perspective.
     *
     * @param model the model
     * @param instance from the model's space to the world
     * @param box receives the screen box; may be null
     * @param unused ignored
     */
    public native void VA(fa model, ja instance, int[] box, int unused);

    /**
     * Draws a model at a size that does not depend on its depth.
     *
     * @param model the model
     * @param instance from the model's space to the world
     * @param box receives the screen box; may be null
     * @param divisor takes the place of the depth in the projection; -1 for perspective
     * @param unused ignored
     */
    public native void k(fa model, ja instance, int[] box, int divisor, int unused);

    /**
     * Lets two models that touch share the normals of their common vertices, so that the seam is
     * smooth when they are next lit.
     *
     * @param first one model
     * @param second the other
     * @param dx where the second lies as seen from the first, along x
     * @param dy the same along y
     * @param dz the same along z
     * @param unused ignored
     * @throws IllegalStateException unless both function masks allow shared light
     */
    public native void K(fa first, fa second, int dx, int dy, int dz, int unused);

    /**
     * Tests whether a pixel lies on a model, as it would be drawn in perspective. A face counts
     * with the whole rectangle round it, whether it is visible or not.
     *
     * @param model the model
     * @param x the pixel's column in the target
     * @param y its row
     * @param instance from the model's space to the world
     * @param boxOnly whether it is enough to lie inside the rectangle round the model's bounds
     * @return whether the model is hit
     * @throws RuntimeException "nump invalid" if the renderer has no room for the vertices
     */
    public native boolean G(fa model, int x, int y, ja instance, boolean boxOnly);

    /**
     * Exports the triangles and single vertices that the model was given for that purpose.
     *
     * @param model the model
     * @param out receives x, y and z of each corner of each triangle, then of each single vertex
     * @param transform applied to each of them; the camera is not
     * @throws IllegalArgumentException if the array is too short
     */
    public native void ia(fa model, int[] out, ja transform);

    /**
     * Draws several models as one, with their faces sorted together. Two or more are merged for the
     * duration of the call, in the pool of the last, and take no point lights.
     *
     * @param toolkit the toolkit
     * @param models the models; null and destroyed ones are passed over
     * @param instance from the models' space to the world
     * @param box receives the screen box; may be null
     * @param divisor takes the place of the depth in the projection; -1 for perspective
     * @param unused ignored
     * @throws IllegalStateException if the toolkit has no pool
     */
    public native void T(c toolkit, fa[] models, ja instance, int[] box, int divisor, int unused);

    /**
     * Draws a model in perspective with world points sorted in among its faces, then exports as
     * {@link #ia} does. The points are drawn only if the model is in view, and not if it both has
     * face priorities and is fogged.
     *
     * @param toolkit the toolkit
     * @param model the model
     * @param instance from the model's space to the world
     * @param box receives the screen box; may be null
     * @param unused ignored
     * @param points three coordinates for each point
     * @param colours a colour for each
     * @param sizes a size for each
     * @param textureIds a texture id for each
     * @param priorities a priority of 0 to 11 for each; may be null if the faces have none
     * @param count the number of points
     * @param export receives the exported vertices, in the world's space
     * @throws IllegalArgumentException if there are too many points or an array is too short
     */
    public native void FA(c toolkit, fa model, ja instance, int[] box, int unused, int[] points,
                          int[] colours, int[] sizes, short[] textureIds, byte[] priorities,
                          int count, int[] export);

    /**
     * The same as {@link #FA} for several models, which are drawn as by {@link #T}.
     *
     * @param toolkit the toolkit
     * @param models the models; null and destroyed ones are passed over
     * @param instance from the models' space to the world
     * @param box receives the screen box; may be null
     * @param unused ignored
     * @param points three coordinates for each point
     * @param colours a colour for each
     * @param sizes a size for each
     * @param textureIds a texture id for each
     * @param priorities a priority of 0 to 11 for each; may be null if the faces have none
     * @param count the number of points
     * @param export receives the exported vertices of one model after the other
     * @throws IllegalArgumentException if there are too many points or an array is too short
     * @throws IllegalStateException if the toolkit has no pool
     */
    public native void a(c toolkit, fa[] models, ja instance, int[] box, int unused, int[] points,
                         int[] colours, int[] sizes, short[] textureIds, byte[] priorities,
                         int count, int[] export);

    /**
     * Draws world points in the order given. A point is left out if its centre is outside the clip
     * or not between the near and far planes.
     *
     * @param toolkit the toolkit whose camera sees them
     * @param points three coordinates for each point
     * @param colours a colour for each
     * @param sizes a size for each
     * @param textureIds a texture id for each
     * @param count the number of points
     * @throws IllegalArgumentException if there are too many points or an array is too short
     * @throws IllegalStateException if the toolkit has no camera
     */
    public native void ha(c toolkit, int[] points, int[] colours, int[] sizes, short[] textureIds,
                          int count);

    /**
     * Draws a thick line as two flat triangles; nothing if its ends are the same.
     *
     * @param toolkit the toolkit
     * @param x0 the column of the start, in the target
     * @param y0 its row
     * @param x1 the column of the end
     * @param y1 its row
     * @param colour stored as it is
     * @param width in pixels, measured across a level or upright line; odd widths come out even
     * @param unused ignored
     */
    public native void U(c toolkit, int x0, int y0, int x1, int y1, int colour, int width,
                         int unused);

    /**
     * Draws one smoothly shaded triangle. Its corners count from the clip's top-left pixel and may
     * run either way round.
     *
     * @param x0 the first corner's column
     * @param y0 its row
     * @param x1 the second corner's column
     * @param y1 its row
     * @param x2 the third corner's column
     * @param y2 its row
     * @param colour0 the first corner's colour
     * @param colour1 the second's
     * @param colour2 the third's
     */
    public native void EA(float x0, float y0, float x1, float y1, float x2, float y2, int colour0,
                          int colour1, int colour2);

    /**
     * Draws one tile of a ground map, with its shadows and views, in the toolkit's fog. A tile with
     * a vertex nearer than the near plane is left out whole. In height fog there are no shadows, no
     * views and no translucent water.
     *
     * @param map the ground map
     * @param x the tile's place along the map's width
     * @param z its place along the depth
     * @throws IllegalArgumentException if that is not on the map
     * @throws RuntimeException "nump invalid" if the renderer has no room for the tile's vertices
     */
    public native void ka(da map, int x, int z);

    /**
     * Draws tiles flat, from above, with x to the right and z upward. A textured triangle has its
     * first texture's flat colour, unless that texture has texel alpha; any other has its map
     * colours, or else its own. Hidden triangles are drawn too.
     *
     * @param map the ground map
     * @param left the picture's left edge, counted from the clip's
     * @param top its top edge, likewise
     * @param scale pixels a tile, in 256ths; the fraction only moves the picture down
     * @param x0 the first tile along the map's width
     * @param z0 the first along its depth
     * @param x1 one past the last along the width
     * @param z1 one past the last along the depth
     * @param marks tile (x, z) is drawn unless {@code marks[x - x0][z - z0]} is 0
     * @throws IllegalArgumentException if a tile is not on the map or has no mark
     */
    public native void S(da map, int left, int top, int scale, int x0, int z0, int x1, int z1,
                         byte[][] marks);
}

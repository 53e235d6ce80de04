/**
 * A model: a mesh of coloured or textured triangles, which {@link wa} draws. It is lit by the
 * toolkit's directional light when it is first drawn, and keeps that light until an edit outdates
 * it. Its bounds are 16-bit values. Once its pool has been destroyed, using its mesh throws {@link
 * IllegalStateException}.
 *
 * <p>The <em>function mask</em> names the edits that a model permits. It can only lose bits, and
 * the fewer it has, the more the model can share with its copies.
 *
 * <ul>
 * <li>0x1, 0x2, 0x4: changing x, y, z; 0x8: turning normals; 0x10: mirroring
 * <li>animating 0x20 vertices, 0x80 colours, 0x100 alpha, 0x200 normals, 0x400 billboards
 * <li>0x1000, 0x2000: only keeping the colours, so that the model can be lit again
 * <li>0x4000: recolouring; 0x8000: retexturing; 0x10000: shared light; 0x40000: a shadow
 * </ul>
 *
 * <p>An <em>animation step</em> is an operation with three parameters. Steps add up, so a frame of
 * animation copies a model at rest ({@link #k}), applies its steps to the copy, and ends with
 * {@link #ha}. Steps do not look at the mask, but without the matching bit they change the copy's
 * source too.
 *
 * <ul>
 * <li>0: puts the pivot at the mean of the vertices plus (a, b, c)
 * <li>1: moves vertices by (a, b, c)
 * <li>2: turns them about the pivot as {@link #S} by c, {@link #E} by a and {@link #l} by b
 * <li>3: scales them about the pivot by (a, b, c) 128ths
 * <li>5: adds 8a to the transparency of faces, if the model has face alpha
 * <li>7: adds a to the hue of faces, b to their saturation and c to their lightness
 * <li>8: moves billboards by (a, b) across the view
 * <li>9: adds a to their angle, which is not drawn
 * <li>10: scales them by (a, b) 128ths
 * </ul>
 */
public class fa {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Builds the model. An array may be null unless it is said to be needed. Faces whose texture
     * has no record are drawn without it. Faces of type 2 or with a hidden texture are left out,
     * unless a billboard stands on them.
     *
     * <p>A <em>mapping</em> lays a texture over the faces that name it. One of kind 0 is planar:
     * its three vertices get the texture coordinates (0, 0), (1, 0) and (0, 1), and it needs no
     * more. The others lie round the centre of their faces, along an axis. For them the scales
     * mean:
     *
     * <ul>
     * <li>1, a cylinder: how its cross-section is squeezed, in 1024ths (0 for a circle); its length
     * per repeat, in 64ths of a unit; the repeats in one turn, in 1024ths.
     * <li>2, a box: its size per repeat in x, y and z, in 64ths of a unit.
     * <li>3, a sphere: how it is squeezed in x, y and z, in 1024ths.
     * </ul>
     *
     * <p>A face without a mapping gets (0, 1), (1, 1) and (0, 0).
     *
     * @param toolkit the toolkit, which must outlive the model
     * @param pool where the model keeps its arrays
     * @param vertexCount the number of vertices
     * @param drawnVertexCount how many of them, from the first, faces may use
     * @param x needed, for each vertex
     * @param y the same
     * @param z the same
     * @param vertexLabels the group of each vertex, up to 255; negative for none
     * @param vertexMasks for each vertex, which steps of {@link #W} move it
     * @param faceCount the number of faces, at most 65535
     * @param cornerA needed: each face's first vertex, unsigned
     * @param cornerB its second; seen from the front the corners run anticlockwise
     * @param cornerC its third
     * @param faceTypes 0 for smooth shading, 1 for flat, 2 for not drawn
     * @param facePriorities 0 to 11; a higher one is drawn later
     * @param faceAlpha transparency, from 0 for opaque to 255 for not drawn
     * @param faceMappings the index of each face's mapping; -1 for none
     * @param colours needed: 6 bits of hue, 3 of saturation and 7 of lightness for each face
     * @param textureIds each face's texture; -1 for none
     * @param faceLabels the group of each face, as for vertices
     * @param priority of all faces when the model is merged and has no facePriorities; -1 for none
     * @param faceMasks for each face, which steps of {@link #W} change it
     * @param mappingCount the number of mappings
     * @param mappingKinds 0 to 3
     * @param mappingP a planar mapping's first vertex, or the axis's x in 32767ths
     * @param mappingM its second vertex, or the axis's y
     * @param mappingN its third vertex, or the axis's z
     * @param mappingScales1 each mapping's first scale
     * @param mappingScales2 its second
     * @param mappingScales3 its third
     * @param mappingAngles about the axis, in 256ths of a turn
     * @param mappingOrientations quarter turns of the texture, 0 to 3
     * @param mappingOffsets1 in 256ths of the texture: along the axis, or along a box's x
     * @param mappingOffsets2 along a box's y
     * @param mappingOffsets3 along a box's z
     * @param exportIndices for {@link wa#ia}: three vertices for each triangle, then single ones
     * @param exportTriangleCount the number of those triangles
     * @param exportPointCount the number of those single vertices
     * @param functionMask the edits to permit
     * @param flags 0x10 to take point lights, 0x40 to do without textures that have texel alpha
     * @param lightnessScale as for {@link #q}
     * @param lightDivisor as for {@link #IA}
     * @param billboards seven ints for each sprite that stands on a face (the face, half the width,
     *     half the height, texture id, pre-blend mode, blend mode, and whether it replaces the
     *     face), then the group of each
     * @throws IllegalArgumentException if an array is too short, or a count, index, label or kind
     *     is out of range
     * @throws NullPointerException if an array that is needed is null
     */
    public native void m(c toolkit, k pool, int vertexCount, int drawnVertexCount, int[] x, int[] y,
                         int[] z, int[] vertexLabels, short[] vertexMasks, int faceCount,
                         short[] cornerA, short[] cornerB, short[] cornerC, byte[] faceTypes,
                         byte[] facePriorities, byte[] faceAlpha, byte[] faceMappings,
                         short[] colours, short[] textureIds, int[] faceLabels, byte priority,
                         short[] faceMasks, int mappingCount, byte[] mappingKinds, short[] mappingP,
                         short[] mappingM, short[] mappingN, int[] mappingScales1,
                         int[] mappingScales2, int[] mappingScales3, byte[] mappingAngles,
                         byte[] mappingOrientations, int[] mappingOffsets1, int[] mappingOffsets2,
                         int[] mappingOffsets3, int[] exportIndices, int exportTriangleCount,
                         int exportPointCount, int functionMask, int flags, int lightnessScale,
                         int lightDivisor, int[] billboards);

    /**
     * Creates an empty model, to be the destination or the cache of {@link #k}.
     *
     * @param toolkit the toolkit, which must outlive the model
     */
    public native void va(c toolkit);

    /** Destroys the model. Its copies keep what they share with it. */
    public native void pa();

    /**
     * Makes another model a copy of this one. The copy shares every array that its mask does not
     * let it change. The others it borrows from the cache, so that copying again for the next frame
     * allocates nothing.
     *
     * <p>Copies made through one cache use the same borrowed arrays: only the latest is good. The
     * edits that the copy's mask permits never reach this model: an array of the cache's that this
     * model holds is not borrowed but made anew, so a copy through this model allocates each time.
     *
     * @param destination the model to overwrite
     * @param cache an empty model kept for the purpose, the destination, or this model
     * @param functionMask the copy's mask
     * @param spareFaceTypes whether a new array of face types gets room for 100 more
     * @param prepare whether to light this model first, so that its copies can share the light
     * @throws IllegalArgumentException if the mask has a bit that this model's lacks
     */
    public native void k(fa destination, fa cache, int functionMask, boolean spareFaceTypes,
                         boolean prepare);

    /**
     * Tells which edits the model permits.
     *
     * @return the function mask
     */
    public native int ma();

    /**
     * Gives up some functions for good. Giving up shared light turns faces of type 2 into smooth
     * ones and lights the model again.
     *
     * @param functionMask the functions to keep
     * @throws IllegalArgumentException if the mask has a bit that the model's lacks
     */
    public native void B(int functionMask);

    /**
     * Reads what {@link #q} sets.
     *
     * @return the lightness scale
     */
    public native int wa();

    /**
     * Sets the factor on the lightness of all colours, for the next time the model is lit.
     *
     * @param lightnessScale in 128ths
     */
    public native void q(int lightnessScale);

    /**
     * Reads what {@link #IA} sets.
     *
     * @return the light divisor
     */
    public native int D();

    /**
     * Sets the contrast, for the next time the model is lit. The directional light counts 768 /
     * divisor times on smooth faces and 512 / divisor times on flat ones.
     *
     * @param lightDivisor the divisor; 0 for ambient light alone
     */
    public native void IA(int lightDivisor);

    /**
     * Moves the model. Bounds that were already worked out stay as they are until {@link #ha}.
     *
     * @param dx the distance along x
     * @param dy along y
     * @param dz along z
     * @throws IllegalStateException unless the mask lets each axis change that does
     */
    public native void R(int dx, int dy, int dz);

    /**
     * Scales the model about its origin. Coordinates on a scaled axis are rounded down.
     *
     * @param x the factor on x, in 128ths
     * @param y on y
     * @param z on z
     * @throws IllegalStateException unless the mask lets each axis change that does
     */
    public native void Z(int x, int y, int z);

    /**
     * Mirrors the model in z. It is lit again at its next draw.
     *
     * @throws IllegalStateException unless the mask permits mirroring
     */
    public native void YA();

    /**
     * Turns the model about x, taking y toward z. Its shading turns with it.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets y and z change
     */
    public native void E(int angle);

    /**
     * Turns the model about y, taking z toward x; quarter turns are exact. Its shading turns with
     * it.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets x and z change
     */
    public native void l(int angle);

    /**
     * Turns the model about z, taking y toward x. Its shading turns with it.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets x and y change
     */
    public native void S(int angle);

    /**
     * As {@link #E}, but turns the vertex normals too, if the model has any yet. Its bounds and its
     * light then stay as they are.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets y, z and normals change
     */
    public native void ua(int angle);

    /**
     * As {@link #l}, but turns the normals too, if the model has any yet. It is then lit again at
     * its next draw.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets x, z and normals change
     */
    public native void Q(int angle);

    /**
     * As {@link #S}, but turns the vertex normals too, if the model has any yet. Its bounds and its
     * light then stay as they are.
     *
     * @param angle in 16384ths of a turn
     * @throws IllegalStateException unless the mask lets x, y and normals change
     */
    public native void SA(int angle);

    /**
     * Replaces one colour on all faces. The model is lit again at its next draw.
     *
     * @param find an HSL colour, in the low 16 bits
     * @param replace the colour to take its place
     * @throws IllegalStateException unless the mask permits recolouring
     */
    public native void i(int find, int replace);

    /**
     * Replaces one texture on all faces that were built with a texture. If the two tint differently
     * the model is lit again at its next draw, provided that its mask keeps the colours for that.
     *
     * @param find a texture id, in the low 16 bits
     * @param replace the id to take its place; -1 for none
     * @throws IllegalStateException unless the mask permits retexturing
     */
    public native void G(int find, int replace);

    /**
     * Starts a pass of animation steps by putting the pivot at the origin.
     *
     * @return false, having done nothing, if the model has no vertex groups
     */
    public native boolean AA();

    /**
     * Applies one animation step to some groups of vertices, faces or billboards.
     *
     * @param op the operation
     * @param groups the labels of the groups; unknown ones are passed over
     * @param a the operation's first parameter
     * @param b its second
     * @param c its third
     * @param order odd to turn about x first, then z, then y
     * @param normals whether a turn takes the vertex normals along
     * @throws IllegalStateException if normals are to turn and the mask does not permit it; the
     *     vertices have turned by then
     */
    public native void e(int op, int[] groups, int a, int b, int c, int order, boolean normals);

    /**
     * Applies one animation step to the members of some groups whose masks match, optionally within
     * a frame.
     *
     * <p>A frame is ints in 32768ths: a 3 by 3 matrix M row by row, then for operations 2 and 3 a
     * translation t and the x and y of an offset q. In a frame, operation 1 moves by M (a, b, c).
     * Operations 2 and 3 take a vertex v into the frame as transpose(M) v + q, turn or scale it
     * about the pivot, and take the result w out as M w + t. There z turns the other way round,
     * normals do not turn, and factors are whole numbers and not 128ths. A pivot that this method
     * took from vertices is carried into the frame by the first such step.
     *
     * @param op the operation
     * @param groups the labels of the groups; unknown ones are passed over
     * @param a the operation's first parameter
     * @param b its second
     * @param c its third
     * @param normals whether a turn takes the vertex normals along
     * @param mask vertices and faces that have a mask take part if it shares a bit with this
     * @param frame the frame; may be null
     * @throws IllegalArgumentException if the frame is too short
     * @throws IllegalStateException if normals are to turn and the mask does not permit it; the
     *     vertices have turned by then
     */
    public native void W(int op, int[] groups, int a, int b, int c, boolean normals, int mask,
                         int[] frame);

    /**
     * Applies one animation step to every vertex, face or billboard.
     *
     * @param op the operation
     * @param a the operation's first parameter
     * @param b its second
     * @param c its third
     */
    public native void la(int op, int a, int b, int c);

    /**
     * Ends a pass of animation steps. The bounds are worked out anew when next needed, and so is
     * the light if a step changed colours.
     */
    public native void ha();

    /**
     * Measures the model about its y axis.
     *
     * @return the greatest distance of a drawn vertex, rounded up
     */
    public native int H();

    /**
     * Measures the model about its origin.
     *
     * @return the greatest distance of a drawn vertex, rounded up
     */
    public native int BA();

    /**
     * Measures the model along x.
     *
     * @return the least x of a drawn vertex
     */
    public native int da();

    /**
     * Measures the model along x.
     *
     * @return the greatest x of a drawn vertex
     */
    public native int J();

    /**
     * Measures the model along y.
     *
     * @return the least y of a drawn vertex
     */
    public native int ja();

    /**
     * Measures the model along y.
     *
     * @return the greatest y of a drawn vertex
     */
    public native int F();

    /**
     * Measures the model along z.
     *
     * @return the least z of a drawn vertex
     */
    public native int K();

    /**
     * Measures the model along z.
     *
     * @return the greatest z of a drawn vertex
     */
    public native int ia();

    /**
     * Measures the model on the screen. Vertices nearer than the near plane do not count; if none
     * is left, each least value is the greatest int and each greatest the least.
     *
     * @param instance from the model's space to the world
     * @param divisor if positive, takes the place of the depth in the projection
     * @return the least and greatest x, then y, from the clip's top-left corner, then depth; null
     *     if the model has no drawn vertices
     * @throws IllegalStateException if the toolkit has no camera
     */
    public native int[] u(ja instance, int divisor);

    /**
     * Fits the model, which is to be drawn at (x, y, z), to the ground there. The modes are:
     *
     * <ol>
     *   <li>Every vertex moves with the ground under it.
     *   <li>The same at the model's y = 0, but less and less up to the fraction {@code parameter}
     *       / 65536 of its least y.
     *   <li>The model is tilted and lowered on to the ground as a whole. The bytes of {@code
     *       parameter}, the lowest first, are the size along x and along z of the rectangle that it
     *       stands on, in fours, and its greatest pitch and roll in 256ths of a turn, 0 for any.
     *   <li>The model hangs under the second map.
     *   <li>The model is stretched from the first map up to the second.
     * </ol>
     *
     * <p>Nothing changes unless the model's bounds lie on the maps that the mode uses, short of
     * their last tiles; nor, in modes 1 to 3, where the corners round the model are all at y; nor
     * if the mode would divide by 0.
     *
     * @param mode 1 to 5
     * @param parameter for modes 2 and 3
     * @param ground the first map; if it is null, nothing happens
     * @param second for modes 4 and 5; may be null or destroyed
     * @param x where the model's origin is in the world
     * @param y where the model's origin is in the world
     * @param z where the model's origin is in the world
     * @throws IllegalStateException unless the function mask lets y change, and for mode 3 also x
     *     and z
     */
    public native void g(int mode, int parameter, da ground, da second, int x, int y, int z);

    /**
     * Makes the shadow that the toolkit's light casts of the model's visible faces on to its own
     * y = 0, for {@link da#H}. It is cut off at the model's bounds.
     *
     * @param reuse a footprint to overwrite if it is large enough, or null
     * @return {@code reuse} or a new footprint; null if the model has no faces
     * @throws IllegalStateException unless the function mask has 0x40000
     */
    public native d LA(d reuse);
}

/**
 * The toolkit, the root of all drawing. Create it first, with {@link #OA}, and destroy it last,
 * with {@link #pa}. Subclass it to answer the four callbacks {@link #wa}, {@link #k}, {@link #ZA}
 * and {@link #j}.
 *
 * <p>In every class of the library, a null object or needed array, and an object that was never
 * created or has been destroyed, give a {@link NullPointerException}; an array that is too short
 * gives an {@link IllegalArgumentException}. Only one thread at a time may call the library.
 *
 * <p>Colours are 0xAARRGGBB. The shapes drawn here take a <i>mode</i>:
 *
 * <ul>
 *   <li>0 stores the colour;
 *   <li>1 blends red, green and blue by the colour's alpha, and stores that alpha;
 *   <li>2 adds red, green and blue, stopping at 255;
 *   <li>any other is an {@link IllegalArgumentException}.
 * </ul>
 */
public class c {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    // ---- Life and counters

    /**
     * Creates the toolkit. From now on a hardware fault in the library on this thread becomes a
     * {@link RuntimeException} that names it.
     *
     * @param textureLock any object, to have a texture cache of 13 MB; null to have no textures
     * @param unusedA ignored
     * @param unusedB ignored
     */
    public native void OA(Object textureLock, int unusedA, int unusedB);

    /**
     * Destroys the toolkit, after everything that was made with it. Doing so twice is harmless.
     * From within a callback, its memory goes when the call that made the callback has returned.
     */
    public native void pa();

    /**
     * Gives the toolkit the pool without which {@link wa#T} and {@link wa#a} refuse to draw.
     *
     * @param pool the pool
     */
    public native void ta(k pool);

    /**
     * Marks the toolkit as busy for the rest of its life: most sprite draws then throw {@link
     * IllegalStateException}.
     */
    public native void ja();

    /**
     * Reads and resets the triangle counter, which all toolkits share.
     *
     * @return the triangles submitted since the last call
     */
    public native int Z();

    /**
     * Reads and resets the model counter, which all toolkits share.
     *
     * @return the models found to be in view since the last call
     */
    public native int U();

    /**
     * Tells how much pool memory is in use.
     *
     * @return the bytes held in all pools together
     */
    public native int xa();

    /**
     * Does nothing.
     *
     * @param unusedA ignored
     * @param unusedB ignored
     * @param unusedC ignored
     * @param unusedD ignored
     * @param unusedE ignored
     */
    public native void T(int unusedA, int unusedB, int unusedC, int unusedD, int unusedE);

    // ---- Target and clip

    /**
     * Draws into a canvas's back buffer from now on. Selecting any target resets the clip and moves
     * the projection centre to the target's middle. If the target's memory goes away, nothing is
     * drawn until another is selected.
     *
     * @param canvas the target; null stops triangles from being drawn until the clip is next set,
     *     and changes nothing else
     */
    public native void ga(ca canvas);

    /**
     * Draws into a 24-bit sprite's stored pixels from now on; see {@link #ga}.
     *
     * @param sprite the target
     */
    public native void o(q sprite);

    /**
     * Draws into a 32-bit sprite's stored pixels from now on; see {@link #ga}.
     *
     * @param sprite the target
     */
    public native void O(na sprite);

    /** Resets the clip to the whole target. */
    public native void H();

    /**
     * Sets the clip, cut to the target. An empty or inverted clip lets nothing be drawn.
     *
     * @param left the first column inside
     * @param top the first row inside
     * @param right the first column outside
     * @param bottom the first row outside
     */
    public native void w(int left, int top, int right, int bottom);

    /**
     * Narrows the clip to what it has in common with a rectangle.
     *
     * @param left the first column inside
     * @param top the first row inside
     * @param right the first column outside
     * @param bottom the first row outside
     */
    public native void IA(int left, int top, int right, int bottom);

    /**
     * Reads the clip.
     *
     * @param out receives left, top, right and bottom
     */
    public native void p(int[] out);

    /**
     * Reads a rectangle of the target, whatever the clip.
     *
     * @param x its left edge
     * @param y its top edge
     * @param w its width
     * @param h its height
     * @return its pixels, row after row
     * @throws IllegalArgumentException if it does not lie inside the target
     * @throws NegativeArraySizeException if w &times; h is negative
     */
    public native int[] N(int x, int y, int w, int h);

    /**
     * Writes a rectangle of the target, whatever the clip.
     *
     * @param x its left edge
     * @param y its top edge
     * @param w its width
     * @param h its height
     * @param source the pixels
     * @param offset the index of the top-left one
     * @param scan the step from one row's index to the next's
     * @throws IllegalArgumentException if it does not lie inside the target and the array
     */
    public native void SA(int x, int y, int w, int h, int[] source, int offset, int scan);

    // ---- 2-D drawing

    /**
     * Fills a rectangle.
     *
     * @param x its left edge
     * @param y its top edge
     * @param w its width
     * @param h its height
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     */
    public native void M(int x, int y, int w, int h, int colour, int mode);

    /**
     * Clears everything inside the clip.
     *
     * @param colour stored as it is
     */
    public native void l(int colour);

    /**
     * Draws a run of pixels to the right.
     *
     * @param x of the first
     * @param y of the first
     * @param length how many
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     */
    public native void d(int x, int y, int length, int colour, int mode);

    /**
     * Draws a run of pixels downward.
     *
     * @param x of the first
     * @param y of the first
     * @param length how many
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     */
    public native void BA(int x, int y, int length, int colour, int mode);

    /**
     * Draws a line, both ends included.
     *
     * @param x0 of one end
     * @param y0 of one end
     * @param x1 of the other
     * @param y1 of the other
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     */
    public native void LA(int x0, int y0, int x1, int y1, int colour, int mode);

    /**
     * Draws the part of a line that lies inside a span clip.
     *
     * @param x0 of one end
     * @param y0 of one end
     * @param x1 of the other
     * @param y1 of the other
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     * @param clip the shape
     * @param clipX the target column of the shape's column 0
     * @param clipY the target row of the shape's row 0
     */
    public native void da(int x0, int y0, int x1, int y1, int colour, int mode, g clip, int clipX,
                          int clipY);

    /**
     * Fills a circle.
     *
     * @param x of its centre pixel
     * @param y of its centre pixel
     * @param radius in pixels, not counting the centre; the sign is ignored
     * @param colour 0xAARRGGBB
     * @param mode 0 to store, 1 to blend, 2 to add
     */
    public native void S(int x, int y, int radius, int colour, int mode);

    /**
     * Fills the shape of a span clip.
     *
     * @param colour stored as it is
     * @param shape the shape
     * @param x the target column of the shape's column 0
     * @param y the target row of the shape's row 0
     */
    public native void GA(int colour, g shape, int x, int y);

    /**
     * Stretches a two-colour mask over a rectangle. Here modes 1 and 2 treat the alpha byte like
     * the other three.
     *
     * @param x the rectangle's left edge
     * @param y its top edge
     * @param w its width
     * @param h its height
     * @param colour0 drawn where the mask is 0
     * @param colour1 drawn where it is not
     * @param mask one byte a pixel, row after row; it has as many rows as fit
     * @param maskWidth the bytes in a row
     * @param mode 0 to store, 1 to blend, 2 to add
     * @throws IllegalArgumentException if the mask has no whole row
     */
    public native void ua(int x, int y, int w, int h, int colour0, int colour1, byte[] mask,
                          int maskWidth, int mode);

    // ---- Camera and projection

    /**
     * Sets the camera. Later changes to the matrix apply to later draws. Whatever needs a camera
     * throws {@link IllegalStateException} until there is one.
     *
     * @param camera world to camera; it must not be destroyed while the toolkit uses it
     */
    public native void va(ja camera);

    /**
     * Sets the range of depths that is drawn, at first 50 to 3500.
     *
     * @param near in world units
     * @param far in world units
     */
    public native void h(int near, int far);

    /**
     * Reads the near depth.
     *
     * @return it, in world units
     */
    public native int na();

    /**
     * Reads the far depth.
     *
     * @return it, in world units
     */
    public native int sa();

    /**
     * Keeps a value for {@link #s} and {@link #I}. Drawing does not use it.
     *
     * @param unused ignored
     * @param value the value
     */
    public native void PA(float unused, float value);

    /**
     * Reads the value given to {@link #PA}.
     *
     * @return it, at first 0
     */
    public native float s();

    /**
     * Does the same as {@link #s}.
     *
     * @return the value given to {@link #PA}
     */
    public native float I();

    /**
     * Sets the projection: a point lands at centre + its camera x or y &times; scale / its depth.
     *
     * @param centreX in target pixels
     * @param centreY in target pixels
     * @param scaleX at first 512
     * @param scaleY at first 512
     */
    public native void b(int centreX, int centreY, int scaleX, int scaleY);

    /**
     * Reads the projection.
     *
     * @return the four values of {@link #b}
     */
    public native int[] t();

    /**
     * Tests a point of the world.
     *
     * @param x of the point
     * @param y of the point
     * @param z of the point
     * @return whether it lies between near and far and inside the clip, edges included
     */
    public native boolean a(int x, int y, int z);

    /**
     * Projects a point of the world.
     *
     * @param x of the point
     * @param y of the point
     * @param z of the point
     * @param out receives its column and row, counted from the clip's corner, or twice -1 if it is
     *     not visible
     */
    public native void XA(int x, int y, int z, int[] out);

    /**
     * Projects a point of the world without perspective.
     *
     * @param x of the point
     * @param y of the point
     * @param z of the point
     * @param divisor what to divide by in place of the depth
     * @param out receives its column and row, counted from the clip's corner, and its depth, or
     *     three times -1 if it is not visible
     */
    public native void DA(int x, int y, int z, int divisor, int[] out);

    /**
     * Tests a line segment of the world.
     *
     * @param x0 of one end
     * @param y0 of one end
     * @param z0 of one end
     * @param x1 of the other
     * @param y1 of the other
     * @param z1 of the other
     * @return false only if both ends lie beyond the same edge of the view
     */
    public native boolean TA(int x0, int y0, int z0, int x1, int y1, int z1);

    // ---- Light, shadow and fog

    /**
     * Sets the directional light, which is black until then. It is baked into models when they are
     * lit and into ground tiles when they are built, and it decides where shadows fall.
     *
     * @param colour 0xRRGGBB
     * @param factor its strength on surfaces whose normal points along the direction
     * @param backFactor how much it darkens the others
     * @param x of the direction, which may have any length
     * @param y of the direction
     * @param z of the direction
     */
    public native void la(int colour, float factor, float backFactor, float x, float y, float z);

    /**
     * Sets the brightness of a surface that the directional light only grazes.
     *
     * @param ambient 1 leaves its colour as it is; at first 1.15
     */
    public native void MA(float ambient);

    /**
     * Sets the point lights, which apply at each draw to the models that ask for them.
     *
     * @param count how many; only the first four count
     * @param lights five ints for each: x, y, z, radius and colour 0xRRGGBB
     * @param factors the strength of each, at most 1
     */
    public native void F(int count, int[] lights, float[] factors);

    /**
     * Sets the size of the cells of shadows and footprints, at first 8.
     *
     * @param cellSize in world units; rounded down to a power of two
     */
    public native void K(int cellSize);

    /**
     * Sets the fog that thickens over the last 255 units before the far depth.
     *
     * @param colour each channel is limited to 4..252
     * @param sign negative for no such fog
     * @param unused ignored
     */
    public native void ha(int colour, int sign, int unused);

    /**
     * Switches to fog that thickens with world y, as under water, until {@link #r}.
     *
     * @param offset added to the y of a model's vertex; the fog grows as the sum goes from 0
     *     to 239. The ground goes by the weights of {@link da#ta} instead
     * @param colour each channel is limited to 4..252
     * @param unusedA ignored
     * @param unusedB ignored
     */
    public native void q(int offset, int colour, int unusedA, int unusedB);

    /**
     * Changes the values given to {@link #q}, without switching anything on or off.
     *
     * @param offset added to a vertex's y
     * @param colour taken as it is
     * @param unusedA ignored
     * @param unusedB ignored
     */
    public native void KA(int offset, int colour, int unusedA, int unusedB);

    /** Switches back to fog by depth, in the colour that was in force at the last {@link #q}. */
    public native void r();

    // ---- Textures

    /**
     * Describes a texture without giving its texels. Call it from {@link #k}; the parameters are
     * those of {@link #A}.
     *
     * @param id the texture
     * @param colourBlend see {@link #A}
     * @param brighten see {@link #A}
     * @param opaque see {@link #A}
     * @param texelAlpha see {@link #A}
     * @param hidden see {@link #A}
     * @param scrollU see {@link #A}
     * @param scrollV see {@link #A}
     * @param kind see {@link #A}
     * @param flatColour see {@link #A}
     * @param rasterMode see {@link #A}
     * @param wrapU see {@link #A}
     * @param wrapV see {@link #A}
     */
    public native void R(short id, int colourBlend, int brighten, boolean opaque,
                         boolean texelAlpha, boolean hidden, int scrollU, int scrollV, int kind,
                         int flatColour, int rasterMode, boolean wrapU, boolean wrapV);

    /**
     * Defines a texture in place of the least recently used of the 200 in the cache. Call it from
     * {@link #wa}: a texture that is not used before the next definition is replaced by that. The
     * texels are smoothed over 3 &times; 3 as they are copied. Without a cache this does nothing.
     *
     * @param id the texture; any but -1, which means none
     * @param colourBlend 0 to 255: how far the colours of its faces move toward grey
     * @param brighten 0 to 255: they are then multiplied by (256 + brighten) / 256
     * @param opaque whether texels of 0 are holes to be filled in, rather than transparent
     * @param texelAlpha whether a texture that is not opaque blends by its texels' alpha
     * @param hidden whether faces with this texture are left out
     * @param scrollU -128 to 127: texels per 20 units of the time given to {@link #ba}
     * @param scrollV the same along v
     * @param kind 1, 2, 7, 8 and 9 are never transparent, 6 takes no point light, and 4 and 8 are
     *     translucent on a ground map that asks for it; any other is ordinary
     * @param flatColour 16-bit HSL, which stands for the texture in the ground's top view
     * @param rasterMode 0 to 2 multiply texel and colour, 3 adds, 4 subtracts and any other draws
     *     nothing. The ground always multiplies, and so do a face that is blended by its texels'
     *     alpha and an opaque face whose opaque texture wraps both ways
     * @param wrapU whether u wraps round, rather than stopping at the edge
     * @param wrapV the same for v
     * @param texels 128 rows of 128
     */
    public native void A(short id, int colourBlend, int brighten, boolean opaque,
                         boolean texelAlpha, boolean hidden, int scrollU, int scrollV, int kind,
                         int flatColour, int rasterMode, boolean wrapU, boolean wrapV,
                         int[] texels);

    /**
     * Scrolls the textures used since the last call to where they are at a given time.
     *
     * @param time in any unit, such as milliseconds
     */
    public native void ba(int time);

    // ---- Callbacks

    /**
     * Asked for a texture that is not in the cache. Define it with {@link #A}.
     *
     * <p>Any callback may call the library, but may not change or draw with a model, ground map or
     * renderer that the interrupted call is working on. If it throws, that call finishes without
     * further callbacks and then throws the same exception.
     *
     * @param id the texture
     * @return whether it is now defined; if not, its faces are drawn without a texture
     */
    protected boolean wa(short id) {
        return false;
    }

    /**
     * Asked for the description of a texture whose texels are not needed yet. Give it with {@link
     * #R}.
     *
     * @param id the texture
     * @return whether it is now described
     */
    protected boolean k(short id) {
        return false;
    }

    /** Asked to destroy whatever objects can be spared, before a full pool grows. */
    protected void ZA() {}

    /**
     * Asked for an object to hold a new footprint or shadow.
     *
     * @return a new {@link d}; anything else makes the interrupted call throw
     */
    protected Object j() {
        return new d();
    }
}

/**
 * A sprite of 32-bit colours, 0xAARRGGBB, not premultiplied. It can also be the render target: see
 * {@link c#O}.
 *
 * <p>The stored pixels lie in a frame whose margins, the pads, are 0 until {@link #l} sets them.
 * Draws place the frame, and change only what is inside the toolkit's clip. Pixels are picked,
 * never filtered.
 *
 * <p>A draw first applies its colour to each pixel. Pre-blend 0 tints: every channel becomes {@code
 * pixel * colour / 256}. Pre-blend 1 does nothing. Pre-blend 2 mixes: the colour's alpha is how
 * much of the pixel is kept, and the rest is the colour. Blend 0 then stores every pixel. Blend 1
 * lays it over the target by its own alpha, which a tint scales by the colour's. Blend 2 adds it to
 * the target, stopping at 255.
 *
 * <p>A sprite that was created as a copy of the target rounds a little differently from the others,
 * and mostly writes an alpha of 0 where they treat alpha like a colour channel.
 *
 * <p>Every method but the creators and {@link #pa} throws {@link NullPointerException} while the
 * object has no sprite, as does any method that is given a null or destroyed object, or a null
 * array that it needs. A sprite whose pool has been destroyed draws nothing.
 */
public class na {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates a sprite whose pixels are all 0. Like every creator, it does not destroy a sprite
     * that this object already has.
     *
     * @param toolkit whose target the sprite draws into; it must outlive the sprite
     * @param pool where the pixels are kept
     * @param width stored columns, 0 or more
     * @param height stored rows, 0 or more
     * @throws IllegalArgumentException for a negative size
     * @throws OutOfMemoryError if the pool can't hold the pixels
     * @throws RuntimeException if the pool has been destroyed
     */
    public native void M(c toolkit, k pool, int width, int height);

    /**
     * Creates a sprite from an array.
     *
     * @param toolkit whose target the sprite draws into; it must outlive the sprite
     * @param pool where the pixels are kept
     * @param pixels 0xAARRGGBB
     * @param offset index of the top-left pixel in the array
     * @param scan elements from one row to the next; may be 0 or negative
     * @param width stored columns, 0 or more
     * @param height stored rows, 0 or more
     * @throws IllegalArgumentException for a negative size, or rows that leave the array
     * @throws OutOfMemoryError if the pool can't hold the pixels
     * @throws RuntimeException if the pool has been destroyed
     */
    public native void JA(c toolkit, k pool, int[] pixels, int offset, int scan, int width,
                          int height);

    /**
     * Creates a sprite from a rectangle of the render target. The pixels are copied as they are,
     * whatever the clip.
     *
     * @param toolkit whose target the sprite draws into; it must outlive the sprite
     * @param pool where the pixels are kept
     * @param x left column in the target
     * @param y top row in the target
     * @param width stored columns, 0 or more
     * @param height stored rows, 0 or more
     * @throws IllegalArgumentException for a negative size, or a rectangle that leaves the target
     * @throws OutOfMemoryError if the pool can't hold the pixels
     * @throws RuntimeException if the pool has been destroyed
     */
    public native void BA(c toolkit, k pool, int x, int y, int width, int height);

    /**
     * Destroys the sprite, if there is one. A toolkit that was drawing into it is left with a
     * target of no size.
     */
    public native void pa();

    /**
     * Returns the stored width.
     *
     * @return the number of stored columns
     */
    public native int TA();

    /**
     * Returns the stored height.
     *
     * @return the number of stored rows
     */
    public native int V();

    /**
     * Returns the frame's width.
     *
     * @return the stored width plus the left and right pads
     */
    public native int d();

    /**
     * Returns the frame's height.
     *
     * @return the stored height plus the top and bottom pads
     */
    public native int ga();

    /**
     * Sets the pads, in pixels. They may be negative.
     *
     * @param left margin left of the stored pixels
     * @param top margin above them
     * @param right margin right of them
     * @param bottom margin below them
     */
    public native void l(int left, int top, int right, int bottom);

    /**
     * Reads the pads.
     *
     * @param out receives left, top, right and bottom
     * @throws IllegalArgumentException if it has fewer than 4 elements
     */
    public native void KA(int[] out);

    /**
     * Draws the sprite.
     *
     * @param x target column of the frame's left edge
     * @param y target row of the frame's top edge
     * @param preblend 0 to tint, 1 for none, 2 to mix
     * @param colour 0xAARRGGBB, for the tint or the mix
     * @param blend 0 to store, 1 to blend, 2 to add
     * @throws IllegalStateException if the toolkit is busy
     * @throws IllegalArgumentException for an unknown mode, if any of the sprite is inside the clip
     */
    public native void E(int x, int y, int preblend, int colour, int blend);

    /**
     * Draws the part of the sprite that is inside a span clip, as pre-blend 1 with blend 1 would.
     * The shape's columns count from the left edge of the toolkit's clip.
     *
     * @param x target column of the frame's left edge
     * @param y target row of the frame's top edge
     * @param shape the span clip
     * @param clipX where the shape's column 0 lies
     * @param clipY the target row of the shape's row 0
     * @throws IllegalStateException if the toolkit is busy and the sprite was created as a copy of
     *     the target
     */
    public native void ya(int x, int y, g shape, int clipX, int clipY);

    /**
     * Repeats the frame over a rectangle, cutting the last tiles at its right and bottom edges. A
     * frame whose width or height is 0 or less draws nothing. Negative pads make the tiles overlap,
     * later ones on top; if they would cover the clip hundreds of times over, none may be drawn.
     *
     * @param x left column of the rectangle
     * @param y top row of the rectangle
     * @param w width of the rectangle; 0 or less draws nothing
     * @param h height of the rectangle; 0 or less draws nothing
     * @param preblend 0 to tint, 1 for none, 2 to mix
     * @param colour 0xAARRGGBB, for the tint or the mix
     * @param blend 0 to store, 1 to blend, 2 to add
     * @throws IllegalStateException if the toolkit is busy
     * @throws IllegalArgumentException for an unknown mode, if any of the sprite is inside the clip
     *     (the clip is then as it was before the call)
     */
    public native void PA(int x, int y, int w, int h, int preblend, int colour, int blend);

    /**
     * Stretches the frame over a rectangle. The step is rounded down, so a padded sprite may reach
     * a little past the rectangle. Nothing is drawn of a frame whose width or height is 0 or less,
     * or that holds more than 65536 stored pixels either way.
     *
     * @param x target column of the frame's left edge
     * @param y target row of the frame's top edge
     * @param w width of the rectangle; 0 or less draws nothing
     * @param h height of the rectangle; 0 or less draws nothing
     * @param preblend 0 to tint, 1 for none, 2 to mix
     * @param colour 0xAARRGGBB, for the tint or the mix
     * @param blend 0 to store, 1 to blend, 2 to add
     * @throws IllegalArgumentException for an unknown mode, if any of the sprite is inside the clip
     */
    public native void XA(int x, int y, int w, int h, int preblend, int colour, int blend);

    /**
     * Maps the frame onto a parallelogram. An unknown mode draws nothing, and so does a
     * parallelogram that is flat or not finite, or a sprite that has more than 65536 stored pixels
     * either way. A shear is left out if the sprite's rows run exactly right to left, or its
     * columns exactly sideways.
     *
     * <p>A sprite enlarged more than 4096 times draws nothing, unless it was created as a copy of
     * the target, which then repeats one pixel.
     *
     * @param x0 target column of the frame's top-left corner
     * @param y0 target row of the frame's top-left corner
     * @param x1 target column of the frame's top-right corner
     * @param y1 target row of the frame's top-right corner
     * @param x2 target column of the frame's bottom-left corner
     * @param y2 target row of the frame's bottom-left corner
     * @param preblend 0 to tint, 1 for none, 2 to mix
     * @param colour 0xAARRGGBB, for the tint or the mix
     * @param blend 0 to store, 1 to blend, 2 to add
     * @throws IllegalStateException if the toolkit is busy
     */
    public native void ta(float x0, float y0, float x1, float y1, float x2, float y2, int preblend,
                          int colour, int blend);

    /**
     * Maps the frame onto a parallelogram, as {@link #ta} does with pre-blend 1 and blend 1, but
     * only inside a span clip. The shape's columns count from the left edge of the target.
     *
     * @param x0 target column of the frame's top-left corner
     * @param y0 target row of the frame's top-left corner
     * @param x1 target column of the frame's top-right corner
     * @param y1 target row of the frame's top-right corner
     * @param x2 target column of the frame's bottom-left corner
     * @param y2 target row of the frame's bottom-left corner
     * @param shape the span clip
     * @param clipX where the shape's column 0 lies
     * @param clipY the target row of the shape's row 0
     * @throws IllegalStateException if the toolkit is busy
     */
    public native void ja(float x0, float y0, float x1, float y1, float x2, float y2, g shape,
                          int clipX, int clipY);

    /**
     * Replaces a rectangle of the stored pixels from an array, converting nothing.
     *
     * @param x left column in the stored pixels
     * @param y top row in the stored pixels
     * @param w columns; 0 or less copies nothing
     * @param h rows; 0 or less copies nothing
     * @param source the new pixels
     * @param offset index of the top-left pixel in the array
     * @param scan elements from one row to the next; may be 0 or negative
     * @throws IllegalArgumentException for a rectangle that leaves the sprite or the array
     * @throws IllegalStateException if the sprite's pool has been destroyed
     */
    public native void P(int x, int y, int w, int h, int[] source, int offset, int scan);

    /**
     * Replaces a rectangle of the stored pixels from the render target, converting nothing and
     * ignoring the clip.
     *
     * @param x left column in the stored pixels
     * @param y top row in the stored pixels
     * @param w columns; 0 or less copies nothing
     * @param h rows; 0 or less copies nothing
     * @param sourceX left column in the target
     * @param sourceY top row in the target
     * @throws IllegalArgumentException for a rectangle that leaves the sprite or the target
     * @throws IllegalStateException if the sprite's pool has been destroyed
     */
    public native void D(int x, int y, int w, int h, int sourceX, int sourceY);

    /**
     * Replaces the alpha of every stored pixel by a channel of the render target's pixel under it,
     * ignoring the clip.
     *
     * @param x target column of the first stored pixel
     * @param y target row of the first stored pixel
     * @param channel 0 red, 1 green, 2 blue, or 3 for 255 where the pixel is not 0 and 0 where it
     *     is; any other number changes nothing
     * @throws IllegalArgumentException if the stored pixels would leave the target
     * @throws IllegalStateException if the sprite's pool has been destroyed
     */
    public native void J(int x, int y, int channel);
}

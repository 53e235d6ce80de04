/**
 * A font whose glyphs are coloured by a palette. Create it with {@link #U} and destroy it with
 * {@link #pa}.
 *
 * <p>It is like {@link b}, but a mask byte other than 0 stores that entry of the palette, or 0 if
 * there is no such entry.
 */
public class h {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the font from copies of the arrays, as {@link b#MA} does.
     *
     * @param toolkit what the glyphs are drawn with
     * @param pool where the copies are kept
     * @param masks the glyphs' palette indices
     * @param palette colours 0xAARRGGBB; entry 0 is not used
     * @param widths in pixels
     * @param heights in pixels
     * @param xOffsets added to the x of an upright glyph
     * @param yOffsets added to the y of an upright glyph
     * @throws OutOfMemoryError if the pool can't hold the copies
     */
    public native void U(c toolkit, k pool, byte[][] masks, int[] palette, int[] widths,
                         int[] heights, int[] xOffsets, int[] yOffsets);

    /** Destroys the font. Doing so twice is harmless. */
    public native void pa();

    /**
     * Draws a glyph.
     *
     * @param code its low 16 bits, 0 to 32767, choose the glyph
     * @param x the left edge in the target, before the glyph's offset
     * @param y the top edge, likewise
     * @param colour 0xAARRGGBB, used only if {@code mono}
     * @param mono whether the colour takes the place of the whole palette
     */
    public native void g(int code, int x, int y, int colour, boolean mono);

    /**
     * Draws a glyph as {@link #g} does, but only inside a span clip.
     *
     * @param code the glyph
     * @param x the left edge in the target, before the glyph's offset
     * @param y the top edge, likewise
     * @param colour 0xAARRGGBB, used only if {@code mono}
     * @param mono whether the colour takes the place of the whole palette
     * @param clip the shape; one that has been destroyed limits nothing
     * @param clipX the shape's column 0, counted from the left edge of the toolkit's clip
     * @param clipY the target row of the shape's row 0
     */
    public native void ma(int code, int x, int y, int colour, boolean mono, g clip, int clipX,
                          int clipY);

    /**
     * Draws a glyph turned a quarter turn anticlockwise. The glyph's offsets don't apply.
     *
     * @param code the glyph
     * @param x the left edge of the turned glyph
     * @param y the top edge of the turned glyph
     * @param colour 0xAARRGGBB, used only if {@code mono}
     * @param mono whether the colour takes the place of the whole palette
     */
    public native void za(int code, int x, int y, int colour, boolean mono);
}

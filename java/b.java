/**
 * A font whose glyphs are drawn in one colour. Create it with {@link #MA} and destroy it with
 * {@link #pa}.
 *
 * <p>A glyph is a mask of width &times; height bytes, row after row. Where a byte is not 0 the
 * colour is stored as it is, alpha included. A code that is missing from a table, or whose mask is
 * too short, draws nothing.
 */
public class b {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the font from copies of the arrays, each indexed by glyph code. A null array or mask
     * counts as an empty one.
     *
     * @param toolkit what the glyphs are drawn with
     * @param pool where the copies are kept
     * @param masks the glyphs' bytes
     * @param widths in pixels
     * @param heights in pixels
     * @param xOffsets added to the x of an upright glyph
     * @param yOffsets added to the y of an upright glyph
     * @throws OutOfMemoryError if the pool can't hold the copies
     */
    public native void MA(c toolkit, k pool, byte[][] masks, int[] widths, int[] heights,
                          int[] xOffsets, int[] yOffsets);

    /** Destroys the font. Doing so twice is harmless. */
    public native void pa();

    /**
     * Draws a glyph.
     *
     * @param code its low 16 bits, 0 to 32767, choose the glyph
     * @param x the left edge in the target, before the glyph's offset
     * @param y the top edge, likewise
     * @param colour 0xAARRGGBB
     * @param unused ignored
     */
    public native void g(int code, int x, int y, int colour, int unused);

    /**
     * Draws a glyph as {@link #g} does, but only inside a span clip.
     *
     * @param code the glyph
     * @param x the left edge in the target, before the glyph's offset
     * @param y the top edge, likewise
     * @param colour 0xAARRGGBB
     * @param unused ignored
     * @param clip the shape; one that has been destroyed limits nothing
     * @param clipX the target column of the shape's column 0
     * @param clipY the target row of the shape's row 0
     */
    public native void w(int code, int x, int y, int colour, int unused, g clip, int clipX,
                         int clipY);

    /**
     * Draws a glyph turned a quarter turn anticlockwise, for text that runs upward. The glyph's
     * offsets don't apply.
     *
     * @param code the glyph
     * @param x the left edge of the turned glyph
     * @param y the top edge of the turned glyph
     * @param colour 0xAARRGGBB
     * @param unused ignored
     */
    public native void za(int code, int x, int y, int colour, int unused);
}

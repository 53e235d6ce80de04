/**
 * A span clip: a shape, one run of columns in each row, outside which a draw stores nothing. Create
 * it with {@link #na} and destroy it with {@link #pa}.
 *
 * <p>It has no position of its own: each draw that takes one says where its row 0 and column 0 lie.
 */
public class g {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the shape from copies of the arrays. It has as many rows as the shorter of the two; a
     * null array has none.
     *
     * @param toolkit any live toolkit
     * @param pool where the copies are kept
     * @param unusedA ignored
     * @param unusedB ignored
     * @param starts the first column of each row's run, which may be negative
     * @param lengths the number of columns in each row's run; 0 or less for none
     * @throws OutOfMemoryError if the pool can't hold the copies
     */
    public native void na(c toolkit, k pool, int unusedA, int unusedB, int[] starts, int[] lengths);

    /** Destroys the shape. Doing so twice is harmless. */
    public native void pa();
}

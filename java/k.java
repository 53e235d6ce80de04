/**
 * A memory pool, which holds the arrays of sprites, fonts, span clips, models, ground maps and
 * footprints.
 * Create it with {@link #ta} and destroy it with {@link #pa}.
 *
 * <p>A full pool first closes its gaps, then asks the toolkit's {@link c#ZA} to destroy what it
 * can, and then grows by a tenth at a time. While it works it holds this object's monitor.
 */
public class k {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates the pool.
     *
     * @param toolkit which is asked to free memory, and must outlive the pool
     * @param capacity in bytes, to begin with
     * @throws OutOfMemoryError if the memory can't be had, or the capacity is negative
     */
    public native void ta(c toolkit, int capacity);

    /**
     * Destroys the pool. Doing so twice is harmless.
     *
     * <p>Objects that were made in it lose their contents but must still be destroyed themselves.
     * Sprites and fonts then draw nothing; models, ground maps and footprints throw {@link
     * IllegalStateException}, saying that the pool has been emptied. From within a callback, this
     * takes effect when the call that made the callback has returned.
     */
    public native void pa();

    /** Does what {@link #pa} does, holding this object's monitor meanwhile. */
    public native void KA();

    /** Does nothing. */
    public native void d();
}

import java.awt.Canvas;

/**
 * A back buffer to draw into, and the AWT canvas in which it is shown. Create it with {@link #ya},
 * make it the target with {@link c#ga}, show it with {@link #c}, and destroy it with {@link #pa}.
 */
public class ca {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /**
     * Creates a black back buffer.
     *
     * @param toolkit any live toolkit
     * @param component where to show it, held weakly; null for a buffer that is only read back
     * @param width in pixels
     * @param height in pixels
     * @throws IllegalArgumentException if a size is negative
     * @throws OutOfMemoryError if the buffer can't be had
     */
    public native void ya(c toolkit, Canvas component, int width, int height);

    /**
     * Destroys the buffer. Doing so twice is harmless. If it was the target, nothing is drawn until
     * another is selected.
     */
    public native void pa();

    /**
     * Replaces the component and the buffer, as after a resize. If the old buffer was the target,
     * nothing is drawn until {@link c#ga} is called again. After an exception nothing has changed.
     *
     * @param component where to show the new buffer, or null
     * @param width in pixels
     * @param height in pixels
     * @throws IllegalArgumentException if a size is negative
     * @throws OutOfMemoryError if the buffer can't be had
     */
    public native void b(Canvas component, int width, int height);

    /**
     * Flips: copies the buffer to the top-left corner of the component.
     *
     * @throws RuntimeException if there is no component, or it has no window yet or any more
     * @throws IllegalStateException if the window system refuses the copy
     */
    public native void c();

    /**
     * Flips one rectangle, cut to the buffer. It throws what {@link #c} throws.
     *
     * @param x its left edge
     * @param y its top edge
     * @param w its width
     * @param h its height
     */
    public native void S(int x, int y, int w, int h);
}

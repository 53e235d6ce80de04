/**
 * A footprint: the cells that a tile or a model covers, seen from above, ready to be stamped on a
 * ground map as a shadow.
 *
 * <p>Footprints come from {@link da#q} and {@link fa#LA}, which get the empty object from the
 * toolkit's callback {@link c#j}. One lives in the pool of its maker, and may outlive the maker.
 */
public class d {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /** Destroys the footprint. Doing so twice is harmless. */
    public native void pa();
}

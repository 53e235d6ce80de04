/**
 * Natives that fault on purpose. They are built from the library's own frame, guards and platform
 * layer into a library of their own, so that the real one exports nothing more.
 */
final class FaultProbe {
    static {
        System.loadLibrary("faultprobe");
    }

    static final int WRITE = 0;
    static final int DIVIDE = 1;
    static final int COPY = 2;
    static final int FILL = 3;
    static final int TRAP = 4;
    static final int ALLOCATE = 5;

    private FaultProbe() {}

    static native void installTranslator();

    /** Pins the array, stores 1 in it, and fails in the given way. */
    static native int fail(int how, int[] pinned);

    /** Overflows the stack in native code. */
    static native int recurse(int depth);
}

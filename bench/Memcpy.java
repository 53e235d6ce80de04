import java.nio.IntBuffer;

/** The C library's memcpy, once for each row. */
final class Memcpy extends NativeTarget implements Contender {
    @Override
    public String name() {
        return "memcpy";
    }

    @Override
    public Draw sprite(Sprite sprite) {
        long from = address(nativeCopy(sprite.pixels())), to = address(target);
        return Draw.placed(
                (x, y) -> copyRows(from, sprite.size(), to + 4 * (y * WIDTH + x), WIDTH));
    }

    private static native long address(IntBuffer buffer);

    private static native void copyRows(long from, int size, long to, int pitch);
}

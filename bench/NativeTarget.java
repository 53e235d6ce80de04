import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.IntBuffer;
import java.util.ArrayList;
import java.util.List;

/** A target outside the Java heap, for what is called through the benchmark's own library. */
class NativeTarget implements Target {
    static {
        System.loadLibrary("bench");
    }

    private static final int CACHE_LINE = 64;

    // Native code keeps the addresses, so no buffer may ever be collected.
    private static final List<IntBuffer> buffers = new ArrayList<>();

    final IntBuffer target = nativeCopy(BACKGROUND);

    static IntBuffer nativeCopy(int[] values) {
        ByteBuffer bytes = ByteBuffer.allocateDirect(4 * values.length + 2 * CACHE_LINE);
        IntBuffer copy =
                bytes.alignedSlice(CACHE_LINE).order(ByteOrder.nativeOrder()).asIntBuffer();
        buffers.add(copy);
        return copy.put(0, values);
    }

    @Override
    public void clear() {
        target.put(0, BACKGROUND);
    }

    @Override
    public int[] pixels() {
        int[] pixels = new int[PIXELS];
        target.get(0, pixels);
        return pixels;
    }
}

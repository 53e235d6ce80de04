import java.nio.IntBuffer;

/** The rasterizer's spans, each run directly on two triangles that fill the target. */
final class Spans extends NativeTarget {
    static final String PLAIN = "tex_wrap_modulate";

    Draw draw(int span) {
        return number -> fill(span, target, WIDTH, HEIGHT);
    }

    static native int count();

    static native String name(int span);

    private static native void fill(int span, IntBuffer target, int width, int height);
}

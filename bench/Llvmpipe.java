import java.nio.IntBuffer;
import java.util.Arrays;

/**
 * OpenGL on Mesa's llvmpipe, drawing indexed triangles from buffer objects into a framebuffer
 * object. There is one context, which holds the model that was prepared last.
 */
final class Llvmpipe extends NativeTarget implements Contender {
    static {
        open(WIDTH, HEIGHT, nativeCopy(BACKGROUND), nativeCopy(Geometry.TEXTURE));
    }

    /** What nuvo gives the corners of a face that has no mapping. */
    private static final int[][] TEXTURE_CORNERS = {{0, 1}, {1, 1}, {0, 0}};

    private final boolean depthTest;

    Llvmpipe(boolean depthTest) {
        this.depthTest = depthTest;
    }

    @Override
    public String name() {
        return depthTest ? "llvmpipe" : "llvmpipe, no depth test";
    }

    @Override
    public void clear() {
        restore();
    }

    @Override
    public int[] pixels() {
        read(target);
        return super.pixels();
    }

    @Override
    public Draw model(Geometry geometry) {
        boolean textured = geometry.look() != Geometry.Look.GOURAUD;
        upload(geometry, textured);
        setView(Geometry.FOCAL_LENGTH, Geometry.NEAR, geometry.far());
        setFog(Geometry.FOG_COLOUR, geometry.far() - Geometry.FOG_START,
               geometry.far() - Geometry.FOG_END);
        enable(depthTest, textured, geometry.look() == Geometry.Look.FOGGED);
        return number -> {
            Geometry.Pose pose = geometry.poses().apply(number);
            draw(3 * geometry.faceCount(), pose.angle() * 360f / Geometry.TURN, pose.x(), pose.y(),
                 pose.z());
        };
    }

    /** Faces share their vertices, unless each corner needs its own texture coordinates. */
    private static void upload(Geometry geometry, boolean textured) {
        int[] corners = Arrays.stream(geometry.faces()).flatMapToInt(Arrays::stream).toArray();
        int[] colours = geometry.litColours();
        int count = textured ? corners.length : colours.length;
        IntBuffer records = IntBuffer.allocate(6 * count);
        for (int i = 0; i < count; i++) {
            int vertex = textured ? corners[i] : i;
            Arrays.stream(geometry.vertices()[vertex])
                    .forEach(value -> records.put(Float.floatToIntBits(value)));
            Arrays.stream(TEXTURE_CORNERS[i % 3])
                    .forEach(value -> records.put(Float.floatToIntBits(value)));
            records.put(colours[vertex]);
        }
        if (textured) {
            Arrays.setAll(corners, i -> i);
        }
        setBuffers(nativeCopy(records.array()), nativeCopy(corners));
    }

    static native String version();

    private static native void open(int width, int height, IntBuffer background, IntBuffer texture);

    private static native void restore();

    private static native void read(IntBuffer pixels);

    /** A vertex is x, y, z, u and v as floats, and a colour. */
    private static native void setBuffers(IntBuffer vertices, IntBuffer corners);

    private static native void setView(int focalLength, int near, int far);

    private static native void setFog(int colour, int start, int end);

    private static native void enable(boolean depthTest, boolean texture, boolean fog);

    private static native void draw(int corners, float degrees, int x, int y, int z);
}

import java.nio.IntBuffer;
import java.util.Arrays;

/** Every draw is an OVER, which pixman reduces to a plain fill for an opaque colour. */
final class Pixman extends NativeTarget implements Contender {
    private final long destination = image(target, WIDTH, HEIGHT, false);

    @Override
    public String name() {
        return "pixman";
    }

    @Override
    public Draw fill(int argb) {
        long source = solid(premultiplied(argb));
        return number -> over(source, destination, 0, 0, WIDTH, HEIGHT);
    }

    @Override
    public Draw sprite(Sprite sprite) {
        return square(source(sprite), sprite.size());
    }

    @Override
    public Draw scaled(Sprite sprite, int size) {
        long source = source(sprite);
        double step = (double) sprite.size() / size;
        transform(source, step, 0, 0, 0, step, 0);
        return square(source, size);
    }

    @Override
    public Draw turned(Sprite sprite, double radians) {
        long source = source(sprite);
        double sin = Math.sin(radians), cos = Math.cos(radians), topCorner = sprite.size() * sin;
        transform(source, cos, sin, -topCorner * cos, -sin, cos, topCorner * sin);
        return square(source, (int) Math.ceil(sprite.size() * (sin + cos)));
    }

    private Draw square(long source, int size) {
        return Draw.placed((x, y) -> over(source, destination, x, y, size, size));
    }

    private static long source(Sprite sprite) {
        int[] pixels = Arrays.stream(sprite.pixels()).map(Pixman::premultiplied).toArray();
        return image(nativeCopy(pixels), sprite.size(), sprite.size(), true);
    }

    private static int premultiplied(int argb) {
        int result = argb & 0xff000000;
        for (int shift = 0; shift < 24; shift += 8) {
            result |= (argb >> shift & 255) * (argb >>> 24) / 255 << shift;
        }
        return result;
    }

    static native String version();

    private static native long image(IntBuffer pixels, int width, int height, boolean alpha);

    private static native long solid(int argb);

    /** Pixel (x, y) of a draw comes from (ux * x + uy * y + u, vx * x + vy * y + v). */
    private static native void transform(long image, double ux, double uy, double u, double vx,
                                         double vy, double v);

    private static native void over(long source, long destination, int x, int y, int w, int h);
}

import java.util.function.IntBinaryOperator;

/**
 * A sprite drawn the slow and obvious way, a pixel and a byte at a time, into a Java array. It
 * shares nothing with the library, which is measured against it.
 */
final class PlainSprite {
    /** The classes that Java can create. Copies of the target are portable, the others bytewise. */
    enum Kind { ASM_24, ASM_32, ASM_8, PORTABLE_24, PORTABLE_32 }

    /** The pixels drawn into, and the clip. */
    record Target(int[] pixels, int pitch, int left, int top, int right, int bottom) {}

    record Paint(int preblend, int colour, int blend) {}

    private static final int RGB = 0xffffff;
    private static final Paint CLIPPED = new Paint(1, 0, 1);

    final Kind kind;
    final int width;
    final int height;
    private final int[] stored; // colours, or indices if there is a palette
    private final int[] palette;
    int padLeft, padTop, padRight, padBottom;

    PlainSprite(Kind kind, int width, int height, int[] stored, int[] palette) {
        this.kind = kind;
        this.width = width;
        this.height = height;
        this.stored = stored;
        this.palette = palette;
    }

    int fullWidth() {
        return padLeft + width + padRight;
    }

    int fullHeight() {
        return padTop + height + padBottom;
    }

    // ---- One pixel

    private static int eachByte(int x, int y, IntBinaryOperator formula) {
        int result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            result |= formula.applyAsInt(x >> shift & 255, y >> shift & 255) << shift;
        }
        return result;
    }

    private static int tint(int s, int c) {
        return eachByte(s, c, (x, y) -> x * y >> 8);
    }

    private static int mix(int s, int c, int whole) {
        int a = c >>> 24;
        return eachByte(s, c, (x, y) -> (x * a >> 8) + (y * (whole - a) >> 8));
    }

    private static int over(int s, int d, int weight, int whole) {
        return eachByte(s, d, (x, y) -> (x * weight + y * (whole - weight)) >> 8);
    }

    private static int add(int s, int d) {
        return eachByte(s, d, (x, y) -> Math.min(x + y, 255));
    }

    private int bytewise(int s, boolean key, int d, Paint paint) {
        int c = paint.colour;
        int whole = paint.blend == 2 ? 256 : 255;
        int m = paint.preblend == 1 ? s : paint.preblend == 0 ? tint(s, c) : mix(s, c, whole);
        if (paint.blend == 0) {
            return m;
        }
        if (kind == Kind.ASM_32) {
            return paint.blend == 2 ? add(m, d)
                                    : over(m, d, (paint.preblend == 0 ? m : s) >>> 24, 256);
        }
        if (key) {
            return d;
        }
        return paint.blend == 2 ? add(m, d) : paint.preblend == 0 ? over(m, d, c >>> 24, 256) : m;
    }

    private int portable(int s, int d, Paint paint, boolean affine) {
        int c = paint.colour;
        int a = c >>> 24;
        boolean white = (c & RGB) == RGB;
        boolean alpha = kind == Kind.PORTABLE_32;
        int mixed = mix(s, c, alpha && !affine ? 256 : 255);
        int m = paint.preblend == 1 ? s : (paint.preblend == 0 ? tint(s, c) : mixed) & RGB;
        if (paint.blend == 0) {
            return m;
        }
        if (paint.blend == 1 && alpha && (!affine || paint.preblend == 1)) {
            return paint.preblend == 0 ? over(white ? s : m, d, (s >>> 24) * a >> 8, 256) & RGB
                                       : over(m, d, s >>> 24, 256) & RGB;
        }
        if (s == 0) {
            return d;
        }
        if (paint.blend == 2) {
            return add(m, d) & RGB | (m & ~RGB) + (d & ~RGB);
        }
        if (paint.preblend != 0) {
            return m;
        }
        if (white) {
            return (alpha ? over(s, d, (s >>> 24) * a >> 8, 256) : over(s, d, a, 255)) & RGB;
        }
        return a == 255 && !alpha ? m : over(m, d, a, 255) & RGB;
    }

    private boolean isPortable() {
        return kind == Kind.PORTABLE_24 || kind == Kind.PORTABLE_32;
    }

    private void plot(Target to, int x, int y, int column, int row, Paint paint, boolean affine) {
        if (x < to.left || x >= to.right || y < to.top || y >= to.bottom) {
            return;
        }
        int value = stored[row * width + column];
        int s = palette == null ? value : value < palette.length ? palette[value] : 0;
        int d = to.pixels[y * to.pitch + x];
        to.pixels[y * to.pitch + x] =
                isPortable() ? portable(s, d, paint, affine) : bytewise(s, value == 0, d, paint);
    }

    // ---- The draws

    void draw(Target to, int x, int y, Paint paint) {
        for (int row = 0; row < height; row++) {
            for (int column = 0; column < width; column++) {
                plot(to, x + padLeft + column, y + padTop + row, column, row, paint, false);
            }
        }
    }

    void drawClipped(Target to, int x, int y, Spans spans) {
        int origin = kind == Kind.ASM_8 ? 0 : to.left;
        for (int row = 0; row < height; row++) {
            for (int column = 0; column < width; column++) {
                int atX = x + padLeft + column;
                int atY = y + padTop + row;
                if (spans.allow(atX - origin, atY)) {
                    plot(to, atX, atY, column, row, CLIPPED, false);
                }
            }
        }
    }

    void drawTiled(Target to, int x, int y, int w, int h, Paint paint) {
        Target cut = new Target(to.pixels, to.pitch, to.left, to.top, Math.min(to.right, x + w),
                                Math.min(to.bottom, y + h));
        for (int j = 0; j < (h + fullHeight() - 1) / fullHeight(); j++) {
            for (int i = 0; i < (w + fullWidth() - 1) / fullWidth(); i++) {
                draw(cut, x + i * fullWidth(), y + j * fullHeight(), paint);
            }
        }
    }

    /** One axis of a scaled draw, in 16.16 fixed point. */
    private record Axis(int skipped, int count, int start, int step) {
        static Axis of(int pad, int size, int full, int length) {
            int step = (full << 16) / length;
            int skipped = pad > 0 ? ((pad << 16) + step - 1) / step : 0;
            int start = pad > 0 ? skipped * step - (pad << 16) : 0;
            int count = size < full ? ((size << 16) - start + step - 1) / step : length;
            return new Axis(skipped, count, start, step);
        }
    }

    void drawScaled(Target to, int x, int y, int w, int h, Paint paint) {
        if (w <= 0 || h <= 0) {
            return;
        }
        Axis u = Axis.of(padLeft, width, fullWidth(), w);
        Axis v = Axis.of(padTop, height, fullHeight(), h);
        for (int j = 0; j < v.count; j++) {
            for (int i = 0; i < u.count; i++) {
                plot(to, x + u.skipped + i, y + v.skipped + j, u.start + i * u.step >> 16,
                     v.start + j * v.step >> 16, paint, false);
            }
        }
    }

    /** The x (axis 0) or y (axis 1) of the four corners of the stored pixels. */
    private float[] storedCorners(float[] corners, int axis) {
        float p0 = corners[axis], p1 = corners[2 + axis], p2 = corners[4 + axis];
        if (fullWidth() != width || fullHeight() != height) {
            float a = (p1 - p0) / fullWidth();
            float b = (p2 - p0) / fullHeight();
            p0 = padLeft * a + padTop * b + p0;
            p1 = -(padRight * a) + padTop * b + p1;
            p2 = -(padBottom * b) + padLeft * a + p2;
        }
        return new float[] {p0, p1, p2, (p1 - p0) + p2};
    }

    private static float least(float[] p) {
        return Math.min(Math.min(p[0], p[1]), Math.min(p[2], p[3]));
    }

    private static float most(float[] p) {
        return Math.max(Math.max(p[0], p[1]), Math.max(p[2], p[3]));
    }

    private static String signOf(int step) {
        return step < 0 ? "n" : step > 0 ? "p" : "z";
    }

    /** With spans, the paint is ignored. Returns the signs of the steps along a row, or null. */
    String drawTransformed(Target to, float[] corners, Paint paint, Spans spans) {
        float[] x = storedCorners(corners, 0);
        float[] y = storedCorners(corners, 1);
        float minX = Math.max(least(x), to.left), maxX = Math.min(most(x), to.right);
        float minY = Math.max(least(y), to.top), maxY = Math.min(most(y), to.bottom);
        float det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
        if (minX >= maxX || minY >= maxY || det == 0) {
            return null;
        }
        int dudx = (int) (width * (1 / det) * (y[2] - y[0]) * 4096);
        int dvdx = (int) (height * (1 / -det) * (y[1] - y[0]) * 4096);
        int dudy = (int) (width * (1 / -det) * (x[2] - x[0]) * 4096);
        int dvdy = (int) (height * (1 / det) * (x[1] - x[0]) * 4096);
        int startX = (int) ((minX * 16 + 8) - (x[3] + x[0] + x[1] + x[2]) * 0.25f * 16);
        int startY = (int) ((minY * 16 + 8) - (y[3] + y[0] + y[1] + y[2]) * 0.25f * 16);
        int u0 = (startY * dudy >> 4) + ((width & ~1) << 11) + (startX * dudx >> 4);
        int v0 = (startY * dvdy >> 4) + ((height & ~1) << 11) + (startX * dvdx >> 4);

        String signs = signOf(dudx) + signOf(dvdx);
        if (signs.equals("zz") && !isPortable()) {
            return signs;
        }
        int rowU = signs.matches("zz|nz") ? 0 : dudy;
        int rowV = signs.matches("zz|zn|zp") ? 0 : dvdy;
        int top = (int) minY;
        int left = (int) ((float) (top * to.pitch) + minX) - top * to.pitch;
        for (int j = 0; j < (int) (maxY - minY); j++) {
            for (int i = 0; i < (int) (maxX - minX); i++) {
                long u = (u0 + j * rowU + (long) i * dudx) >> 12;
                long v = (v0 + j * rowV + (long) i * dvdx) >> 12;
                boolean inside = u >= 0 && u < width && v >= 0 && v < height;
                if (inside && (spans == null || spans.allow((int) minX + i, top + j))) {
                    plot(to, left + i, top + j, (int) u, (int) v, spans == null ? paint : CLIPPED,
                         true);
                }
            }
        }
        return signs;
    }
}

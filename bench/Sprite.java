import java.util.Arrays;
import java.util.Random;

/** A square of pixels 0xAARRGGBB, not premultiplied. A keyed sprite's holes are 0. */
record Sprite(Kind kind, int size, int[] pixels, byte[] indices) {
    enum Kind { OPAQUE, ALPHA, KEYED, INDEXED }

    /** Entry 0 is the hole. */
    static final int[] PALETTE = new int[256];
    static {
        Arrays.setAll(PALETTE, i -> i == 0 ? 0 : 0xff000060 | i << 16 | 255 - i << 8);
    }

    private static final double HOLES = 0.3;
    private static final int LONGEST_RUN = 32;

    /**
     * Noisy ramps of colour that tile, with random alpha or with runs of holes as its kind asks.
     */
    static Sprite of(Kind kind, int size) {
        Random random = new Random(2);
        int[] pixels = new int[size * size];
        byte[] indices = new byte[pixels.length];
        boolean hole = false;
        for (int i = 0, runEnd = 0; i < pixels.length; i++) {
            if (i == runEnd) {
                runEnd += 1 + random.nextInt(LONGEST_RUN);
                hole = (kind == Kind.KEYED || kind == Kind.INDEXED) && random.nextDouble() < HOLES;
            }
            int index =
                    hole ? 0
                         : 1 + Math.abs(2 * (i % size) - size) * 223 / size + random.nextInt(32);
            indices[i] = (byte) index;
            pixels[i] = kind == Kind.ALPHA ? random.nextInt(256) << 24 | PALETTE[index] & 0xffffff
                                           : PALETTE[index];
        }
        return new Sprite(kind, size, pixels, indices);
    }
}

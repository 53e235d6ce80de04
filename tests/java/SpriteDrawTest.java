import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.Random;
import java.util.Set;
import java.util.TreeSet;
import java.util.function.Consumer;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

/** The pixels of every sprite draw, against {@link PlainSprite} and against worked values. */
class SpriteDrawTest extends Stage {
    private static final PlainSprite.Paint COPY = new PlainSprite.Paint(1, 0, 0);

    private final Random random = new Random(4);
    private PlainSprite.Target expected;

    SpriteDrawTest() {
        super(83, 47);
    }

    // ---- Random scenes

    private int between(int least, int most) {
        return least + random.nextInt(most - least + 1);
    }

    /** Favours the values at which the rules change: the key, white, and the ends of alpha. */
    private int anyColour() {
        int[] alphas = {0, 255, random.nextInt(256), random.nextInt(256)};
        int[] rgbs = {0, 0xffffff, random.nextInt(1 << 24), random.nextInt(1 << 24)};
        return alphas[random.nextInt(4)] << 24 | rgbs[random.nextInt(4)];
    }

    private int[] anyColours(int count) {
        return IntStream.range(0, count).map(i -> anyColour()).toArray();
    }

    /** Random colours, with stretches that are all transparent and all opaque. */
    private int[] anyImage(int count) {
        int[] image = anyColours(count);
        int stretch = between(1, 20);
        for (int i = 0; i < count; i++) {
            int[] choices = {image[i], image[i] & 0xffffff, image[i], image[i] | 0xff000000};
            image[i] = choices[i / stretch % 4];
        }
        return image;
    }

    private TestSprite anySprite(PlainSprite.Kind kind) {
        int w = random.nextInt(4) == 0 ? between(1, width) : between(1, 21);
        int count = w * between(1, 21);
        int[] stored = kind == PlainSprite.Kind.ASM_8
                               ? random.ints(count, -60, 256).map(i -> Math.max(i, 0)).toArray()
                               : anyImage(count);
        TestSprite sprite = new TestSprite(this, kind, w, stored, anyColours(between(200, 256)));
        if (random.nextBoolean()) {
            do {
                sprite.pad(between(-3, 5), between(-3, 5), between(-3, 5), between(-3, 5));
            } while (sprite.plain.fullWidth() <= 0 || sprite.plain.fullHeight() <= 0);
        }
        return sprite;
    }

    /** Takes turns, so that every sign of the two steps along a row comes up, mostly sheared. */
    private float[] anyCorners(int turn) {
        float[] c = new float[6];
        for (int i = 0; i < 6; i++) {
            c[i] = between(-15 * 8, (i % 2 == 0 ? width + 15 : height + 15) * 8) / 8f;
        }
        int shape = turn % 6;
        if (shape == 0) {
            c[3] = c[1];
        } else if (shape == 1) {
            c[5] = c[1];
        } else if (shape == 2) {
            c = new float[] {-9e5f, c[1], 1e5f, c[1], -1e5f, c[5]};
        } else if (shape == 3) {
            c[0] = Math.nextDown((float) Math.round(c[0]));
        } else {
            c[0] += random.nextFloat();
        }
        return c;
    }

    private Spans anySpans() {
        return new Spans(random.ints(between(20, 50), -10, 30).toArray(),
                         random.ints(between(20, 50), -5, 60).toArray(), between(-10, 10),
                         between(-10, 15));
    }

    private void setScene(int[] background, int left, int top, int right, int bottom) {
        toolkit.SA(0, 0, width, height, background, 0, width);
        toolkit.w(left, top, right, bottom);
        expected = new PlainSprite.Target(background.clone(), width, left, top, right, bottom);
    }

    private void setScene(int colour) {
        int[] background = new int[width * height];
        Arrays.fill(background, colour);
        setScene(background, 0, 0, width, height);
    }

    /** Makes each of the six draws once, and returns the signs of the transformed one's steps. */
    private String compareEveryDraw(TestSprite sprite, PlainSprite.Paint paint, int turn) {
        String what = sprite.plain.kind + " " + paint + " turn " + turn;
        int x = between(-15, width - 10), y = between(-15, height - 10);
        int w = between(-2, 90), h = between(-2, 50);
        float[] corners = anyCorners(turn);
        Spans spans = anySpans();
        g shape = newSpanClip(spans.starts(), spans.lengths());

        sprite.draw(x, y, paint);
        sprite.plain.draw(expected, x, y, paint);
        assertFrame(expected.pixels(), "plain " + what);
        sprite.drawScaled(x, y, w, h, paint);
        sprite.plain.drawScaled(expected, x, y, w, h, paint);
        assertFrame(expected.pixels(), "scaled " + what);
        sprite.drawClipped(x, y, shape, spans.x(), spans.y());
        sprite.plain.drawClipped(expected, x, y, spans);
        assertFrame(expected.pixels(), "clipped " + what);
        sprite.drawTiled(x - 9, y - 9, w, h, paint);
        sprite.plain.drawTiled(expected, x - 9, y - 9, w, h, paint);
        assertFrame(expected.pixels(), "tiled " + what);
        sprite.drawTransformedClipped(corners, shape, spans.x(), spans.y());
        sprite.plain.drawTransformed(expected, corners, null, spans);
        assertFrame(expected.pixels(), "transformed and clipped " + what);
        sprite.drawTransformed(corners, paint);
        String signs = sprite.plain.drawTransformed(expected, corners, paint, null);
        assertFrame(expected.pixels(), "transformed " + what);
        return signs;
    }

    @Test
    void everyKindDrawAndPairOfModesMatchesThePlainSprite() {
        int[] background = anyColours(width * height);
        for (PlainSprite.Kind kind : PlainSprite.Kind.values()) {
            for (int pair = 0; pair < 9; pair++) {
                Set<String> signs = new TreeSet<>();
                for (int turn = 0; turn < 150; turn++) {
                    setScene(background, between(0, 12), between(0, 12), width - between(0, 12),
                             height - between(0, 12));
                    var paint = new PlainSprite.Paint(pair % 3, anyColour(), pair / 3);
                    signs.add("" + compareEveryDraw(anySprite(kind), paint, turn));
                }
                assertTrue(signs.containsAll(Set.of("zz zn zp nz nn np pz pn pp".split(" "))),
                           "the scenes reached only " + signs);
            }
        }
    }

    // ---- Worked values, which hold for the library and so pin the plain sprite

    private void assertPixel(PlainSprite.Kind kind, boolean transformed, int blend, int preblend,
                             int source, int colour, int target, int result) {
        int stored = kind == PlainSprite.Kind.ASM_8 ? 1 : source;
        var sprite = new TestSprite(this, kind, 1, new int[] {stored}, new int[] {0, source});
        var paint = new PlainSprite.Paint(preblend, colour, blend);
        setScene(target);
        if (transformed) {
            sprite.drawTransformed(new float[] {0, 0, 1, 0, 0, 1}, paint);
        } else {
            sprite.draw(0, 0, paint);
        }
        assertEquals(Integer.toHexString(result), Integer.toHexString(pixel(0, 0)),
                     kind + " " + paint);
    }

    /** Each case is blend, pre-blend, source, colour, target and result. */
    private void assertPixels(PlainSprite.Kind kind, boolean transformed, int[][] cases) {
        for (int[] c : cases) {
            assertPixel(kind, transformed, c[0], c[1], c[2], c[3], c[4], c[5]);
        }
    }

    @Test
    void eachKindGivesTheWorkedPixels() {
        int s = 0x80ff4020, c = 0x40808080, d = 0x10f0f010;
        assertPixels(PlainSprite.Kind.ASM_32, true,
                     new int[][] {{0, 0, s, c, d, 0x207f2010},
                                  {0, 2, s, c, d, 0x4f9e6f67},
                                  {1, 1, s, c, d, 0x48f79818},
                                  {1, 0, s, c, d, 0x12e1d610},
                                  {1, 2, s, c, d, 0x2fc7af3b},
                                  {2, 1, s, c, d, 0x90ffff30},
                                  {2, 0, s, c, d, 0x30ffff20},
                                  {2, 2, s, c, d, 0x60ffff78},
                                  {2, 2, 0, c, 0x10101010, 0x40707070}});
        assertPixels(PlainSprite.Kind.ASM_24, false,
                     new int[][] {{1, 0, 0xffffff, 0x80ffffff, 0, 0x7f7f7f},
                                  {1, 2, 0xff, 0x80ff0000, d, 0x3f7e007f},
                                  {2, 2, 0xff, 0x80ff0000, 0, 0x407f007f},
                                  {2, 2, 0, c, d, d}});
        assertPixels(
                PlainSprite.Kind.ASM_8, false,
                new int[][] {{0, 0, 0xff808080, 0x80ffffff, d, 0x7f7f7f7f}, {1, 1, 0, c, d, 0}});
        assertPixels(PlainSprite.Kind.PORTABLE_24, false,
                     new int[][] {{0, 0, 0xffff8001, -1, d, 0xfe7f00},
                                  {1, 0, 0xff8001, -1, d, 0xfe7f00},
                                  {1, 0, s, 0x123456, d, 0xefef0f},
                                  {2, 1, 0x80202020, c, 0x80f0f0f0, 0xffffff}});
        assertPixels(PlainSprite.Kind.PORTABLE_32, false,
                     new int[][] {{1, 1, -1, c, 0xff000000, 0xfefefe},
                                  {1, 1, 0xffffff, c, d, 0xf0f010},
                                  {0, 2, s, 0xff8040, d, 0xff8040}});
        assertPixels(PlainSprite.Kind.PORTABLE_32, true,
                     new int[][] {{0, 2, s, 0xff8040, d, 0xfe7f3f},
                                  {1, 2, 0xffffff, 0xff000000, d, 0xfefefe}});
    }

    /** A sprite whose stored pixels are 1, 2, 3 and so on. */
    private TestSprite numbered(int w, int h) {
        int[] stored = IntStream.rangeClosed(1, w * h).toArray();
        return new TestSprite(this, PlainSprite.Kind.ASM_24, w, stored, null);
    }

    /** Also clears the target for the next draw. */
    private void assertFirstRow(int... row) {
        assertArrayEquals(row, toolkit.N(0, 0, row.length, 1));
        setScene(0);
    }

    @Test
    void stretchedAndTiledPixelsLandAtTheWorkedPlaces() {
        numbered(3, 1).drawScaled(0, 0, 2, 1, COPY);
        assertFirstRow(1, 2, 0);
        numbered(1, 1).pad(1, 0, 1, 0).drawScaled(0, 0, 4, 1, COPY);
        assertFirstRow(0, 0, 1, 0);
        // The rounded step takes this one a column past its width of 7.
        numbered(2, 1).pad(1, 0, 0, 0).drawScaled(0, 0, 7, 1, COPY);
        assertFirstRow(0, 0, 0, 1, 1, 2, 2, 2, 0);
        numbered(2, 1).pad(1, 0, 0, 0).drawTiled(0, 0, 5, 1, COPY);
        assertFirstRow(0, 1, 2, 0, 1, 0);
        numbered(4, 2).drawTransformed(new float[] {4, 0, 0, 0, 4, 2}, COPY);
        assertFirstRow(4, 3, 2, 1, 0);

        // An odd height moves the samples up by half a pixel.
        numbered(4, 3).drawTransformed(new float[] {0, 0, 8, 0, 0, 6}, COPY);
        assertArrayEquals(new int[] {0, 1, 1, 5, 5, 9, 0}, toolkit.N(0, 0, 1, 7));
    }

    // ---- Extremes

    @Test
    void hugeSizesDrawTheirVisiblePartAndQuickly() {
        int max = Integer.MAX_VALUE;
        numbered(3, 1).drawTiled(-1_000_000_000, -max + 9, max, max, COPY);
        assertFirstRow(2, 3, 1, 2);
        numbered(2, 1).drawScaled(0, 0, max, max, COPY);
        assertFirstRow(1, 1, 1);
        numbered(40000, 1).drawScaled(0, 0, 4, 1, COPY);
        assertFirstRow(1, 10001, 20001, 30001, 0);
        numbered(70000, 1).pad(0, 0, -69996, 0).drawScaled(0, 0, 2, 1, COPY);
        assertFirstRow(1, 3, 0);
        numbered(2, 1).pad(max, 0, 0, 0).draw(-max + 1, 0, COPY);
        assertFirstRow(0, 1, 2, 0);
        numbered(2, 40000).drawTransformed(new float[] {0, -39999, 2, -39999, 0, 1}, COPY);
        assertFirstRow(79999, 80000, 0);
    }

    /** A single row, or a single column, whose texel i stands for i. */
    private TestSprite line(PlainSprite.Kind kind, int length, boolean alongU) {
        boolean indexed = kind == PlainSprite.Kind.ASM_8;
        int[] stored = IntStream.range(0, length)
                               .map(i -> indexed ? 1 + i % 255 : 0xff000000 | i)
                               .toArray();
        int[] palette = IntStream.range(0, 256).map(i -> 0xff000000 | i * 0x010101).toArray();
        return new TestSprite(this, kind, alongU ? length : 1, stored, palette);
    }

    /** The transformed draws step in 20.12, and start from a term in 16.16 that limits them. */
    @Test
    void transformedDrawsAreRightUpTo65536PixelsASideAndEmptyBeyond() {
        int[] starts = new int[height];
        int[] lengths = new int[height];
        Arrays.fill(lengths, width);
        Spans everywhere = new Spans(starts, lengths, 0, 0);
        g shape = newSpanClip(starts, lengths);
        var kinds = new PlainSprite.Kind[] {PlainSprite.Kind.ASM_24, PlainSprite.Kind.ASM_32,
                                            PlainSprite.Kind.ASM_8};
        for (PlainSprite.Kind kind : kinds) {
            for (int length : new int[] {65536, 65537, 100_000}) {
                for (boolean alongU : new boolean[] {true, false}) {
                    TestSprite sprite = line(kind, length, alongU);
                    float[] corners = alongU ? new float[] {0, 0, 60, 0, 0, 4}
                                             : new float[] {0, 0, 4, 0, 0, 32};
                    String what = kind + " " + length + (alongU ? " along u" : " along v");
                    boolean shown = length <= 65536;
                    setScene(0);
                    sprite.drawTransformed(corners, COPY);
                    if (shown) {
                        sprite.plain.drawTransformed(expected, corners, COPY, null);
                    }
                    assertFrame(expected.pixels(), "transformed " + what);
                    setScene(0);
                    sprite.drawTransformedClipped(corners, shape, 0, 0);
                    if (shown) {
                        sprite.plain.drawTransformed(expected, corners, null, everywhere);
                    }
                    assertFrame(expected.pixels(), "transformed and clipped " + what);
                }
            }
        }
        // Target column or row i samples the middle of its share of the texels.
        line(PlainSprite.Kind.ASM_24, 65536, true)
                .drawTransformed(new float[] {0, 0, 64, 0, 0, 4}, COPY);
        assertEquals(0xff000000 | 512 * 127, pixel(63, 3));
        line(PlainSprite.Kind.ASM_24, 65536, false)
                .drawTransformed(new float[] {0, 0, 4, 0, 0, 32}, COPY);
        assertEquals(0xff000000 | 1024 * 63, pixel(3, 31));

        // Only the stored pixels count, whatever the pads make of the frame.
        setScene(0);
        numbered(70000, 1)
                .pad(0, 0, -69996, 0)
                .drawTransformed(new float[] {0, 0, 4, 0, 0, 1}, COPY);
        assertFirstRow(0, 0, 0, 0);
        numbered(2, 1)
                .pad(100_000, 0, 0, 0)
                .drawTransformed(new float[] {-100_000, 0, 2, 0, -100_000, 1}, COPY);
        assertFirstRow(1, 2, 0);
    }

    @Test
    void overlappingTilesAreAllDrawnUnlessAbsurdlyDeep() {
        var add = new PlainSprite.Paint(1, 0, 2);
        setScene(0);
        TestSprite modest = numbered(20, 20).pad(0, 0, -19, -19);
        modest.drawTiled(0, 0, width, height, add);
        modest.plain.drawTiled(expected, 0, 0, width, height, add);
        assertFrame(expected.pixels(), "400 deep");

        TestSprite absurd = numbered(1000, 1000).pad(-999, -999, 0, 0);
        absurd.drawTiled(0, 0, 2000, 2000, COPY);
        assertFrame(expected.pixels(), "a million deep");
        var unknown = new PlainSprite.Paint(1, 0, 3);
        assertRaises(IllegalArgumentException.class, "Invalid blend mode",
                     () -> absurd.drawTiled(0, 0, 2000, 2000, unknown));
    }

    @Test
    void degenerateGeometryDrawsNothing() {
        int max = Integer.MAX_VALUE;
        float inf = Float.POSITIVE_INFINITY;
        for (PlainSprite.Kind kind : PlainSprite.Kind.values()) {
            var sprite = new TestSprite(this, kind, 2, new int[] {1, 1, 1, 1}, new int[] {1, 1});
            setScene(0);
            Consumer<TestSprite> everyStretch = it -> {
                it.drawScaled(0, 0, 20, 20, COPY);
                it.drawTiled(0, 0, 20, 20, COPY);
            };
            for (float[] corners : new float[][] {{0, 0, 9, 9, 20, 20},
                                                  {0, 0, Float.NaN, 0, 0, 9},
                                                  {0, 0, 9, 0, 0, inf},
                                                  {-1e30f, -1e30f, 1e30f, -1e30f, -1e30f, 1e30f}}) {
                sprite.drawTransformed(corners, COPY);
            }
            everyStretch.accept(sprite.pad(-1, 0, -1, 0));
            everyStretch.accept(sprite.pad(0, -5, 0, 0));
            sprite.pad(1, 0, 0, 0).drawScaled(0, 0, max, 20, COPY);
            sprite.pad(max, 0, 0, 0).draw(max, 0, COPY);
            assertFrame(expected.pixels(), kind.toString());
        }
    }
}

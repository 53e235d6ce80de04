import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import java.util.Random;
import org.junit.jupiter.api.Test;

/** The two classes of font. */
class GlyphTest extends Stage {
    private static final int COLOUR = 0x80123456;

    private enum Draw { PLAIN, CLIPPED, TURNED }

    private final Random random = new Random(1);

    GlyphTest() {
        super(40, 30);
    }

    private b plainFont(k in, byte[][] masks, int[] w, int[] h, int[] dx, int[] dy) {
        b font = new b();
        font.MA(toolkit, in, masks, w, h, dx, dy);
        destroyLater(font::pa);
        return font;
    }

    private h paletteFont(byte[] mask, int[] palette, int w, int h, int dx, int dy) {
        h font = new h();
        font.U(toolkit, pool, new byte[][] {mask}, palette, new int[] {w}, new int[] {h},
               new int[] {dx}, new int[] {dy});
        destroyLater(font::pa);
        return font;
    }

    @Test
    void aTurnedGlyphRunsUpwardAndIgnoresItsOffsets() {
        h font = paletteFont(new byte[] {1, 2, 3, 4, 5, 6}, new int[] {0, 1, 2, 3, 4, 5, 6}, 3, 2,
                             9, 9);
        toolkit.ja();
        font.za(65536, 1, 1, 0, false);
        assertArrayEquals(new int[] {3, 6, 2, 5, 1, 4}, toolkit.N(1, 1, 2, 3));
    }

    /** A random glyph at a random place, in either class of font. */
    private final class AnyGlyph {
        final int w = 1 + random.nextInt(20), h = 1 + random.nextInt(20);
        final int dx = random.nextInt(-5, 5), dy = random.nextInt(-5, 5);
        final int x = random.nextInt(-10, width), y = random.nextInt(-10, height);
        final int area = w * h;
        final byte[] mask = anyMask(random, area);
        final int[] palette = random.ints(random.nextInt(300)).toArray();
        final boolean indexed = random.nextBoolean(), mono = !indexed || random.nextBoolean();

        /** What a pixel of the target should become. */
        int over(int under, Draw draw, int px, int py) {
            int u = draw == Draw.TURNED ? w - 1 - (py - y) : px - x - dx;
            int v = draw == Draw.TURNED ? px - x : py - y - dy;
            int index = u < 0 || u >= w || v < 0 || v >= h ? 0 : mask[v * w + u] & 0xff;
            if (index == 0) {
                return under;
            }
            return mono ? COLOUR : index < palette.length ? palette[index] : 0;
        }

        void draw(Draw draw, Spans spans) {
            g clip = newSpanClip(spans.starts(), spans.lengths());
            if (indexed) {
                h font = paletteFont(mask, palette, w, h, dx, dy);
                if (draw == Draw.PLAIN) {
                    font.g(0, x, y, COLOUR, mono);
                } else if (draw == Draw.CLIPPED) {
                    font.ma(0, x, y, COLOUR, mono, clip, spans.x(), spans.y());
                } else {
                    font.za(0, x, y, COLOUR, mono);
                }
            } else {
                b font = plainFont(pool, new byte[][] {mask}, new int[] {w}, new int[] {h},
                                   new int[] {dx}, new int[] {dy});
                if (draw == Draw.PLAIN) {
                    font.g(0, x, y, COLOUR, 0);
                } else if (draw == Draw.CLIPPED) {
                    font.w(0, x, y, COLOUR, 0, clip, spans.x(), spans.y());
                } else {
                    font.za(0, x, y, COLOUR, 0);
                }
            }
        }
    }

    @Test
    void everyDrawMatchesAPixelByPixelReference() {
        for (int round = 0; round < 3000; round++) {
            AnyGlyph glyph = new AnyGlyph();
            Draw draw = Draw.values()[round % 3];
            Spans spans = new Spans(random.ints(25, -5, 20).toArray(),
                                    random.ints(random.nextInt(15, 30), -3, 30).toArray(),
                                    random.nextInt(-5, 10), random.nextInt(-5, 10));
            int left = random.nextInt(10), top = random.nextInt(10);
            int right = width - random.nextInt(10), bottom = height - random.nextInt(10);

            int[] expected = random.ints(width * height).toArray();
            toolkit.SA(0, 0, width, height, expected, 0, width);
            toolkit.w(left, top, right, bottom);
            for (int y = top; y < bottom; y++) {
                for (int x = left; x < right; x++) {
                    if (draw != Draw.CLIPPED || spans.allow(glyph.indexed ? x - left : x, y)) {
                        expected[y * width + x] = glyph.over(expected[y * width + x], draw, x, y);
                    }
                }
            }
            glyph.draw(draw, spans);
            assertFrame(expected, "round " + round);
        }
    }

    @Test
    void whatIsMissingDrawsNothing() {
        byte[] full = {1, 1, 1, 1};
        int[] twos = {2, 2, 2, 2}, zeros = new int[4];
        byte[][] masks = {{1, 1, 1}, null, full, full, full};
        k emptied = newPool(1000);
        b lost = plainFont(emptied, masks, twos, twos, zeros, zeros);
        emptied.KA();
        lost.g(2, 0, 0, COLOUR, 0);
        plainFont(pool, null, twos, twos, zeros, zeros).g(0, 0, 0, COLOUR, 0);
        plainFont(pool, masks, twos, twos, null, zeros).g(2, 0, 0, COLOUR, 0);
        b font = plainFont(pool, masks, twos, twos, zeros, zeros);
        for (int code : new int[] {0, 1, 4, 5, -1, 0x8002}) {
            font.g(code, 0, 0, COLOUR, 0);
            font.za(code, 0, 0, COLOUR, 0);
        }
        assertFrame(new int[width * height], "after draws of nothing");

        assertRaises(NullPointerException.class, "", () -> font.w(2, 0, 0, COLOUR, 0, null, 0, 0));
        font.w(2, 0, 0, COLOUR, 0, new g(), 0, 0);
        assertArrayEquals(new int[] {COLOUR, COLOUR, 0}, toolkit.N(0, 1, 3, 1), "unclipped");
    }
}

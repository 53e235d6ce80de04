import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.Random;
import java.util.function.BiPredicate;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.Timeout;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** The toolkit's 2-D shapes, against a reference that plots a pixel at a time. */
class PrimitivesTest extends Stage {
    private static final int MIN = Integer.MIN_VALUE;
    private static final int MAX = Integer.MAX_VALUE;

    private final Random random = new Random(2);

    // The reference's own picture, clip and paint.
    private int[] expected;
    private int left, top, right, bottom;
    private int colour, mode;

    PrimitivesTest() {
        super(48, 40);
    }

    private void beginRound() {
        expected = random.ints(width * height).toArray();
        toolkit.SA(0, 0, width, height, expected, 0, width);
        left = random.nextInt(20);
        top = random.nextInt(20);
        right = width - random.nextInt(32);
        bottom = height - random.nextInt(24);
        toolkit.w(left, top, right, bottom);
        colour = random.nextInt() | (random.nextInt(4) == 0 ? 0xff000000 : 0);
        mode = random.nextInt(3);
    }

    private int coordinate() {
        return random.nextInt(-20, 60);
    }

    private boolean inClip(int x, int y) {
        return x >= left && x < right && y >= top && y < bottom;
    }

    private void plot(int x, int y) {
        if (!inClip(x, y)) {
            return;
        }
        int under = expected[y * width + x], alpha = colour >>> 24, result = colour;
        if (mode == 2 || (mode == 1 && alpha < 255)) {
            result = (mode == 1 ? alpha : alpha + (under >>> 24)) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                int s = colour >> shift & 255, d = under >> shift & 255;
                int mixed = d * (256 - alpha) / 256 + s * alpha / 256;
                result |= (mode == 1 ? mixed : Math.min(255, s + d)) << shift;
            }
        }
        expected[y * width + x] = result;
    }

    private void plotWhere(BiPredicate<Integer, Integer> inside) {
        for (int i = 0; i < expected.length; i++) {
            if (inside.test(i % width, i / width)) {
                plot(i % width, i / width);
            }
        }
    }

    private void plotLine(int x0, int y0, int x1, int y1, BiPredicate<Integer, Integer> allowed) {
        int dx = x1 - x0, dy = y1 - y0;
        if (dx + dy < 0) {
            plotLine(x1, y1, x0, y0, allowed);
            return;
        }
        int steps = Math.max(dx, dy);
        int step = (int) Math.floor((dx > dy ? dy : dx) * 65536.0 / steps + 0.5);
        for (int i = 0; i <= steps; i++) {
            int aside = (32768 + i * step) >> 16;
            int x = x0 + (dx > dy ? i : aside), y = y0 + (dx > dy ? aside : i);
            if (allowed.test(x, y)) {
                plot(x, y);
            }
        }
    }

    /** Steps from row to row, where the library solves each row by itself. */
    private void plotCircle(int x, int y, int r) {
        int first = Math.max(y - r, top), stop = Math.min(y + r + 1, bottom);
        int middle = Math.min(y, stop);
        int e = y - first, a = e * e, b = e * e - e, w = 0;
        for (int row = first; row < middle; row++) {
            for (; b <= r * r || a <= r * r; w++) {
                a += 2 * w;
                b += 2 * w;
            }
            for (int column = x - w + 1; column < x + w; column++) {
                plot(column, row);
            }
            a -= 2 * e--;
            b -= 2 * e;
        }
        int d = Math.max(first, middle) - y, p = d * d + r * r - r, q = d * d + r * r - d;
        for (w = r; y + d < stop; d++) {
            while (q > r * r && p > r * r) {
                q -= 2 * w--;
                p -= 2 * w;
            }
            for (int column = x - w; column <= x + w; column++) {
                plot(column, y + d);
            }
            q += 2 * d;
            p += 2 * d;
        }
    }

    private Spans anySpans() {
        return new Spans(random.ints(30, -10, 20).toArray(),
                         random.ints(random.nextInt(20, 40), -3, 40).toArray(),
                         random.nextInt(-9, 20), random.nextInt(-9, 20));
    }

    /** Has both the library and the reference draw a random shape of one of eight kinds. */
    private void drawAndPlot(int kind) {
        int x = coordinate(), y = coordinate(), u = coordinate(), v = coordinate();
        Spans spans = anySpans();
        g shape = newSpanClip(spans.starts(), spans.lengths());
        switch (kind) {
            case 0:
                toolkit.M(x, y, u, v, colour, mode);
                plotWhere((px, py) -> px >= x && px < x + u && py >= y && py < y + v);
                break;
            case 1:
                toolkit.d(x, y, u, colour, mode);
                plotWhere((px, py) -> px >= x && px < x + u && py == y);
                break;
            case 2:
                toolkit.BA(x, y, v, colour, mode);
                plotWhere((px, py) -> px == x && py >= y && py < y + v);
                break;
            case 3:
                toolkit.LA(x, y, u, v, colour, mode);
                plotLine(x, y, u, v, (px, py) -> true);
                break;
            case 4:
                toolkit.da(x, y, u, v, colour, mode, shape, spans.x(), spans.y());
                plotLine(x, y, u, v, spans::allow);
                break;
            case 5:
                toolkit.S(x, y, u, colour, mode);
                plotCircle(x, y, Math.abs(u));
                break;
            case 6:
                mode = 0;
                toolkit.GA(colour, shape, spans.x(), spans.y());
                plotWhere(spans::allow);
                break;
            default:
                mode = 0;
                toolkit.l(colour);
                plotWhere((px, py) -> true);
                break;
        }
    }

    @Test
    void everyShapeMatchesTheReference() {
        for (int round = 0; round < 8000; round++) {
            beginRound();
            drawAndPlot(round % 8);
            assertFrame(expected, "round " + round);
        }
    }

    @Test
    void aScaledMaskMatchesTheReference() {
        for (int round = 0; round < 2000; round++) {
            beginRound();
            int x = coordinate(), y = coordinate(), w = coordinate(), h = coordinate();
            int maskWidth = random.nextInt(1, 50), other = random.nextInt() | colour & 0xc0000000;
            byte[] mask = anyMask(random, random.nextInt(maskWidth, 900));
            int[] colours = {colour, round % 2 == 0 ? other : other | 0xff000000};
            toolkit.ua(x, y, w, h, colours[0], colours[1], mask, maskWidth, mode);

            boolean stores = mode == 0 || (mode == 1 && (colours[0] & colours[1]) >>> 24 == 255);
            for (int i = 0; i < Math.max(w, 0) * Math.max(h, 0); i++) {
                int px = x + i % w, py = y + i / w;
                if (!inClip(px, py)) {
                    continue;
                }
                int u = i % w * (maskWidth * 65536 / w) >> 16;
                int v = i / w * (mask.length / maskWidth * 65536 / h) >> 16;
                int source = colours[mask[v * maskWidth + u] == 0 ? 0 : 1], a = source >>> 24;
                int result = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    int s = source >> shift & 255, d = expected[py * width + px] >> shift & 255;
                    int mixed = mode == 1 ? (s * a + d * (256 - a)) >> 8 : Math.min(255, s + d);
                    result |= mixed << shift;
                }
                expected[py * width + px] = stores ? source : result;
            }
            assertFrame(expected, "round " + round);
        }
    }

    @ParameterizedTest
    @CsvSource(textBlock = """
            1, 80ff0000, ff0000ff, 807f007f, bf7f007f
            1, 00ffffff, ff123456, 00123456, ff123456
            2, 80808080, 90909090, 10ffffff, ffffffff
            """)
    void shapesAndMasksBlendAlphaDifferently(int blend, String paint, String under, String shape,
                                             String masked) {
        toolkit.l(Integer.parseUnsignedInt(under, 16));
        toolkit.M(0, 0, 1, 1, Integer.parseUnsignedInt(paint, 16), blend);
        toolkit.ua(1, 0, 1, 1, Integer.parseUnsignedInt(paint, 16), 0, new byte[1], 1, blend);
        assertEquals(shape + masked, String.format("%08x%08x", pixel(0, 0), pixel(1, 0)));
    }

    private int halfWidth(int row) {
        return Arrays.stream(toolkit.N(0, row, width, 1)).sum() / 2;
    }

    @Test
    void aCircleHasItsOwnOutlineWhichDependsOnTheClip() {
        toolkit.S(20, 10, 10, 1, 0);
        int[] halfWidths = new int[21];
        Arrays.setAll(halfWidths, this::halfWidth);
        assertArrayEquals(
                new int[] {3, 5, 7, 8, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 9, 9, 8, 8, 7, 5, 4},
                halfWidths);
        toolkit.l(0);
        toolkit.w(0, 6, width, height);
        toolkit.S(20, 10, 10, 1, 0);
        assertEquals(9, halfWidth(6));
    }

    @Test
    void anUnknownModeIsRefusedUnlessTheShapeIsDismissedFirst() {
        toolkit.d(0, -1, 5, 1, 3);
        toolkit.BA(-1, 0, 5, 1, 3);
        toolkit.LA(0, -1, 5, -1, 1, 3);
        toolkit.ua(-9, 0, 5, 5, 1, 1, new byte[1], 1, 3);
        toolkit.ua(0, 0, 0, 5, 1, 1, null, 0, 3);

        Class<IllegalArgumentException> refusal = IllegalArgumentException.class;
        assertRaises(refusal, "", () -> toolkit.M(-9, -9, 1, 1, 1, 3));
        assertRaises(refusal, "", () -> toolkit.d(-9, 0, 1, 1, -1));
        assertRaises(refusal, "", () -> toolkit.LA(-9, -9, -5, -3, 1, 3));
        assertRaises(refusal, "", () -> toolkit.S(-9, -9, 1, 1, 3));
        assertRaises(refusal, "", () -> toolkit.ua(0, 0, 5, 5, 1, 1, new byte[1], 1, 3));
        assertIllegalArgument(() -> toolkit.ua(0, 0, 5, 5, 1, 1, new byte[4], 0, 0));
        assertIllegalArgument(() -> toolkit.ua(0, 0, 5, 5, 1, 1, new byte[4], 5, 0));
        assertNullPointer(() -> toolkit.ua(0, 0, 5, 5, 1, 1, null, 1, 0));
        assertNullPointer(() -> toolkit.GA(1, new g(), 0, 0));
        assertFrame(new int[width * height], "after refusals");
    }

    @Test
    @Timeout(20)
    void extremeShapesShowTheirVisiblePartAndStayInsideTheClip() {
        toolkit.LA(MIN, MIN, MAX, MAX, 1, 0);
        toolkit.LA(-1500000000, -500000000, 1500000000, 500000000, 2, 0);
        assertEquals(1, pixel(30, 30));
        assertEquals(2, pixel(30, 10));
        toolkit.S(0, 0, MIN, 3, 0);
        assertTrue(Arrays.stream(frame()).allMatch(p -> p == 3));

        toolkit.l(0);
        toolkit.w(10, 10, 20, 20);
        g shape = newSpanClip(new int[] {MIN, MAX, -5}, new int[] {MAX, MAX, MAX});
        int[] extremes = {MIN, MIN + 1, -46341, 0, 15, 65536, MAX - 1, MAX};
        for (int i = 0; i < 8 * 8 * 8 * 8; i++) {
            int x = extremes[i & 7], y = extremes[i >> 3 & 7];
            int u = extremes[i >> 6 & 7], v = extremes[i >> 9];
            toolkit.M(x, y, u, v, 1, 2);
            toolkit.LA(x, y, u, v, 1, 2);
            toolkit.da(x, y, u, v, 1, 2, shape, v, u);
            toolkit.S(x, y, u, 1, 2);
            toolkit.GA(1, shape, x, y);
            toolkit.ua(x, y, u, v, 1, 1, new byte[6], 3, 2);
        }
        toolkit.l(0);
        assertFrame(new int[width * height], "outside the clip");
    }

    @Test
    @Timeout(5)
    void aTargetWithoutPixelsTakesNoTimeHoweverTall() {
        canvas.b(null, 0, MAX);
        toolkit.ga(canvas);
        toolkit.S(0, 0, MAX, 1, 0);
        for (int again = 0; again < 20; again++) {
            toolkit.LA(0, 0, 1, MAX, 1, 0);
        }
    }
}

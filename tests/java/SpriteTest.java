import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

/** The life of a sprite, its copies, what its draws refuse, and sprites as targets. */
class SpriteTest extends Stage {
    private static final PlainSprite.Paint COPY = new PlainSprite.Paint(1, 0, 0);
    private static final float[] CORNERS = {0, 0, 2, 0, 0, 2};

    SpriteTest() {
        super(8, 6);
    }

    private q newQ() {
        q made = new q();
        destroyLater(made::pa);
        return made;
    }

    private na newNa() {
        na made = new na();
        destroyLater(made::pa);
        return made;
    }

    private va newVa() {
        va made = new va();
        destroyLater(made::pa);
        return made;
    }

    private TestSprite small(PlainSprite.Kind kind) {
        return new TestSprite(this, kind, 2, new int[] {1, 1, 1, 1}, new int[] {0, 1});
    }

    // ---- Creation and copies

    @Test
    void creatorsReadTheirRowsByOffsetAndScan() {
        int[] argb = {9, 0xff000000, 0xff123456, 9, 0xfe123456, 0x00ffffff};
        q keyed = newQ();
        keyed.da(toolkit, pool, argb, 1, 3, 2, 2);
        keyed.E(0, 0, 1, 0, 0);
        assertArrayEquals(new int[] {1, 0x123456, 0, 0}, toolkit.N(0, 0, 2, 2));

        na upsideDown = newNa();
        upsideDown.JA(toolkit, pool, argb, 4, -3, 2, 2);
        upsideDown.E(0, 0, 1, 0, 0);
        assertArrayEquals(new int[] {argb[4], argb[5], argb[1], argb[2]}, toolkit.N(0, 0, 2, 2));

        va indexed = newVa();
        indexed.sa(toolkit, pool, new int[] {5, 6}, new byte[] {9, 1, 0, 9, 2, -1}, 1, 3, 2, 2);
        indexed.E(0, 0, 1, 0, 0);
        assertArrayEquals(new int[] {6, 5, 0, 0}, toolkit.N(0, 0, 2, 2), "no entry is colour 0");
    }

    @Test
    void sizesAndPadsReadBack() {
        for (PlainSprite.Kind kind : PlainSprite.Kind.values()) {
            var sprite = new TestSprite(this, kind, 5, new int[15], null).pad(-2, 3, 0, 7);
            int[] pads = new int[4];
            sprite.call("KA", pads);
            assertArrayEquals(new int[] {-2, 3, 0, 7}, pads);
            assertEquals(List.of(5, 3, 3, 13), List.of(sprite.call("TA"), sprite.call("V"),
                                                       sprite.call("d"), sprite.call("ga")));
        }
    }

    @Test
    void copiesConvertNothingAndIgnoreTheClip() {
        int[] shown = IntStream.range(0, width * height).map(i -> 0x80000000 + i).toArray();
        toolkit.SA(0, 0, width, height, shown, 0, width);
        toolkit.w(0, 0, 1, 1);
        q sprite = newQ();
        sprite.b(toolkit, pool, 1, 2, 3, 2);
        sprite.D(1, 1, 2, 1, 6, 5);
        sprite.P(2, 0, 1, 1, new int[] {0, 0xff000000}, 1, 1);
        sprite.P(0, 0, 0, 1, null, 0, 0);
        sprite.D(0, 0, 1, 0, 99, 99);
        toolkit.o(sprite);
        assertArrayEquals(
                new int[] {shown[17], shown[18], 0xff000000, shown[25], shown[46], shown[47]},
                toolkit.N(0, 0, 3, 2));
    }

    @Test
    void copiesOfNoSizeOrLessTouchNothing() {
        Object[][] copies = {{"D", 2, 1, 3, -1, 5, 7},
                             {"D", 2, 1, -5, 2, 5, 7},
                             {"D", 0, 0, 2, -1, 0, 0},
                             {"D", 0, 0, -1, -1, 99, 99},
                             {"P", 0, 0, 3, -1, new int[3], 0, 3},
                             {"P", 0, 0, -1, 3, null, 0, 3},
                             {"P", 0, 0, -1, 2, new int[4], 0, 2},
                             {"P", 9, 9, -1, -1, null, -5, -5}};
        int[] stored = {1, 2, 3, 4, 5, 6};
        for (PlainSprite.Kind kind :
             List.of(PlainSprite.Kind.ASM_24, PlainSprite.Kind.ASM_32, PlainSprite.Kind.PORTABLE_24,
                     PlainSprite.Kind.PORTABLE_32)) {
            var sprite = new TestSprite(this, kind, 3, stored, null);
            for (Object[] copy : copies) {
                sprite.call((String) copy[0], Arrays.copyOfRange(copy, 1, copy.length));
            }
            toolkit.l(0);
            sprite.draw(0, 0, COPY);
            assertArrayEquals(stored, toolkit.N(0, 0, 3, 2), kind.name());
        }
    }

    @Test
    void alphaComesFromTheChosenChannel() {
        int[][] alphas = {
                {0x22, 0, 0}, {0x33, 0, 0}, {0x44, 0, 0}, {255, 255, 0}, {0x77, 0x77, 0x77}};
        toolkit.SA(2, 1, 3, 1, new int[] {0x11223344, 0x01000000, 0}, 0, 3);
        for (int channel = 0; channel < alphas.length; channel++) {
            na sprite = newNa();
            sprite.JA(toolkit, pool, new int[] {0x77abcdef}, 0, 0, 1, 1);
            for (int i = 0; i < 3; i++) {
                sprite.J(2 + i, 1, channel);
                sprite.E(0, 0, 1, 0, 0);
                assertEquals(alphas[channel][i] << 24 | 0xabcdef, pixel(0, 0));
            }
        }
    }

    @Test
    void badArgumentsAreRefusedBeforeAnythingChanges() {
        na sprite = newNa();
        sprite.JA(toolkit, pool, new int[] {1, 2, 3, 4}, 0, 2, 2, 2);
        long peer = sprite.nativeid;
        int[] four = new int[4];
        g destroyed = newSpanClip(four, four);
        destroyed.pa();
        assertIllegalArgument(() -> sprite.M(toolkit, pool, -1, 0));
        assertIllegalArgument(() -> sprite.BA(toolkit, pool, 0, 0, 1, -1));
        assertIllegalArgument(() -> sprite.BA(toolkit, pool, 7, 0, 2, 1));
        assertIllegalArgument(() -> sprite.JA(toolkit, pool, four, 1, 2, 2, 2));
        assertIllegalArgument(() -> sprite.JA(toolkit, pool, four, 0, -2, 2, 2));
        assertIllegalArgument(() -> newVa().sa(toolkit, pool, four, new byte[3], 0, 2, 2, 2));
        assertIllegalArgument(() -> sprite.KA(new int[3]));
        assertIllegalArgument(() -> sprite.P(1, 0, 2, 1, four, 0, 2));
        assertIllegalArgument(() -> sprite.P(0, 0, 2, 2, four, 0, 3));
        assertIllegalArgument(() -> sprite.D(0, 1, 2, 2, 0, 0));
        assertIllegalArgument(() -> sprite.D(0, 0, 2, 2, 0, 5));
        assertIllegalArgument(() -> sprite.J(-1, 0, 0));
        assertNullPointer(() -> sprite.M(null, pool, 1, 1));
        assertNullPointer(() -> sprite.M(toolkit, null, 1, 1));
        assertNullPointer(() -> newQ().N(toolkit, new k(), 1, 1));
        assertNullPointer(() -> sprite.JA(toolkit, pool, null, 0, 1, 1, 1));
        assertNullPointer(() -> sprite.KA(null));
        assertNullPointer(() -> sprite.P(0, 0, 1, 1, null, 0, 1));
        assertNullPointer(() -> newVa().TA());
        assertNullPointer(() -> sprite.ya(0, 0, destroyed, 0, 0));
        assertNullPointer(() -> sprite.ja(0, 0, 2, 0, 0, 2, destroyed, 0, 0));
        assertNullPointer(() -> toolkit.O(null));
        assertNullPointer(() -> toolkit.o(newQ()));
        assertThrows(OutOfMemoryError.class, () -> sprite.M(toolkit, pool, 1 << 16, 1 << 16));
        String report = assertThrows(RuntimeException.class, () -> sprite.M(toolkit, new k(), 1, 1))
                                .getMessage();
        assertTrue(report.matches("Assertion failed: mem, file .*natives_na.*"), report);

        assertEquals(peer, sprite.nativeid);
        toolkit.O(sprite);
        assertArrayEquals(new int[] {1, 2, 3, 4}, toolkit.N(0, 0, 2, 2));
    }

    @Test
    void overlappingRowsOfAnImpossibleSizeAreRefusedWithoutASearch() {
        byte[] row = new byte[1 << 20];
        assertThrows(OutOfMemoryError.class, () -> {
            new va().sa(toolkit, pool, new int[1], row, 0, 0, row.length, Integer.MAX_VALUE);
        });
    }

    // ---- What the draws refuse

    /** The names of the draws that raise the exception, in alphabetical order. */
    private String refused(TestSprite sprite, int x, PlainSprite.Paint paint, Class<?> type,
                           String message) {
        g shape = newSpanClip(new int[2], new int[] {2, 2});
        Map<String, Runnable> draws = new TreeMap<>();
        draws.put("plain", () -> sprite.draw(x, 0, paint));
        draws.put("clipped", () -> sprite.drawClipped(x, 0, shape, 0, 0));
        draws.put("tiled", () -> sprite.drawTiled(x, 0, 3, 3, paint));
        draws.put("scaled", () -> sprite.drawScaled(x, 0, 3, 3, paint));
        draws.put("transformed", () -> sprite.drawTransformed(CORNERS, paint));
        draws.put("transformedclipped", () -> sprite.drawTransformedClipped(CORNERS, shape, 0, 0));
        StringJoiner names = new StringJoiner(" ");
        for (String name : draws.keySet()) {
            try {
                draws.get(name).run();
            } catch (RuntimeException e) {
                assertEquals(type, e.getClass());
                assertEquals(message, e.getMessage());
                names.add(name);
            }
        }
        return names.toString();
    }

    @Test
    void unknownModesAreRefusedOnlyByDrawsThatLookAtThem() {
        var neither = new PlainSprite.Paint(3, 0, -1);
        var noPreblend = new PlainSprite.Paint(3, 0, 2);
        Class<?> type = IllegalArgumentException.class;
        for (PlainSprite.Kind kind : PlainSprite.Kind.values()) {
            TestSprite sprite = small(kind);
            sprite.drawScaled(0, 0, 0, 3, neither);
            sprite.drawTransformed(CORNERS, new PlainSprite.Paint(1, 0, 3));
            assertFrame(new int[width * height], "transformed");
            assertEquals("plain scaled tiled",
                         refused(sprite, 0, neither, type, "Invalid blend mode"));
            assertEquals("plain scaled tiled",
                         refused(sprite, 0, noPreblend, type, "Invalid preblend mode"));
            assertArrayEquals(new int[] {0, 0, width, height}, clip(), "after a tile was refused");
            assertEquals(kind == PlainSprite.Kind.PORTABLE_24 ? "scaled" : "",
                         refused(sprite, 99, neither, type, "Invalid blend mode"), "out of sight");
            toolkit.l(0);
        }
    }

    @Test
    void aBusyToolkitRefusesSomeDrawsOfEachKind() {
        toolkit.ja();
        assertBusyRefuses(PlainSprite.Kind.ASM_24, "plain");
        assertBusyRefuses(PlainSprite.Kind.ASM_32, "plain");
        assertBusyRefuses(PlainSprite.Kind.ASM_8, "clipped plain");
        assertBusyRefuses(PlainSprite.Kind.PORTABLE_24, "clipped plain scaled");
        assertBusyRefuses(PlainSprite.Kind.PORTABLE_32, "clipped plain");
    }

    private void assertBusyRefuses(PlainSprite.Kind kind, String varying) {
        assertEquals(varying + " tiled transformed transformedclipped",
                     refused(small(kind), 99, COPY, IllegalStateException.class, ""));
    }

    @Test
    void aSpriteOfAnEmptiedPoolDrawsNothing() {
        k lasting = pool;
        for (PlainSprite.Kind kind : PlainSprite.Kind.values()) {
            k brief = pool = newPool(1024);
            TestSprite sprite = small(kind);
            pool = lasting;
            brief.KA();
            assertEquals("", refused(sprite, 0, COPY, null, null));
            assertFrame(new int[width * height], kind.toString());
            if (kind != PlainSprite.Kind.ASM_8) {
                assertIllegalState(() -> sprite.call("D", 0, 0, 1, 1, 0, 0));
            }
        }
    }

    // ---- Targets

    @Test
    void aTargetFollowsItsPixelsThroughCompactionAndGrowth() {
        k tight = newPool(1 << 20);
        q gap = newQ();
        gap.N(toolkit, tight, 400, 400);
        na target = newNa();
        target.M(toolkit, tight, width, height);
        toolkit.O(target);
        toolkit.w(1, 0, width, height);
        toolkit.M(0, 0, 2, 1, 11, 0);
        gap.pa();

        newQ().N(toolkit, tight, 400, 400); // fits once the gap is closed
        toolkit.M(0, 1, 2, 1, 22, 0);
        newQ().N(toolkit, tight, 1000, 1000); // does not fit
        small(PlainSprite.Kind.ASM_24).draw(0, 2, COPY);

        toolkit.ga(canvas);
        target.E(0, 0, 1, 0, 0);
        assertArrayEquals(new int[] {0, 11, 0, 22, 0, 1}, toolkit.N(0, 0, 2, 3));
    }

    @Test
    void aCopyOfTheTargetLooksAgainAfterAllocating() {
        k tight = newPool(16);
        q other = newQ();
        other.N(toolkit, pool, 1, 1);
        toolkit.onFree = () -> toolkit.o(other);
        assertIllegalArgument(() -> newQ().b(toolkit, tight, 0, 0, width, height));
    }

    @Test
    void aDestroyedTargetIsNoLongerDrawnInto() {
        q target = newQ();
        target.N(toolkit, pool, 4, 4);
        toolkit.o(target);
        target.pa();
        target.pa();
        small(PlainSprite.Kind.ASM_8).draw(0, 0, COPY);
        assertArrayEquals(new int[4], clip());
    }
}

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import org.junit.jupiter.api.Test;

/** The toolkit's settings, its target and clip, and its projection of points. */
class ToolkitTest extends Stage {
    ToolkitTest() {
        super(640, 480);
    }

    private void assertClip(int... expected) {
        assertArrayEquals(expected, clip());
    }

    @Test
    void settingsStartAtTheirDefaultsAndReadBack() {
        c bare = newBareToolkit();
        assertArrayEquals(new int[] {50, 3500}, new int[] {bare.na(), bare.sa()});
        assertArrayEquals(new int[] {0, 0, 512, 512}, bare.t());
        bare.h(10, 20);
        bare.PA(1, 2.5f);
        assertArrayEquals(new int[] {10, 20}, new int[] {bare.na(), bare.sa()});
        assertArrayEquals(new float[] {2.5f, 2.5f}, new float[] {bare.s(), bare.I()});

        bare.l(1);
        bare.A((short) 1, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true, null);
        bare.ba(20);
        assertIllegalState(() -> bare.a(0, 0, 100));

        bare.pa();
        assertEquals(0, bare.nativeid);
        assertEquals(0, bare.Z() + bare.U(), "the counters need no peer");
        assertRaises(NullPointerException.class, "", bare::H);
    }

    @Test
    void theClipIsCutToTheTargetButNeverReordered() {
        toolkit.w(-10, -20, 10000, 10000);
        assertClip(0, 0, 640, 480);
        toolkit.w(100, 50, 300, 200);
        toolkit.IA(0, 0, 200, 1000);
        assertClip(100, 50, 200, 200);
        toolkit.w(700, 10, 800, -20);
        assertClip(700, 10, 640, -20);
        toolkit.l(1);
        assertFrame(new int[width * height], "under an inverted clip");

        toolkit.b(100, 100, 256, 256);
        toolkit.H();
        assertClip(0, 0, 640, 480);
        assertArrayEquals(new int[] {100, 100, 256, 256}, toolkit.t());
        toolkit.ga(canvas);
        assertArrayEquals(new int[] {320, 240, 256, 256}, toolkit.t());
        toolkit.ga(null);
        assertClip(0, 0, 640, 480);
    }

    @Test
    void pixelCopiesIgnoreTheClipButNotTheEdges() {
        int[] source = {0, 1, 2, 3, 4, 5};
        toolkit.w(0, 0, 0, 0);
        toolkit.SA(638, 478, 2, 2, source, 1, 3);
        assertArrayEquals(new int[] {1, 2, 4, 5}, toolkit.N(638, 478, 2, 2));
        toolkit.SA(0, 0, 2, 2, source, 4, -4);
        assertArrayEquals(new int[] {4, 5, 0, 1}, toolkit.N(0, 0, 2, 2));
        assertEquals(0, toolkit.N(-5, 0, 0, 9).length);
        toolkit.SA(-9, -9, -1, 2, null, 0, 0);
        assertArrayEquals(new int[6], toolkit.N(-9, -9, -2, -3),
                          "a size of 0 or less reads nothing");

        Class<IllegalArgumentException> refusal = IllegalArgumentException.class;
        assertRaises(refusal, "w is 2, outside 0..1", () -> toolkit.N(639, 0, 2, 1));
        assertRaises(refusal, "source has 6 elements, needs 7",
                     () -> toolkit.SA(0, 0, 2, 2, source, 2, 3));
        assertIllegalArgument(() -> toolkit.SA(0, -1, 2, 2, source, 0, 2));
        assertIllegalArgument(() -> toolkit.SA(0, 0, 2, 2, source, 1, -2));
        assertIllegalArgument(() -> toolkit.SA(0, 0, 1, 3, source, 2, Integer.MAX_VALUE));
        assertIllegalArgument(() -> toolkit.p(new int[3]));
        assertNullPointer(() -> toolkit.SA(0, 0, 1, 1, null, 0, 1));
        assertThrows(NegativeArraySizeException.class, () -> toolkit.N(0, 0, -1, 2));
    }

    @Test
    void aTargetWhoseMemoryIsGoneTakesNoMoreDraws() {
        c other = newBareToolkit();
        other.ga(canvas);
        canvas.b(null, width, height);
        for (c each : new c[] {toolkit, other}) {
            each.H();
            each.l(1);
            each.M(0, 0, 99, 99, 1, 0);
        }
        toolkit.ga(canvas);
        assertFrame(new int[width * height], "the new buffer");

        toolkit.ga(null);
        canvas.pa();
        assertClip(0, 0, 0, 0);
        assertNullPointer(() -> toolkit.ga(canvas));
    }

    @Test
    void pointsProjectIntoTheClipWithInclusiveBounds() {
        int[] out = new int[3];
        toolkit.w(20, 40, 640, 480);
        camera.C(0, 0, 12);
        toolkit.XA(320, -100, 500, out);
        assertArrayEquals(new int[] {620, 100, 0}, out);
        toolkit.XA(321, 0, 500, out);
        assertArrayEquals(new int[] {-1, -1, 0}, out);
        toolkit.DA(10, 20, 988, 256, out);
        assertArrayEquals(new int[] {320, 240, 1000}, out);
        toolkit.DA(0, 0, 988, 0, out);
        assertArrayEquals(new int[] {-1, -1, -1}, out);

        assertTrue(toolkit.a(0, 0, 38) && toolkit.a(0, 0, 3488));
        assertFalse(toolkit.a(0, 0, 37) || toolkit.a(0, 0, 3489) || toolkit.a(0, 0, -500));
        assertIllegalArgument(() -> toolkit.DA(0, 0, 0, 1, new int[2]));
    }

    @Test
    void aSegmentIsInvisibleOnlyIfBothEndsAreBeyondOneEdge() {
        assertTrue(toolkit.TA(-9000, 0, 500, 9000, 0, 500));
        assertTrue(toolkit.TA(0, 0, -500, 0, 0, 9000));
        assertFalse(toolkit.TA(-9000, -9000, 500, -400, 9000, 500));
        assertFalse(toolkit.TA(0, 300, 500, 0, 1000, -500));
        assertFalse(toolkit.TA(0, 0, 49, 0, 0, -500));
    }

    @Test
    void lightAndTextureArraysAreChecked() {
        toolkit.F(0, null, null);
        toolkit.F(6, new int[20], new float[4]);
        assertIllegalArgument(() -> toolkit.F(2, new int[9], new float[2]));
        assertNullPointer(() -> toolkit.F(1, new int[5], null));
        assertIllegalArgument(() -> {
            toolkit.A((short) 1, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true, new int[99]);
        });
    }
}

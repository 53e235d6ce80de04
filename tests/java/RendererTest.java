import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;

/** The renderer's points, lines and triangles, and its questions about models. */
class RendererTest extends RendererStage {
    private static final int DISC = -1;

    /** One point on black, of the given size in pixels. */
    private void drawPoint(int x, int y, int depth, int colour, int size, int texture) {
        toolkit.l(0);
        renderer.ha(toolkit, new int[] {x << 12, y << 12, depth << 12}, new int[] {colour},
                    new int[] {4 * size * Math.max(depth, 1)}, new short[] {(short) texture}, 1);
    }

    @Test
    void aPointIsADiscOrATintedSprite() {
        toolkit.S(74, 44, 4, 0x80ff8040, 1);
        int[] disc = frame();
        drawPoint(20, -40, 1024, 0x80ff8040, 9, DISC);
        assertFrame(disc, "a disc");

        define(1, texture -> {});
        drawPoint(10, -20, 512, 0x80ff8040, 5, 1);
        assertCovers(70, 40, 80, 50);
        assertColour(0x7f4020, rgb(74, 44), 3, "a sprite");
        drawPoint(10, -20, 512, -1, 5, 2);
        assertCovers(0, 0, 0, 0);
    }

    @Test
    void aBatchLeavesOutPointsWhoseCentreIsOutOfView() {
        define(1, texture -> {});
        int[][] seen = {{0, 0, 50}, {0, 0, 3500}, {64, 0, 512}, {0, -64, 512}};
        int[][] unseen = {{0, 0, 49}, {0, 0, 3501}, {65, 0, 512}, {0, -65, 512}};
        for (int i = 0; i < seen.length; i++) {
            for (int[] at : new int[][] {seen[i], unseen[i]}) {
                drawPoint(at[0], at[1], at[2], -1, 8, 1);
                boolean drawn = Arrays.stream(frame()).anyMatch(pixel -> pixel != 0);
                assertEquals(at == seen[i], drawn, "case " + i);
            }
        }
    }

    @Test
    void aPointLessThanAUnitAwayHasItsFullSize() {
        define(1, texture -> {});
        toolkit.h(0, 3500);
        camera.s(2048); // takes (0, 0, 1) to (0.7, 0, 0.7)
        toolkit.b(-448, CENTRE, 512, 512);
        drawPoint(0, 0, 1, -1, 4, 1);
        assertTrue(rgb(62, 64) != 0 && rgb(70, 64) == 0);
    }

    @Test
    void refusesTooManyPointsAndShortArrays() {
        int[] ints = new int[3 * 8192];
        short[] ids = new short[8192];
        renderer.ha(toolkit, ints, ints, ints, ids, 8191);
        renderer.ha(toolkit, null, null, null, null, 0);
        assertIllegalArgument(() -> renderer.ha(toolkit, ints, ints, ints, ids, 8192));
        assertIllegalArgument(() -> renderer.ha(toolkit, new int[5], ints, ints, ids, 2));

        fa layered = new Mesh().rectangle(0, 0, 9, 9, 0).priority(1).build(this);
        Consumer<byte[]> drawWith = priorities -> {
            renderer.FA(toolkit, layered, instance, null, 0, ints, ints, ints, ids, priorities, 2,
                        null);
        };
        assertIllegalArgument(() -> drawWith.accept(new byte[1]));
        assertNullPointer(() -> drawWith.accept(null));
    }

    @Test
    void aThickLineIsTwoTrianglesInTheTargetsFrame() {
        toolkit.w(5, 3, 128, 128);
        // Both ends and the width, then the rectangle covered.
        int[][] cases = {{10, 10, 20, 10, 4, 10, 8, 21, 12},
                         {30, 50, 30, 20, 3, 28, 19, 32, 50},
                         {10, 10, 32000, 10, 2, 10, 9, 128, 11},
                         {10, 10, 10, 10, 9, 0, 0, 0, 0}};
        for (int[] test : cases) {
            toolkit.l(0);
            renderer.U(toolkit, test[0], test[1], test[2], test[3], 0x12345678, test[4], 0);
            assertCovers(test[5], test[6], test[7], test[8]);
        }
        assertEquals(6, toolkit.Z());
    }

    @Test
    void aSingleTriangleCountsFromTheClip() {
        toolkit.w(20, 10, 128, 128);
        renderer.EA(0, 0, 100, 0, 0, 50, 0xf00000, 0x00f000, 0x0000f0);
        assertEquals(1, toolkit.Z());
        assertEquals(0, rgb(20, 61));
        assertColour(0xf00000, rgb(20, 10), 10, "the first corner");
        assertColour(0x00f000, rgb(118, 10), 16, "the second");
        assertColour(0x0000f0, rgb(20, 59), 10, "the third");
    }

    @Test
    void aHitLiesInsideTheBoundsAndOnTheRectangleOfAFace() {
        fa model =
                new Mesh().rectangle(-20, -20, -5, 20, 0).rectangle(5, -20, 20, 20, 0).build(this);
        toolkit.w(9, 9, 128, 128);
        // A pixel, then whether it hits the box and whether it hits a face.
        int[][] cases = {{44, 64, 0, 0}, {45, 64, 1, 1}, {59, 64, 1, 1},
                         {60, 64, 1, 0}, {69, 83, 1, 1}, {69, 84, 0, 0}};
        for (int[] test : cases) {
            assertEquals(test[2] == 1, renderer.G(model, test[0], test[1], instance, true));
            assertEquals(test[3] == 1, renderer.G(model, test[0], test[1], instance, false));
        }

        wa small = newRenderer(0, 7);
        assertTrue(small.G(model, 64, 64, instance, true));
        assertRaises(RuntimeException.class, "nump invalid",
                     () -> small.G(model, 64, 64, instance, false));

        fa tooNear = Mesh.of(-9, -9, 0, 9, 9, 0, 0, 0, -500).face(0, 1, 2).build(this);
        assertTrue(renderer.G(tooNear, 64, 64, instance, true));
        assertFalse(renderer.G(tooNear, 64, 64, instance, false));
    }

    /** Half of a roof that points at the camera: its ridge is at the given x, its eaves further. */
    private fa slope(int ridge, int side) {
        int left = Math.min(0, 60 * side), right = Math.max(0, 60 * side);
        Mesh mesh = new Mesh();
        mesh.vertex(ridge + left, -20, -left).vertex(ridge + left, 20, -left);
        mesh.vertex(ridge + right, 20, right).vertex(ridge + right, -20, right);
        return mesh.quad(0, 1, 2, 3).build(this);
    }

    private int greenAtRidge(fa slope, int ridge, int side) {
        instance.C(-ridge, 0, UNIT_DEPTH);
        draw(slope);
        return rgb(CENTRE + Math.min(0, side), CENTRE) >> 8 & 0xff;
    }

    @Test
    void sharedLightSmoothsTheSeamOfModelsThatTouch() {
        int level = greenAtRidge(slope(0, 1), 0, 1);
        toolkit.la(0xffffff, 0.8f, 0.8f, 1, 0, 0);
        int tilt = greenAtRidge(slope(0, 1), 0, 1) - level;
        assertTrue(Math.abs(tilt) > 60);

        // The offset and the number of calls, then the thirds of its own tilt that a slope keeps.
        int[][] cases = {{40, 0, 0, 1, 0},
                         {40, 0, 0, 2, -1},
                         {-40, 0, 0, 1, 3},
                         {40, 1, 0, 1, 3},
                         {40, 0, 1, 1, 3}};
        for (int[] test : cases) {
            fa left = slope(0, -1), right = slope(-40, 1);
            for (int call = 0; call < test[3]; call++) {
                renderer.K(left, right, test[0], test[1], test[2], 0);
            }
            String what = Arrays.toString(test);
            assertEquals(level - tilt * test[4] / 3, greenAtRidge(left, 0, -1), 8, what);
            assertEquals(level + tilt * test[4] / 3, greenAtRidge(right, -40, 1), 8, what);
        }
    }

    @Test
    void sharedLightNeedsTwoModelsThatAllowIt() {
        fa willing = slope(0, 1);
        fa unwilling = new Mesh().with(it -> it.functionMask = ~Mesh.SHARE_LIGHT).build(this);
        for (fa[] pair : new fa[][] {{willing, unwilling}, {unwilling, willing}}) {
            assertRaises(IllegalStateException.class,
                         "Can't sharelight if functionmask does not contain FM_SHARELIGHT",
                         () -> renderer.K(pair[0], pair[1], 0, 0, 0, 0));
        }
        assertNullPointer(() -> renderer.K(willing, new fa(), 0, 0, 0, 0));
        assertNullPointer(() -> new wa().K(willing, willing, 0, 0, 0, 0));
    }

    @Test
    void aRendererIsKnownByItsAddressWhileItLives() {
        int address = (int) renderer.nativeid;
        assertArrayEquals(new int[] {address, address}, new int[] {renderer.na(), renderer.q()});
        renderer.pa();
        assertEquals(0, renderer.na());
    }

    @Test
    void exportsModelAfterModelWithoutTheCamera() {
        Mesh mesh = Mesh.of(1, 2, 3, 4, 5, 6, 7, 8, 9).face(0, 1, 2);
        mesh.exportIndices = new int[] {2, 0, 1, 2};
        mesh.exportTriangleCount = mesh.exportPointCount = 1;
        fa first = mesh.build(this);
        fa second = Mesh.of(-4, 0, 0).exportVertices().build(this);
        camera.C(50, 50, 50);
        instance.C(10, 20, 30);

        int[] out = new int[16];
        renderer.a(toolkit, new fa[] {first, null, second}, instance, null, 0, null, null, null,
                   null, null, 0, out);
        assertArrayEquals(new int[] {17, 28, 39, 11, 22, 33, 14, 25, 36, 17, 28, 39, 6, 20, 30, 0},
                          out);

        int[] point = new int[3];
        instance.WA(2048); // -4 * cos 45 degrees is -2.83
        renderer.ia(second, point, instance);
        assertArrayEquals(new int[] {-2, -2, 0}, point);
        assertIllegalArgument(() -> renderer.ia(first, new int[11], instance));
    }
}

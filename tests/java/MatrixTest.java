import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.Consumer;
import org.junit.jupiter.api.Test;

/** Matrices, seen through the points that they transform. */
class MatrixTest extends Stage {
    private static final int QUARTER = 4096;

    MatrixTest() {
        super(1, 1);
    }

    private ja matrix(Consumer<ja> build) {
        ja m = newMatrix();
        build.accept(m);
        return m;
    }

    private static int[] apply(ja m, int x, int y, int z) {
        int[] out = new int[3];
        m.KA(x, y, z, out);
        return out;
    }

    /** Results are truncated, so two ways to one point may differ by a unit. */
    private static void assertNear(int[] actual, int... expected) {
        for (int i = 0; i < 3; i++) {
            assertEquals(expected[i], actual[i], 1, "coordinate " + i);
        }
    }

    @Test
    void rotationsTurnTheRightWayAndAnglesWrap() {
        assertArrayEquals(new int[] {0, 0, 100}, apply(matrix(m -> m.SA(QUARTER)), 0, 100, 0));
        assertArrayEquals(new int[] {100, 0, 0}, apply(matrix(m -> m.s(QUARTER)), 0, 0, 100));
        assertArrayEquals(new int[] {0, 100, 0}, apply(matrix(m -> m.WA(QUARTER)), 100, 0, 0));
        assertArrayEquals(new int[] {0, -100, 0}, apply(matrix(m -> m.WA(-QUARTER)), 100, 0, 0));
        assertArrayEquals(new int[] {1, 2, 3}, apply(matrix(m -> m.s(4 * QUARTER)), 1, 2, 3));
        // 4 * cos 45 degrees is 2.83.
        assertArrayEquals(new int[] {-2, 2, 0}, apply(matrix(m -> m.WA(QUARTER / 2)), 0, 4, 0));
    }

    @Test
    void stepsFollowWhatTheMatrixAlreadyDoes() {
        ja m = matrix(it -> it.SA(1234));
        m.C(100, 0, 0);
        m.JA(QUARTER);
        m.ba(QUARTER);
        m.J(0, 50, 0);
        m.CA(QUARTER);
        assertNear(apply(m, 10, 0, 0), 110, 50, 0);

        int[] point = {10, 0, 0};
        m.N(10, 0, 0, point);
        assertNear(point, 10, 0, 0);
        point = new int[] {700, -300, 900};
        m.oa(point);
        m.M(point);
        assertNear(point, 700, -300, 900);
        m.K();
        assertArrayEquals(new int[] {1, 2, 3}, apply(m, 1, 2, 3));
    }

    @Test
    void aCameraUndoesItsOwnPlacement() {
        ja steps = matrix(m -> m.C(-100, -200, -300));
        steps.CA(-2000);
        steps.ba(-1000);
        steps.JA(-3000);
        ja view = matrix(m -> m.IA(100, 200, 300, 1000, 2000, 3000));
        assertNear(apply(view, 5000, -4000, 3000), apply(steps, 5000, -4000, 3000));

        ja lookAt = matrix(m -> m.w(10, 20, 30, 510, 20, 30, 0, 1, 0));
        assertArrayEquals(new int[] {0, 0, 500}, apply(lookAt, 510, 20, 30));
        assertArrayEquals(new int[] {-7, 5, 0}, apply(lookAt, 10, 25, 37));
    }

    @Test
    void aProductMayBeOneOfItsOwnFactors() {
        ja turn = matrix(m -> m.WA(QUARTER));
        ja move = matrix(m -> m.C(100, 0, 0));
        ja product = matrix(m -> m.ya(turn));
        product.TA(product, move);
        assertNear(apply(product, 0, 0, 5), 0, 100, 5);
        product.TA(product, product);
        assertNear(apply(product, 0, 0, 5), -100, 100, 5);
    }

    @Test
    void refusesBadArguments() {
        assertRaises(NullPointerException.class, "", () -> camera.oa(null));
        assertRaises(NullPointerException.class, "", () -> camera.TA(camera, null));
        assertRaises(NullPointerException.class, "", () -> camera.ya(new ja()));
        assertIllegalArgument(() -> camera.KA(0, 0, 0, new int[2]));
    }
}

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.stream.IntStream;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** The animation steps that move vertices. */
class ModelAnimationTest extends Stage {
    private static final int QUARTER = 4096, ONE = 32768;
    private static final int[] ARM = {1};

    /** A quarter turn of x toward y, a translation of (1, 2, 3) and an offset of (10, 20). */
    private static final int[] FRAME =
            IntStream.of(0, -1, 0, 1, 0, 0, 0, 0, 1, 1, 2, 3, 10, 20).map(i -> i * ONE).toArray();

    private wa renderer;
    private fa model;

    ModelAnimationTest() {
        super(1, 1);
    }

    /** Vertex 0 is group 0; the others are group 1, and the last of them is not drawn. */
    @BeforeEach
    void buildModel() {
        renderer = newRenderer(1, 3);
        Mesh mesh = Mesh.of(10, 20, 30, 110, 20, 30, 10, 220, 30).exportVertices();
        mesh.drawnVertexCount = 2;
        mesh.vertexLabels = new int[] {0, 1, 1};
        mesh.vertexMasks = new short[] {1, 2, 4};
        model = mesh.build(this);
    }

    /** To the nearest unit: the export rounds toward zero, so it is made in halves. */
    private void assertVertices(int... expected) {
        fa doubled = Mesh.empty(this);
        model.k(doubled, doubled, model.ma(), false, false);
        doubled.la(Mesh.SCALE, 256, 256, 256); // its pivot is the origin
        int[] halves = new int[9];
        renderer.ia(doubled, halves, camera);
        assertArrayEquals(expected,
                          Arrays.stream(halves).map(v -> (v + Integer.signum(v)) / 2).toArray());
    }

    @Test
    void groupsMoveAsOftenAsTheyAreListed() {
        model.e(Mesh.MOVE, new int[] {1, -1, 2, 1}, 1, 2, 3, 0, false);
        model.e(Mesh.MOVE, null, 9, 9, 9, 0, false);
        model.e(4, ARM, 9, 9, 9, 0, false);
        assertVertices(10, 20, 30, 112, 24, 36, 12, 224, 36);
    }

    @Test
    void scalingIsAboutThePivot() {
        model.e(Mesh.PIVOT, ARM, 0, -20, 10, 0, false); // (60, 100, 40)
        model.e(Mesh.SCALE, ARM, 64, 128, 256, 0, false);
        assertVertices(10, 20, 30, 85, 20, 20, 35, 220, 20);

        model.e(Mesh.PIVOT, null, 1, 2, 3, 0, false);
        model.e(Mesh.SCALE, new int[] {0}, 0, 0, 0, 0, false);
        assertTrue(model.AA());
        model.e(Mesh.SCALE, ARM, 0, 0, 0, 0, false);
        assertVertices(1, 2, 3, 0, 0, 0, 0, 0, 0);
    }

    @Test
    void turnsGoZXYOrOnRequestXZY() {
        model.e(Mesh.PIVOT, new int[] {0}, 0, 0, 0, 0, false);
        model.e(Mesh.TURN, ARM, QUARTER, QUARTER, QUARTER, 0, true);
        assertVertices(10, 20, 30, -90, 20, 30, 10, 20, -170);
        model.e(Mesh.TURN, ARM, QUARTER, 0, QUARTER, 1, false);
        assertVertices(10, 20, 30, 10, 120, 30, 210, 20, 30);
    }

    @Test
    void forbiddenNormalsAreRefusedAfterTheVerticesHaveTurned() {
        model.B(~Mesh.ANIMATE_NORMALS);
        assertRaises(IllegalStateException.class,
                     "Attempted to animate normals when function mask doesn't contain "
                             + "FM_ANIMATE_NORMALS: ",
                     () -> model.e(Mesh.TURN, ARM, 0, 0, QUARTER, 0, true));
        assertVertices(10, 20, 30, 20, -110, 30, 220, -10, 30);
    }

    @Test
    void wholeModelStepsTakeEveryVertex() {
        model.la(Mesh.MOVE, 20, 10, 0);
        model.la(Mesh.PIVOT, -33, -67, 0); // (30.3, 29.7, 30)
        model.la(Mesh.SCALE, 128, 128, 0);
        model.la(Mesh.TURN, 0, 2 * QUARTER, 0);
        assertVertices(31, 30, 30, -69, 30, 30, 31, 230, 30);
    }

    @Test
    void masksChooseAmongTheListedVertices() {
        int[] all = {0, 1};
        model.W(Mesh.PIVOT, all, 0, 0, 0, false, 2, null);
        model.W(Mesh.SCALE, all, 0, 0, 0, false, 4, null);
        model.W(Mesh.MOVE, all, 1, 1, 1, false, 3, null);
        assertVertices(11, 21, 31, 111, 21, 31, 110, 20, 30);
    }

    @Test
    void aFrameTurnsATranslation() {
        model.W(Mesh.MOVE, ARM, 5, 0, 1, false, -1, Arrays.copyOf(FRAME, 9));
        assertVertices(10, 20, 30, 110, 25, 31, 10, 225, 31);
    }

    @Test
    void aFramedStepCarriesThePivotInOnce() {
        // In the frame the pivot is (30, 10, 30) and the arm (30, -90, 30) and (230, 10, 30).
        model.W(Mesh.PIVOT, new int[] {0}, 0, 0, 0, false, -1, FRAME);
        model.W(Mesh.TURN, ARM, 0, 0, QUARTER, false, -1, FRAME); // to (130, 10, 30), (30, 210, 30)
        assertVertices(10, 20, 30, -9, 132, 33, -209, 32, 33);
        model.W(Mesh.SCALE, new int[] {0}, 2, 3, 4, false, -1, FRAME); // which is at the pivot
        model.W(Mesh.SCALE, ARM, 2, 0, 4, false, 2, FRAME); // (142, 29, 33) to (254, 10, 42)
        assertVertices(-9, 32, 33, -9, 256, 45, -209, 32, 33);
    }

    @Test
    void aFramedTurnGoesZXY() {
        int[] identity = {ONE, 0, 0, 0, ONE, 0, 0, 0, ONE, 0, 0, 0, 0, 0};
        fa framed = Mesh.of(1000, 2000, 3000).with(m -> m.vertexLabels = ARM).build(this);
        fa plain = Mesh.of(1000, 2000, 3000).build(this);
        framed.W(Mesh.TURN, ARM, 700, 1900, 3100, false, -1, identity);
        plain.la(Mesh.TURN, 700, 1900, -3100);
        assertArrayEquals(new int[] {plain.J(), plain.F(), plain.ia()},
                          new int[] {framed.J(), framed.F(), framed.ia()});
    }

    @Test
    void aShortFrameIsRefused() {
        for (int[] opAndLength : new int[][] {{Mesh.MOVE, 8}, {Mesh.TURN, 13}, {Mesh.SCALE, 13}}) {
            int[] frame = new int[opAndLength[1]];
            assertIllegalArgument(() -> model.W(opAndLength[0], ARM, 1, 1, 1, false, -1, frame));
        }
        assertVertices(10, 20, 30, 110, 20, 30, 10, 220, 30);
    }
}

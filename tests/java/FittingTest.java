import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.function.Consumer;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Models fitted to the ground. */
class FittingTest extends GroundStage {
    private static final int[] UNCHANGED = {0, -50, -100, 0, 0};

    private da slope; // y = x / 4 + z / 2
    private da roof;  // y = x / 2 - 600, in tiles of another size

    @BeforeEach
    void layGround() {
        slope = newMap(4, 6, SIZE, 0, (x, z) -> 32 * x + 64 * z);
        roof = newMap(9, 7, 64, 0, (x, z) -> 32 * x - 600);
    }

    /**
     * Three drawn vertices and two others. With the origin at (200, 200), the fourth is over the
     * last column of the slope's tiles and the fifth beside both maps.
     */
    private static Mesh post() {
        return Mesh.of(-40, 0, 0, 0, -50, 20, 40, -100, 40, 200, 0, 0, -300, 0, 0)
                .face(0, 1, 2)
                .exportVertices()
                .with(m -> m.drawnVertexCount = 3);
    }

    private int[] vertices(Mesh mesh, Consumer<fa> fit) {
        fa model = mesh.build(this);
        fit.accept(model);
        int[] xyz = new int[3 * mesh.vertexCount];
        renderer.ia(model, xyz, newMatrix());
        return xyz;
    }

    private void assertHeights(String what, Mesh mesh, Consumer<fa> fit, int... expected) {
        int[] xyz = vertices(mesh, fit);
        int[] heights = new int[expected.length];
        Arrays.setAll(heights, i -> xyz[3 * i + 1]);
        assertArrayEquals(expected, heights, what);
    }

    @Test
    void eachModeMovesTheVerticesThatItReaches() {
        // The slope under the first four is at 140, 160, 180 and 200; the roof at -520, -500, -480
        // and -400.
        assertHeights("follow", post(),
                      m -> m.g(1, 0, slope, null, 200, 100, 200), 40, 10, -20, 100, 0);
        assertHeights("taper", post(),
                      m -> m.g(2, 65536, slope, null, 200, 100, 200), 40, -20, -100, 0, 0);
        assertHeights("taper to a quarter", post(),
                      m -> m.g(2, 16384, slope, null, 200, 100, 200), 40, -50, -100, 0, 0);
        assertHeights(
                "hang", post(),
                m -> m.g(4, 0, newFlatMap(0), roof, 200, 100, 200), -520, -550, -580, -400, 0);
        assertHeights("stretch", post(),
                      m -> m.g(5, 0, slope, roof, 200, 100, 200), 40, -270, -580, 0, 0);
    }

    @Test
    void aFittingOutdatesTheBounds() {
        fa model = post().build(this);
        model.g(1, 0, slope, null, 200, 100, 200);
        assertEquals(-20, model.ja());

        // So does one that moves nothing. A translation alone leaves them behind.
        model.R(0, -50, 0);
        model.g(2, 0, slope, null, 200, 100, 200);
        assertEquals(-70, model.ja());
    }

    @Test
    void aFittingThatCannotBeMadeLeavesTheModel() {
        da dented = newMap(4, 6, SIZE, 0, (x, z) -> x == 2 && z == 2 ? 90 : 7);
        assertHeights("a level rim", post(), m -> m.g(1, 0, dented, null, 256, 7, 240), UNCHANGED);
        assertHeights("over the edge", post(), m -> m.g(1, 0, slope, null, 39, 0, 200), UNCHANGED);
        assertHeights("the last tile", post(), m -> m.g(1, 0, slope, null, 344, 0, 200), UNCHANGED);
        assertHeights("far away", post(),
                      m -> m.g(1, 0, slope, null, Integer.MAX_VALUE, 0, 200), UNCHANGED);
        assertHeights("off the roof", post(), m -> m.g(5, 0, slope, roof, 200, 0, 344), UNCHANGED);
        assertHeights("no roof", post(), m -> m.g(4, 0, slope, null, 200, 0, 200), UNCHANGED);
        assertHeights("a freed roof", post(),
                      m -> m.g(4, 0, slope, new da(), 200, 0, 200), UNCHANGED);
        assertHeights("no such mode", post(), m -> m.g(6, 0, slope, roof, 200, 0, 200), UNCHANGED);
        for (int mode : new int[] {2, 5}) {
            assertHeights("no height", post().with(m -> m.y = new int[5]),
                          m -> m.g(mode, 1, slope, roof, 200, 0, 200), 0, 0, 0);
        }
        assertHeights("no fraction", post().with(m -> m.y[0] = 30),
                      m -> m.g(2, 0, slope, null, 200, 0, 200), 30, -50, -100);
    }

    @Test
    void tiltingTurnsTheModelToTheSlopeWithinItsLimits() {
        // The rows are the parameter, and the pitch and roll in radians.
        double[][] cases = {{0x00001010, Math.atan(0.5), Math.atan(0.25)},
                            {0x04081010, Math.PI / 16, Math.PI / 32},
                            {0x00000010, 0, Math.atan(0.25)}};
        for (double[] each : cases) {
            int[] xyz = vertices(Mesh.of(0, 0, 0, 100, 0, 0, 0, 0, 100).exportVertices(),
                                 m -> m.g(3, (int) each[0], slope, null, 200, 100, 200));
            assertEquals(50, xyz[1]);
            assertEquals(50 + 100 * Math.sin(each[2]), xyz[4], 1);
            assertEquals(50 + 100 * Math.sin(each[1]) * Math.cos(each[2]), xyz[7], 1);
        }
        assertHeights("a rectangle over the edge", post(),
                      m -> m.g(3, 0x10ff, slope, null, 200, 0, 200), UNCHANGED);
    }

    @Test
    void theFunctionMaskMustPermitTheMode() {
        fa rigid = post().with(m -> m.functionMask = Mesh.CHANGE_X | Mesh.CHANGE_Z).build(this);
        rigid.g(1, 0, null, slope, 200, 0, 200);
        assertRaises(IllegalStateException.class, "", () -> rigid.g(1, 0, slope, null, 0, 0, 0));
        fa upright = post().with(m -> m.functionMask = Mesh.CHANGE_Y).build(this);
        assertRaises(IllegalStateException.class, "", () -> upright.g(3, 0, slope, null, 0, 0, 0));
    }
}

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.Test;

/** What of a model is drawn, where, and in which order. */
class ModelDrawTest extends RendererStage {
    private static Mesh square() {
        return new Mesh().rectangle(-10, -10, 10, 10, 0);
    }

    @Test
    void projectsByDepthOrByADivisorWhateverTheClip() {
        fa model = new Mesh().rectangle(-10, -6, 20, 16, 0).build(this);
        assertEquals(2, draw(model));
        assertCovers(54, 58, 84, 80);

        toolkit.l(0);
        toolkit.w(60, 20, 128, 70);
        draw(model);
        toolkit.H();
        assertCovers(60, 58, 84, 70);

        camera.C(4, 0, UNIT_DEPTH);
        draw(model);
        assertCovers(61, 61, 76, 72);

        toolkit.l(0);
        renderer.k(model, instance, null, 256, 0);
        assertCovers(52, 52, 112, 96);

        // Corners halfway between two pixels go to the even one.
        toolkit.l(0);
        camera.K();
        renderer.k(new Mesh().rectangle(-3, -1, 1, 3, 0).build(this), instance, null, 1024, 0);
        assertCovers(62, 64, 64, 66);
    }

    @Test
    void leavesOutFacesThatCannotBeSeen() {
        Mesh mesh = square().face(0, 2, 1);          // from behind
        mesh.face(0, 1, 2).alpha(255).face(0, 0, 1); // invisible; without area
        mesh.rectangle(-90, 0, -65, 9, 0).rectangle(65, 0, 90, 9, 0);
        assertEquals(2, draw(mesh.build(this)));
        assertEquals(0, draw(Mesh.empty(this)));
        assertEquals(1, toolkit.U());
    }

    @Test
    void countsAModelWhoseCylinderReachesIntoView() {
        fa model = square().build(this);
        // Pairs of the last place in view and the first out of it. The cylinder's radius is 10.
        int[][] places = {{0, 0, 3509}, {0, 0, 3510}, {0, 0, 41},    {0, 0, 40},
                          {73, 0, 502}, {74, 0, 502}, {-73, 0, 502}, {-74, 0, 502},
                          {0, 83, 502}, {0, 84, 502}, {0, -83, 502}, {0, -84, 502}};
        for (int i = 0; i < places.length; i++) {
            instance.C(places[i][0], places[i][1], places[i][2]);
            draw(model);
            assertEquals(1 - i % 2, toolkit.U(), "place " + i);
        }
    }

    private int[] box(fa model, int divisor) {
        int[] box = {-1, -1, -1, -1, -1, -1, -1};
        renderer.k(model, instance, box, divisor, 0);
        return box;
    }

    @Test
    void theScreenBoxFollowsTheCentreLineAsFarAsTheNearPlane() {
        fa model = new Mesh().rectangle(10, -20, 30, 40, 0).build(this);
        toolkit.w(8, 8, 128, 128);
        assertArrayEquals(new int[] {84, 44, 84, 104, 30, 1, -1}, box(model, -1));
        assertArrayEquals(new int[] {74, 54, 74, 84, 15, 1, -1}, box(model, 1024));

        // Lying along the view, from depth 40 to 100: the first end is cut at 50.
        instance.SA(4096);
        instance.J(0, 1, 60);
        assertArrayEquals(new int[] {268, 74, 166, 69, 153, 1, -1}, box(model, -1));
        instance.J(-20, 0, -55);
        toolkit.U();
        assertArrayEquals(new int[] {-1, -1, -1, -1, -1, -1, -1}, box(model, -1));
        assertEquals(1, toolkit.U());
    }

    @Test
    void anEndCutAtADepthOfZeroStopsAtTheEdgeOfTheIntRange() {
        toolkit.h(0, 3500);
        fa model = new Mesh()
                           .vertex(-10, -100, 0)
                           .vertex(10, -100, 0)
                           .vertex(0, 100, 0)
                           .face(0, 1, 2)
                           .build(this);
        instance.SA(4096);
        instance.J(10, 20, 0);
        int[] box = new int[6];
        renderer.VA(model, instance, box, 0);
        assertArrayEquals(new int[] {Integer.MAX_VALUE, Integer.MAX_VALUE, 115, 166, 51, 1}, box);
        // Here 0 / 0 is not a number, which becomes 0x80000000.
        instance.J(-10, 0, 0);
        renderer.VA(model, instance, box, 0);
        assertArrayEquals(new int[] {Integer.MIN_VALUE, Integer.MAX_VALUE, 64, 166, 51, 1}, box);
    }

    /** One face for each pair of depth and priority, with its number as its texture id. */
    private fa layers(boolean withPriorities, int... pairs) {
        defineRecordsOnRequest();
        Mesh mesh = new Mesh();
        for (int face = 0; face < pairs.length / 2; face++) {
            int depth = pairs[2 * face];
            mesh.vertex(0, 0, depth).vertex(0, 40, depth).vertex(40, 0, depth);
            mesh.face(3 * face, 3 * face + 1, 3 * face + 2).texture(face);
            if (withPriorities) {
                mesh.priority(pairs[2 * face + 1]);
            }
        }
        return mesh.build(this);
    }

    /** As no texture is ever defined, each face and point asks for its own when it is drawn. */
    private void assertOrder(Runnable draw, Integer... expected) {
        List<Integer> asked = new ArrayList<>();
        toolkit.onTexture = id -> !asked.add(id);
        draw.run();
        assertEquals(List.of(expected), asked);
    }

    /** Draws with points 100, 101 and so on, given by pairs of depth and priority. */
    private void drawWithPoints(fa model, int... pairs) {
        int count = pairs.length / 2;
        int[] points = new int[3 * count], sizes = new int[count];
        short[] ids = new short[count];
        byte[] priorities = new byte[count];
        for (int i = 0; i < count; i++) {
            points[3 * i + 2] = (UNIT_DEPTH + pairs[2 * i]) << 12;
            sizes[i] = 1 << 16;
            ids[i] = (short) (100 + i);
            priorities[i] = (byte) pairs[2 * i + 1];
        }
        renderer.FA(toolkit, model, instance, null, 0, points, new int[count], sizes, ids,
                    priorities, count, null);
    }

    @Test
    void drawsFacesAndPointsFromFarToNear() {
        fa model = layers(false, 0, 0, 30, 0, -30, 0, 0, 0, 1, 0);
        assertOrder(() -> draw(model), 1, 4, 0, 3, 2);
        // Points widen the range of depths, and one behind the near plane is left out.
        Runnable withPoints = () -> drawWithPoints(model, -200, 0, 0, 0, 900, 0, -500, 0);
        assertOrder(withPoints, 102, 1, 4, 0, 3, 101, 2, 100);
        // From 462 to 5512 a bucket is four units deep, so depths 512 and 513 share one.
        assertOrder(() -> drawWithPoints(model, 5000, 0), 100, 1, 0, 3, 4, 2);
    }

    @Test
    void prioritiesAreLayersAndTheLastTwoFloatBetweenThem() {
        fa fixed = layers(true, 50, 9, 0, 0, 10, 5, 20, 5, 30, 1, -5, -7);
        assertOrder(() -> draw(fixed), 1, 5, 4, 3, 2, 0);

        // Layers 1 and 2 lie at 60 on average, 3 and 4 at 40, 6 and 8 at 20.
        fa floating = layers(true, 50, 1, 70, 2, 30, 3, 50, 4, 10, 6, 30, 8, 0, 0, 0, 5, //
                             61, 10, 60, 10, 40, 10, 90, 11, 20, 99);
        assertOrder(() -> draw(floating), 8, 6, 0, 1, 9, 2, 3, 10, 11, 7, 4, 5, 12);

        assertOrder(() -> drawWithPoints(fixed, 0, 200, 15, 5), 1, 5, 4, 100, 3, 101, 2, 0);
        toolkit.q(0, 0, 0, 0);
        assertOrder(() -> drawWithPoints(fixed, 15, 5), 1, 5, 4, 3, 2, 0);
    }

    @Test
    void crowdedDepthsLoseTheirSurplus() {
        // Depths, faces at each, and triangles drawn.
        int[][] cases = {{1, 600, 64 + 512}, {33, 65, 33 * 65 - 1}, {40, 64, 40 * 64}};
        for (int[] test : cases) {
            Mesh mesh = new Mesh();
            for (int depth = 0; depth < test[0]; depth++) {
                mesh.vertex(0, 0, 2 * depth).vertex(0, 9, 2 * depth).vertex(9, 0, 2 * depth);
                for (int i = 0; i < test[1]; i++) {
                    mesh.face(3 * depth, 3 * depth + 1, 3 * depth + 2);
                }
            }
            assertEquals(test[2], draw(mesh.build(this)));
        }
    }

    @Test
    void aFaceOutsideTheBoundsEndsTheDraw() {
        fa model = square().rectangle(-10, -10, 10, 10, 10).build(this);
        assertEquals(4, draw(model));
        model.R(0, 0, 15);
        assertEquals(0, draw(model));
        model.R(0, 0, -15);
        assertEquals(4, draw(model));
    }

    @Test
    void severalModelsAreSortedTogether() {
        fa pair = new Mesh().rectangle(-9, -9, 0, 9, -5).rectangle(0, -9, 9, 9, 5).build(this);
        fa between = square().colour(Mesh.RED).build(this);
        draw(pair);
        int grey = rgb(60, 64);
        draw(between);
        int red = rgb(60, 64);

        renderer.T(toolkit, new fa[] {pair, null, between, Mesh.empty(this)}, instance, null, -1,
                   0);
        assertEquals(grey, rgb(60, 64));
        assertEquals(red, rgb(68, 64));

        int[] box = new int[6];
        toolkit.U();
        renderer.T(toolkit, new fa[] {null, new fa()}, instance, box, -1, 0);
        assertEquals(0, toolkit.U() + box[5]);
    }

    @Test
    void survivesThePoolMovingInTheMiddleOfADraw() {
        define(1, texture -> texture.texels = (u, v) -> 0xff000000 | u << 17 | v << 9);
        Mesh mesh = square().texture(1).billboard(4, 4, 3, 1, 0, false);
        mesh.rectangle(0, 0, 30, 30, 9).texture(2).rectangle(-30, 0, 0, 30, -9);
        defineRecordsOnRequest();
        fa model = mesh.build(this);
        int[] ballast = {1 << 20};
        toolkit.onTexture = id -> {
            // More than the pool has room for, so that it grows into another buffer.
            ballast[0] *= 2;
            newSpanClip(new int[ballast[0]], new int[ballast[0]]);
            new Texture().define(toolkit, id);
            assertIllegalState(() -> renderer.VA(model, instance, null, 0));
            return true;
        };
        draw(model);
        assertEquals(1 << 22, ballast[0]);
        int[] interrupted = frame();
        draw(model);
        assertFrame(interrupted, "the undisturbed draw");
    }

    @Test
    void refusesWhatDoesNotFit() {
        fa model = square().build(this);
        newRenderer(2, 4).VA(model, instance, null, 0);
        assertRaises(RuntimeException.class, "numf invalid",
                     () -> newRenderer(1, 4).VA(model, instance, null, 0));
        assertRaises(RuntimeException.class, "nump invalid",
                     () -> newRenderer(2, 3).VA(model, instance, null, 0));
        assertIllegalArgument(() -> renderer.VA(model, instance, new int[5], 0));

        newRenderer(57344, 0);
        assertIllegalArgument(() -> newRenderer(57345, 0));
        assertIllegalArgument(() -> newRenderer(0, -1));
        assertRaises(OutOfMemoryError.class, "native(SIA)", () -> newRenderer(0, 1 << 30));
    }

    @Test
    void refusesToDrawWithoutACameraOrMemory() {
        fa model = square().build(this);
        c bare = newBareToolkit();
        wa blind = new wa();
        blind.j(bare, 10, 10);
        destroyLater(blind::pa);
        assertRaises(IllegalStateException.class, "the toolkit has no camera",
                     () -> blind.VA(model, instance, null, 0));
        assertRaises(IllegalStateException.class, "the toolkit has no pool",
                     () -> renderer.T(bare, new fa[] {model}, instance, null, -1, 0));

        pool.KA();
        assertIllegalState(() -> draw(model));
    }
}

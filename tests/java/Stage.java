import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.fail;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.Random;
import java.util.function.IntBinaryOperator;
import java.util.function.IntPredicate;
import java.util.function.Supplier;
import javax.imageio.ImageIO;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.function.Executable;

/**
 * What most tests start from: a toolkit with textures, a pool, an identity camera, and a black
 * canvas as the target. Afterwards everything is destroyed, and no pool memory may be left.
 */
abstract class Stage {
    static {
        System.loadLibrary("nuvo");
    }

    /** A toolkit whose callbacks a test can replace. */
    static class Toolkit extends c {
        IntPredicate onTexture = id -> false;
        IntPredicate onRecord = id -> false; // a model's face without a record gets no texture
        Runnable onFree = () -> {};
        Supplier<Object> onFootprint = d::new;

        @Override
        protected boolean wa(short id) {
            return onTexture.test(id & 0xffff);
        }

        @Override
        protected boolean k(short id) {
            return onRecord.test(id & 0xffff);
        }

        @Override
        protected void ZA() {
            onFree.run();
        }

        @Override
        protected Object j() {
            return onFootprint.get();
        }
    }

    final int width;
    final int height;
    final Toolkit toolkit = new Toolkit();
    final ca canvas = new ca();
    final ja camera = new ja();
    k pool;

    private final Deque<Runnable> destroyers = new ArrayDeque<>();
    private int bytesAtStart;

    Stage(int width, int height) {
        this.width = width;
        this.height = height;
    }

    @BeforeEach
    void setUpStage() {
        bytesAtStart = toolkit.xa();
        toolkit.OA(new Object(), 0, 0);
        pool = newPool(1 << 22);
        toolkit.ta(pool);
        canvas.ya(toolkit, null, width, height);
        toolkit.ga(canvas);
        camera.Y();
        toolkit.va(camera);
        toolkit.Z();
        toolkit.U();
    }

    @AfterEach
    void tearDownStage() {
        while (!destroyers.isEmpty()) {
            destroyers.pop().run();
        }
        canvas.pa();
        toolkit.pa();
        camera.pa();
    }

    /** Runs an object's {@code pa} after the test, the latest object's first. */
    void destroyLater(Runnable destroyer) {
        destroyers.push(destroyer);
    }

    k newPool(int capacity) {
        k made = new k();
        made.ta(toolkit, capacity);
        boolean first = destroyers.isEmpty();
        destroyLater(() -> {
            int left = toolkit.xa();
            made.pa();
            if (first) {
                assertEquals(bytesAtStart, left, "bytes left in the pool");
            }
        });
        return made;
    }

    ja newMatrix() {
        ja made = new ja();
        made.Y();
        destroyLater(made::pa);
        return made;
    }

    /** A second toolkit, without textures, a pool, a camera or a target. */
    c newBareToolkit() {
        c made = new c();
        made.OA(null, 0, 0);
        destroyLater(made::pa);
        return made;
    }

    wa newRenderer(int faces, int vertices) {
        wa made = new wa();
        made.j(toolkit, faces, vertices);
        destroyLater(made::pa);
        return made;
    }

    g newSpanClip(int[] starts, int[] lengths) {
        g made = new g();
        made.na(toolkit, pool, 0, 0, starts, lengths);
        destroyLater(made::pa);
        return made;
    }

    /** Random bytes, of which half are 0. */
    static byte[] anyMask(Random random, int length) {
        byte[] mask = new byte[length];
        for (int i = 0; i < length; i++) {
            mask[i] = (byte) (random.nextBoolean() ? 0 : random.nextInt());
        }
        return mask;
    }

    /** From now on every id has the record of a plain texture. */
    void defineRecordsOnRequest() {
        toolkit.onRecord = id -> new Texture().defineRecord(toolkit, id);
    }

    /** Left, top, right and bottom. */
    int[] clip() {
        int[] edges = new int[4];
        toolkit.p(edges);
        return edges;
    }

    /** The pixels of the target, which has the stage's size. */
    int[] frame() {
        return toolkit.N(0, 0, width, height);
    }

    int pixel(int x, int y) {
        return toolkit.N(x, y, 1, 1)[0];
    }

    void assertFrame(int[] expected, String what) {
        int[] actual = frame();
        for (int i = 0; i < expected.length; i++) {
            if (expected[i] != actual[i]) {
                fail(String.format("%s: pixel (%d, %d) is %08x, not %08x", what, i % width,
                                   i / width, actual[i], expected[i]));
            }
        }
    }

    /** Compares red, green and blue. */
    static void assertColour(int expected, int actual, int tolerance, String what) {
        for (int shift = 0; shift < 24; shift += 8) {
            assertEquals(expected >> shift & 0xff, actual >> shift & 0xff, tolerance,
                         String.format("%s: %06x, not %06x", what, actual, expected));
        }
    }

    /** Combines the red, green and blue of two colours, each limited to 0..255. */
    static int eachChannel(int first, int second, IntBinaryOperator combine) {
        int colour = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int value = combine.applyAsInt(first >> shift & 0xff, second >> shift & 0xff);
            colour |= Math.max(0, Math.min(255, value)) << shift;
        }
        return colour;
    }

    static void assertIllegalArgument(Executable call) {
        assertThrows(IllegalArgumentException.class, call);
    }

    static void assertIllegalState(Executable call) {
        assertThrows(IllegalStateException.class, call);
    }

    static void assertNullPointer(Executable call) {
        assertThrows(NullPointerException.class, call);
    }

    /** Exactly this class, with exactly this message. */
    static void assertRaises(Class<? extends Throwable> type, String message, Executable call) {
        Throwable raised = assertThrows(type, call);
        assertEquals(type, raised.getClass());
        assertEquals(message, raised.getMessage());
    }

    /** Writes the frame to {@code build/frames/<name>.png}, for a person to look at. */
    void saveFrame(String name) {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        image.setRGB(0, 0, width, height, frame(), 0, width);
        File file = new File(System.getProperty("nuvo.build"), "frames/" + name + ".png");
        file.getParentFile().mkdirs();
        try {
            ImageIO.write(image, "png", file);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}

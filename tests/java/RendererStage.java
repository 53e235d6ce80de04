import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.function.IntBinaryOperator;
import org.junit.jupiter.api.BeforeEach;

/**
 * A stage with a renderer, for scenes that can be worked out by hand. The view's centre is pixel
 * (64, 64), a unit is a pixel at the depth where the instance starts, and the light is even.
 */
abstract class RendererStage extends Stage {
    static final int CENTRE = 64, UNIT_DEPTH = 512;

    wa renderer;
    ja instance;

    RendererStage() {
        super(2 * CENTRE, 2 * CENTRE);
    }

    @BeforeEach
    void setUpRenderer() {
        renderer = rendererFor(4000, 4000);
        instance = newMatrix();
        instance.C(0, 0, UNIT_DEPTH);
        toolkit.la(0xffffff, 0, 0, 0, 0, 1);
        toolkit.MA(1);
    }

    wa rendererFor(int faces, int vertices) {
        wa made = new wa();
        made.j(toolkit, faces, vertices);
        destroyLater(made::pa);
        return made;
    }

    /** Draws on black, and gives the number of triangles. */
    int draw(fa model) {
        toolkit.l(0);
        toolkit.Z();
        renderer.VA(model, instance, null, 0);
        return toolkit.Z();
    }

    int rgb(int x, int y) {
        return pixel(x, y) & 0xffffff;
    }

    /** What a test may vary of a texture's record. */
    static final class Texture {
        boolean opaque = true, wrapV = true, texelAlpha, hidden;
        int kind, rasterMode, scrollU;
        IntBinaryOperator texels = (u, v) -> 0xffffffff;
    }

    /** Defines a texture and uses it once, or the next definition would take its slot. */
    void define(int id, Consumer<Texture> describe) {
        defineUnused(id, describe);
        renderer.ha(toolkit, new int[] {0, 0, 100 << 12}, new int[1], new int[] {400},
                    new short[] {(short) id}, 1);
    }

    void defineUnused(int id, Consumer<Texture> describe) {
        Texture texture = new Texture();
        describe.accept(texture);
        int[] texels = new int[128 * 128];
        Arrays.setAll(texels, i -> texture.texels.applyAsInt(i % 128, i / 128));
        toolkit.A((short) id, 0, 0, texture.opaque, texture.texelAlpha, texture.hidden,
                  texture.scrollU, 0, texture.kind, 0, texture.rasterMode, true, texture.wrapV,
                  texels);
    }

    /** Asserts that exactly this rectangle, without its right and bottom edges, is not black. */
    void assertCovers(int left, int top, int right, int bottom) {
        int[] frame = frame();
        for (int i = 0; i < frame.length; i++) {
            int x = i % width, y = i / width;
            assertEquals(x >= left && x < right && y >= top && y < bottom,
                         (frame[i] & 0xffffff) != 0, () -> "pixel (" + x + ", " + y + ")");
        }
    }

    static void assertColour(int expected, int actual, int tolerance, String what) {
        for (int shift = 0; shift < 24; shift += 8) {
            assertTrue(Math.abs((expected >> shift & 0xff) - (actual >> shift & 0xff)) <= tolerance,
                       String.format("%s: %06x, not %06x", what, actual, expected));
        }
    }

    /** The colour whose every channel is a function of those of two others. */
    static int channelwise(int first, int second, IntBinaryOperator function) {
        int colour = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int value = function.applyAsInt(first >> shift & 0xff, second >> shift & 0xff);
            colour |= Math.max(0, Math.min(255, value)) << shift;
        }
        return colour;
    }

    /** From the first colour at a share of 0 to the second at 256. */
    static int mix(int first, int second, int share) {
        return channelwise(first, second, (a, b) -> (a * (256 - share) + b * share) >> 8);
    }
}

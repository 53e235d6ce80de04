import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.function.Consumer;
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
        renderer = newRenderer(4000, 4000);
        instance = newMatrix();
        instance.C(0, 0, UNIT_DEPTH);
        toolkit.la(0xffffff, 0, 0, 0, 0, 1);
        toolkit.MA(1);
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

    /** Defines a texture and uses it once, or the next definition would take its slot. */
    void define(int id, Consumer<Texture> describe) {
        Texture.of(describe).define(toolkit, id);
        renderer.ha(toolkit, new int[] {0, 0, 100 << 12}, new int[1], new int[] {400},
                    new short[] {(short) id}, 1);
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

    /** From the first colour at a share of 0 to the second at 256. */
    static int mix(int first, int second, int share) {
        return eachChannel(first, second, (a, b) -> (a * (256 - share) + b * share) >> 8);
    }
}

import java.util.Arrays;
import java.util.function.Consumer;
import java.util.function.IntBinaryOperator;

/** Describes a texture. The fields are arguments of {@link c#A}: at first, plain opaque white. */
final class Texture {
    static final int SIZE = 128;

    boolean opaque = true, wrapU = true, wrapV = true, texelAlpha, hidden;
    int colourBlend, brighten, scrollU, kind, flatColour, rasterMode;
    IntBinaryOperator texels = (u, v) -> 0xffffffff;

    static Texture of(Consumer<Texture> describe) {
        Texture texture = new Texture();
        describe.accept(texture);
        return texture;
    }

    // These two answer true, as a callback does that has done what was asked.

    boolean defineRecord(c toolkit, int id) {
        toolkit.R((short) id, colourBlend, brighten, opaque, texelAlpha, hidden, scrollU, 0, kind,
                  flatColour, rasterMode, wrapU, wrapV);
        return true;
    }

    boolean define(c toolkit, int id) {
        int[] rows = new int[SIZE * SIZE];
        Arrays.setAll(rows, i -> texels.applyAsInt(i % SIZE, i / SIZE));
        toolkit.A((short) id, colourBlend, brighten, opaque, texelAlpha, hidden, scrollU, 0, kind,
                  flatColour, rasterMode, wrapU, wrapV, rows);
        return true;
    }
}

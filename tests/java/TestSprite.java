import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.Arrays;

/** A sprite of any kind in the library, under readable names, with its plain twin. */
final class TestSprite {
    final PlainSprite plain;
    private final Object peer;

    /**
     * A sprite that stores exactly the given values. For {@code ASM_8} they are indices into the
     * palette, which the other kinds ignore.
     */
    TestSprite(Stage stage, PlainSprite.Kind kind, int width, int[] stored, int[] palette) {
        int height = stored.length / width;
        boolean indexed = kind == PlainSprite.Kind.ASM_8;
        plain = new PlainSprite(kind, width, height, stored, indexed ? palette : null);
        boolean keyed = kind == PlainSprite.Kind.ASM_24 || kind == PlainSprite.Kind.PORTABLE_24;
        peer = indexed ? new va() : keyed ? new q() : new na();
        if (indexed) {
            byte[] indices = new byte[stored.length];
            for (int i = 0; i < stored.length; i++) {
                indices[i] = (byte) stored[i];
            }
            call("sa", stage.toolkit, stage.pool, palette, indices, 0, width, width, height);
        } else if (kind == PlainSprite.Kind.ASM_24 || kind == PlainSprite.Kind.ASM_32) {
            call(named("N", "M", null), stage.toolkit, stage.pool, width, height);
        } else {
            call(named("b", "BA", null), stage.toolkit, stage.pool, 0, 0, width, height);
        }
        if (!indexed) {
            call("P", 0, 0, width, height, stored, 0, width);
        }
        stage.destroyLater(this::destroy);
    }

    private String named(String inQ, String inNa, String inVa) {
        if (peer instanceof va) {
            return inVa;
        }
        return (peer instanceof q) ? inQ : inNa;
    }

    /** The three classes have no common type, but most of their methods have common names. */
    Object call(String name, Object... arguments) {
        Method method = Arrays.stream(peer.getClass().getDeclaredMethods())
                                .filter(each -> each.getName().equals(name))
                                .findFirst()
                                .orElseThrow();
        try {
            return method.invoke(peer, arguments);
        } catch (InvocationTargetException e) {
            throw RuntimeException.class.cast(e.getCause());
        } catch (IllegalAccessException e) {
            throw new AssertionError(e);
        }
    }

    void destroy() {
        call("pa");
    }

    TestSprite pad(int left, int top, int right, int bottom) {
        call("l", left, top, right, bottom);
        plain.padLeft = left;
        plain.padTop = top;
        plain.padRight = right;
        plain.padBottom = bottom;
        return this;
    }

    void draw(int x, int y, PlainSprite.Paint p) {
        call("E", x, y, p.preblend(), p.colour(), p.blend());
    }

    void drawClipped(int x, int y, g shape, int clipX, int clipY) {
        call(named("W", "ya", "LA"), x, y, shape, clipX, clipY);
    }

    void drawTiled(int x, int y, int w, int h, PlainSprite.Paint p) {
        call("PA", x, y, w, h, p.preblend(), p.colour(), p.blend());
    }

    void drawScaled(int x, int y, int w, int h, PlainSprite.Paint p) {
        call("XA", x, y, w, h, p.preblend(), p.colour(), p.blend());
    }

    void drawTransformed(float[] c, PlainSprite.Paint p) {
        call("ta", c[0], c[1], c[2], c[3], c[4], c[5], p.preblend(), p.colour(), p.blend());
    }

    void drawTransformedClipped(float[] c, g shape, int clipX, int clipY) {
        call(named("MA", "ja", "G"), c[0], c[1], c[2], c[3], c[4], c[5], shape, clipX, clipY);
    }
}

import java.awt.Canvas;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.function.Consumer;

/** Makes an object of each of the 14 classes in a pool that starts with no room, and draws them. */
final class Everything implements AutoCloseable {
    private static final int SIZE = 64;
    private static final int TILE = 128;
    private static final int[] TEXELS = filled(128 * 128, 0xff80c040);
    private static final int[] PIXELS = filled(8 * 8, 0x80ff8020);
    private static final Canvas COMPONENT = new Canvas();

    private final Stage.Toolkit toolkit = new Stage.Toolkit();
    private final k pool = new k();
    private final Deque<Runnable> destroyers = new ArrayDeque<>();

    /** Each callback first tells the listener its name. */
    Everything(Consumer<String> listener) {
        toolkit.onRecord = id -> {
            listener.accept("k");
            toolkit.R((short) id, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true);
            return true;
        };
        toolkit.onTexture = id -> {
            listener.accept("wa");
            toolkit.A((short) id, 0, 0, true, false, false, 0, 0, 0, 0, 0, true, true, TEXELS);
            return true;
        };
        toolkit.onFree = () -> listener.accept("ZA");
        toolkit.onFootprint = () -> {
            listener.accept("j");
            return keep(new d(), d::pa);
        };
    }

    private static int[] filled(int length, int value) {
        int[] array = new int[length];
        Arrays.fill(array, value);
        return array;
    }

    private <T> T keep(T object, Consumer<T> destroyer) {
        destroyers.push(() -> destroyer.accept(object));
        return object;
    }

    int[] draw() {
        keep(toolkit, c::pa).OA(this, 0, 0);
        keep(pool, k::pa).ta(toolkit, 0);
        toolkit.ta(pool);
        ca canvas = keep(new ca(), ca::pa);
        canvas.ya(toolkit, COMPONENT, SIZE, SIZE);
        toolkit.ga(canvas);
        drawWorld();
        drawSpritesAndGlyphs();
        return toolkit.N(0, 0, SIZE, SIZE);
    }

    private void drawWorld() {
        ja camera = keep(new ja(), ja::pa);
        camera.Y();
        camera.w(192, -300, -100, 192, 0, 192, 0, 1, 0);
        toolkit.va(camera);
        toolkit.b(SIZE / 2, SIZE / 2, 120, 120);
        toolkit.la(0xffffff, 0.7f, 0.3f, -40, -60, -50);
        wa renderer = keep(new wa(), wa::pa);
        renderer.j(toolkit, 16, 16);

        fa model = new Mesh()
                           .rectangle(-40, -80, 40, 0, 0)
                           .texture(1)
                           .billboard(10, 10, 2, 1, 1, false)
                           .build(keep(new fa(), fa::pa), toolkit, pool);
        fa copy = keep(new fa(), fa::pa);
        copy.va(toolkit);
        model.k(copy, copy, Mesh.EVERYTHING, false, true);
        copy.R(30, 0, 30);

        int[][] level = new int[4][4];
        int[] hsl = filled(3, Mesh.GREY);
        da ground = keep(new da(), da::pa);
        ground.GA(toolkit, pool, 3, 3, level, level, TILE, 0, /* with a shadow map */ 0x10);
        ground.ta(1, 1, new int[] {0, TILE, TILE}, null, new int[] {0, 0, TILE}, null, hsl, hsl,
                  filled(3, 3), null, 0, 0, 0, true);
        ground.la(1, 192, -100, 192, 200, 0xff0000, filled(9, 3));
        ground.DA(new float[] {1});
        ground.H(model.LA(null), 192, 0, 192, 0, 0);
        ground.q(1, 1, null);
        renderer.ka(ground, 1, 1);

        ja instance = keep(new ja(), ja::pa);
        instance.Y();
        instance.C(192, 0, 192);
        renderer.T(toolkit, new fa[] {model, copy}, instance, new int[6], -1, 0);
        renderer.ha(toolkit, new int[] {150 << 12, 0, 150 << 12}, PIXELS, filled(1, 9000),
                    new short[] {4}, 1);
    }

    private void drawSpritesAndGlyphs() {
        g clip = keep(new g(), g::pa);
        clip.na(toolkit, pool, 0, 0, new int[8], filled(8, 5));
        byte[] indices = new byte[8 * 8];
        Arrays.fill(indices, (byte) 1);

        q sprite24 = keep(new q(), q::pa);
        sprite24.da(toolkit, pool, PIXELS, 0, 8, 8, 8);
        sprite24.W(0, 0, clip, 0, 0);
        na sprite32 = keep(new na(), na::pa);
        sprite32.JA(toolkit, pool, PIXELS, 0, 8, 8, 8);
        sprite32.ta(12, 0, 20, 4, 8, 8, 1, 0, 1);
        va sprite8 = keep(new va(), va::pa);
        sprite8.sa(toolkit, pool, PIXELS, indices, 0, 8, 8, 8);
        sprite8.XA(24, 0, 12, 6, 1, 0, 1);

        byte[][] masks = {indices};
        int[] eight = {8}, zero = {0};
        b plainFont = keep(new b(), b::pa);
        plainFont.MA(toolkit, pool, masks, eight, eight, zero, zero);
        plainFont.g(0, 40, 0, 0xffffff, 0);
        h paletteFont = keep(new h(), h::pa);
        paletteFont.U(toolkit, pool, masks, PIXELS, eight, eight, zero, zero);
        paletteFont.g(0, 52, 0, 0, false);
    }

    @Override
    public void close() {
        destroyers.forEach(Runnable::run);
    }
}

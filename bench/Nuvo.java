import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.font.FontRenderContext;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferByte;
import java.util.Arrays;

/** Our library, called as any application calls it. Its objects live until the process ends. */
final class Nuvo implements Contender {
    static {
        System.loadLibrary("nuvo");
    }

    static final int STORE = 0, BLEND = 1, UNTINTED = 1;
    private static final int MAX_FACES = 50000;

    /** A sprite's plain draw, which the three classes of sprite all have. */
    interface Blitter {
        void draw(int x, int y, int preblend, int colour, int blend);
    }

    final c toolkit = new c() {
        @Override
        protected boolean wa(short id) {
            A(id, 0, 0, /* opaque= */ true, false, false, 0, 0, 0, 0, 0, /* wrapU= */ true,
              /* wrapV= */ true, Geometry.TEXTURE);
            return true;
        }

        @Override
        protected boolean k(short id) {
            R(id, 0, 0, /* opaque= */ true, false, false, 0, 0, 0, 0, 0, true, true);
            return true;
        }
    };
    final wa renderer = new wa();
    private final k pool = new k();
    private final ca canvas = new ca();

    Nuvo() {
        this(32 << 20, WIDTH, HEIGHT);
    }

    Nuvo(int poolBytes, int width, int height) {
        toolkit.OA(/* textureLock= */ this, 0, 0);
        pool.ta(toolkit, poolBytes);
        canvas.ya(toolkit, null, width, height);
        toolkit.ga(canvas);
        renderer.j(toolkit, MAX_FACES, MAX_FACES / 2);
        toolkit.va(matrix(new Geometry.Pose(0, 0, 0, 0)));
        float[] light = Geometry.TOWARD_LIGHT;
        toolkit.la(Geometry.LIGHT_COLOUR, Geometry.DIRECT, Geometry.DIRECT, light[0], light[1],
                   light[2]);
        toolkit.MA(Geometry.AMBIENT);
    }

    @Override
    public String name() {
        return "nuvo";
    }

    @Override
    public void clear() {
        toolkit.ga(canvas);
        toolkit.SA(0, 0, WIDTH, HEIGHT, BACKGROUND, 0, WIDTH);
    }

    @Override
    public int[] pixels() {
        return toolkit.N(0, 0, WIDTH, HEIGHT);
    }

    @Override
    public Draw fill(int argb) {
        return number -> toolkit.M(0, 0, WIDTH, HEIGHT, argb, argb >>> 24 == 255 ? STORE : BLEND);
    }

    @Override
    public Draw sprite(Sprite sprite) {
        Blitter blitter = blitter(sprite);
        int blend = sprite.kind() == Sprite.Kind.OPAQUE ? STORE : BLEND;
        return Draw.placed((x, y) -> blitter.draw(x, y, UNTINTED, 0, blend));
    }

    Blitter blitter(Sprite sprite) {
        int size = sprite.size();
        switch (sprite.kind()) {
            case ALPHA:
                return withAlpha(sprite)::E;
            case INDEXED:
                va indexed = new va();
                indexed.sa(toolkit, pool, Sprite.PALETTE, sprite.indices(), 0, size, size, size);
                return indexed::E;
            default:
                q direct = new q();
                direct.da(toolkit, pool, sprite.pixels(), 0, size, size, size);
                return direct::E;
        }
    }

    private na withAlpha(Sprite sprite) {
        na made = new na();
        made.JA(toolkit, pool, sprite.pixels(), 0, sprite.size(), sprite.size(), sprite.size());
        return made;
    }

    @Override
    public Draw scaled(Sprite sprite, int size) {
        na made = withAlpha(sprite);
        return Draw.placed((x, y) -> made.XA(x, y, size, size, UNTINTED, 0, BLEND));
    }

    @Override
    public Draw turned(Sprite sprite, double radians) {
        na made = withAlpha(sprite);
        float sin = (float) (sprite.size() * Math.sin(radians));
        float cos = (float) (sprite.size() * Math.cos(radians));
        return Draw.placed((x, y) -> {
            made.ta(x + sin, y, x + sin + cos, y + sin, x, y + cos, UNTINTED, 0, BLEND);
        });
    }

    @Override
    public Draw text(int length) {
        b font = font();
        return number -> {
            Draw.Place at = Draw.PLACES[number];
            for (int i = 0; i < length; i++) {
                font.g(Text.LETTERS[number + i], at.x() + i * Text.ADVANCE, at.y() + Text.ASCENT,
                       Text.COLOUR, 0);
            }
        };
    }

    /** The very glyphs that Java2D draws. */
    private b font() {
        byte[][] masks = new byte['z' + 1][];
        int[] widths = new int[masks.length], heights = new int[masks.length];
        int[] lefts = new int[masks.length], tops = new int[masks.length];
        FontRenderContext plain = new FontRenderContext(null, false, false);
        for (char code = 'A'; code < masks.length; code++) {
            var glyph = Text.FONT.createGlyphVector(plain, new char[] {code});
            Rectangle box = glyph.getPixelBounds(plain, 0, 0);
            BufferedImage image =
                    new BufferedImage(box.width, box.height, BufferedImage.TYPE_BYTE_GRAY);
            Graphics2D pen = image.createGraphics();
            pen.drawGlyphVector(glyph, -box.x, -box.y);
            masks[code] = ((DataBufferByte) image.getRaster().getDataBuffer()).getData();
            widths[code] = box.width;
            heights[code] = box.height;
            lefts[code] = box.x;
            tops[code] = box.y;
        }
        b font = new b();
        font.MA(toolkit, pool, masks, widths, heights, lefts, tops);
        return font;
    }

    @Override
    public Draw model(Geometry geometry) {
        fa model = build(geometry);
        ja[] instances = new ja[Draw.COUNT];
        Arrays.setAll(instances, number -> matrix(geometry.poses().apply(number)));
        toolkit.h(Geometry.NEAR, geometry.far());
        toolkit.ha(Geometry.FOG_COLOUR, geometry.look() == Geometry.Look.FOGGED ? 0 : -1, 0);
        return number -> renderer.VA(model, instances[number], null, 0);
    }

    private fa build(Geometry geometry) {
        int vertexCount = geometry.vertices().length, faceCount = geometry.faceCount();
        int[][] xyz = new int[3][vertexCount];
        short[][] abc = new short[3][faceCount];
        for (int i = 0; i < 3; i++) {
            for (int vertex = 0; vertex < vertexCount; vertex++) {
                xyz[i][vertex] = geometry.vertices()[vertex][i];
            }
            for (int face = 0; face < faceCount; face++) {
                abc[i][face] = (short) geometry.faces()[face][i];
            }
        }
        short[] colours = new short[faceCount];
        Arrays.fill(colours, Geometry.HSL);
        short[] textureIds = geometry.look() == Geometry.Look.GOURAUD ? null : new short[faceCount];

        fa model = new fa();
        model.m(toolkit, pool, vertexCount, vertexCount, xyz[0], xyz[1], xyz[2], null, null,
                faceCount, abc[0], abc[1], abc[2], null, null, null, null, colours, textureIds,
                null, (byte) -1, null, 0, null, null, null, null, null, null, null, null, null,
                null, null, null, null, 0, 0, 0, 0, /* lightnessScale= */ 128,
                /* lightDivisor= */ 768, null);
        return model;
    }

    private static ja matrix(Geometry.Pose pose) {
        ja matrix = new ja();
        matrix.Y();
        matrix.s(pose.angle());
        matrix.J(pose.x(), pose.y(), pose.z());
        return matrix;
    }
}

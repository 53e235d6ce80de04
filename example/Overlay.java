import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferByte;
import java.util.Arrays;
import java.util.Locale;

/** The flat parts of the picture: clouds, a round map, and text. */
final class Overlay implements AutoCloseable {
    // Blend modes, and the pre-blend mode that leaves a sprite's colours as they are.
    static final int STORE = 0, BLEND = 1;
    private static final int UNTINTED = 1;

    private static final int PANEL = 0x202838;
    private static final int LINE_HEIGHT = 18;
    private static final int MAP_RADIUS = 72;
    private static final int MAP_SCALE = 3; // pixels a tile
    private static final int MAP_MARGIN = (Landscape.TILES - 2 * MAP_RADIUS / MAP_SCALE) / 2;

    private final c toolkit;
    private final na cloud = new na();
    private final na arrow = new na();
    private final q map = new q();
    private final g disc = new g();
    private final h font = new h();
    private final int[] advances = new int[128];

    Overlay(c toolkit, k pool) {
        this.toolkit = toolkit;
        makeCloud(pool);
        makeArrow(pool);
        makeDisc(pool);
        makeFont(pool);
        map.N(toolkit, pool, 2 * MAP_RADIUS, 2 * MAP_RADIUS);
    }

    private void makeCloud(k pool) {
        int[] pixels = new int[256 * 64];
        Arrays.setAll(pixels, i -> {
            double u = i % 256 / 256.0, v = i / 256 / 64.0;
            double density = 1.6 * Noise.at(u, v / 2, 6, 4) - 2.4 * Math.hypot(u - 0.5, v - 0.5);
            return Noise.mixColours(0x00fff0e0, 0xe0ffffff, 2 * density - 0.2);
        });
        cloud.JA(toolkit, pool, pixels, 0, 256, 256, 64);
    }

    private void makeArrow(k pool) {
        int[] pixels = new int[32 * 32];
        Arrays.setAll(pixels, i -> {
            double aside = Math.abs(i % 32 - 15.5), down = i / 32;
            return aside < down * 0.4 && down < 24 + aside * 0.6 ? 0xffff4030 : 0;
        });
        arrow.JA(toolkit, pool, pixels, 0, 32, 32, 32);
    }

    /** A span clip has one run of columns in each row. */
    private void makeDisc(k pool) {
        int[] starts = new int[2 * MAP_RADIUS], lengths = new int[2 * MAP_RADIUS];
        for (int row = 0; row < starts.length; row++) {
            int half = (int)Math.round(Math.sqrt((row + 0.5) * (2 * MAP_RADIUS - row - 0.5)));
            starts[row] = MAP_RADIUS - half;
            lengths[row] = 2 * half;
        }
        disc.na(toolkit, pool, 0, 0, starts, lengths);
    }

    /** Glyphs are not blended, so their soft edges come from a palette of the panel's shades. */
    private void makeFont(k pool) {
        byte[][] masks = new byte[advances.length][];
        int[] widths = new int[masks.length], heights = new int[masks.length];
        for (char code = ' '; code < masks.length; code++) {
            BufferedImage image = new BufferedImage(16, LINE_HEIGHT, BufferedImage.TYPE_BYTE_GRAY);
            Graphics2D pen = image.createGraphics();
            pen.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING,
                                 RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
            pen.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 13));
            FontMetrics metrics = pen.getFontMetrics();
            pen.drawString(String.valueOf(code), 0, metrics.getAscent());
            masks[code] = ((DataBufferByte)image.getRaster().getDataBuffer()).getData();
            widths[code] = image.getWidth();
            heights[code] = image.getHeight();
            advances[code] = metrics.charWidth(code);
        }
        int[] palette = new int[256], noOffsets = new int[masks.length];
        Arrays.setAll(palette, shade -> Noise.mixColours(PANEL, 0xffffff, shade / 255.0));
        font.U(toolkit, pool, masks, palette, widths, heights, noOffsets, noOffsets);
    }

    /** Draws the map once, with a sprite as the target. Another must be selected afterwards. */
    void paintMap(wa renderer, Landscape landscape) {
        toolkit.o(map);
        landscape.drawTopView(renderer, MAP_MARGIN, Landscape.TILES - MAP_MARGIN, MAP_SCALE);
    }

    /** One sprite at several sizes, all round the horizon, the first at a bearing in radians. */
    void drawClouds(double bearing, int focalLength, int width, int horizon) {
        for (int i = 0; i < 14; i++) {
            double angle = Math.IEEEremainder(bearing + i * 2 * Math.PI / 14, 2 * Math.PI);
            int size = focalLength * (3 + i * 7 % 4) / 12, x = (int)(angle * focalLength);
            cloud.XA(width / 2 + x - size / 2, horizon - size / 5 - i * 5 % 3 * size / 9, size,
                     size / 5, UNTINTED, 0, BLEND);
        }
    }

    void drawMap(Camera camera, int width) {
        int left = width - 2 * MAP_RADIUS - 16, top = 16;
        toolkit.S(left + MAP_RADIUS, top + MAP_RADIUS, MAP_RADIUS + 4, 0xc0000000 | PANEL, BLEND);
        map.W(left, top, disc, left, top);

        // A turned sprite is placed by its top-left, top-right and bottom-left corners.
        float x = (float)(left + (camera.x / Landscape.TILE - MAP_MARGIN) * MAP_SCALE);
        float y = (float)(top + 2 * MAP_RADIUS -
                          (camera.z / Landscape.TILE - MAP_MARGIN) * MAP_SCALE);
        float sin = 8 * (float)Math.sin(camera.heading), cos = 8 * (float)Math.cos(camera.heading);
        arrow.ta(x - cos + sin, y - sin - cos, x + cos + sin, y + sin - cos, x - cos - sin,
                 y - sin + cos, UNTINTED, 0, BLEND);
    }

    void drawStatistics(double millis, int triangles, int models, int height) {
        drawLabel(String.format(Locale.ROOT, "%.1f ms    %d triangles    %d models", millis,
                                triangles, models),
                  16, 16);
        drawLabel("W A S D move    Q E sink and climb    arrows look    Esc quit", 16,
                  height - 16 - LINE_HEIGHT);
    }

    private void drawLabel(String text, int x, int y) {
        int length = text.chars().map(code -> advances[code]).sum();
        toolkit.M(x - 8, y - 4, length + 16, LINE_HEIGHT + 6, 0xe0000000 | PANEL, BLEND);
        for (char code : text.toCharArray()) {
            font.g(code, x, y, 0, /* mono= */ false);
            x += advances[code];
        }
    }

    @Override
    public void close() {
        cloud.pa();
        arrow.pa();
        map.pa();
        disc.pa();
        font.pa();
    }
}

import java.util.Arrays;
import java.util.Locale;

/** The flat parts of the picture: clouds, a round map, and text. */
final class Overlay implements AutoCloseable {
    // Blend modes, and the pre-blend mode that leaves a sprite's colours as they are.
    static final int STORE = 0, BLEND = 1;
    private static final int UNTINTED = 1;

    private static final int PANEL = 0xb0202838;
    private static final int MARGIN = 16; // pixels from the edges of the target
    private static final int MAP_RADIUS = 72;
    private static final int MAP_SCALE = 3; // pixels a tile
    private static final int FIRST_TILE = (Landscape.TILES - 2 * MAP_RADIUS / MAP_SCALE) / 2;

    private final c toolkit;
    private final na cloud = new na();
    private final na arrow = new na();
    private final q map = new q();
    private final g disc = new g();
    private final PixelFont font;

    Overlay(c toolkit, k pool) {
        this.toolkit = toolkit;
        makeCloud(pool);
        makeArrow(pool);
        makeDisc(pool);
        font = new PixelFont(toolkit, pool);
        map.N(toolkit, pool, 2 * MAP_RADIUS, 2 * MAP_RADIUS); // blank
    }

    private void makeCloud(k pool) {
        int[] pixels = new int[256 * 64];
        Arrays.setAll(pixels, i -> {
            double u = i % 256 / 256.0, v = i / 256 / 64.0;
            double density = 1.6 * Noise.at(u, v / 2, 6, 4) - 2.4 * Math.hypot(u - 0.5, v - 0.5);
            return Noise.mixColours(0x00fff0e0, 0xe0ffffff, 2 * density - 0.2);
        });
        cloud.JA(toolkit, pool, pixels, /* offset= */ 0, /* scan= */ 256, 256, 64);
    }

    private void makeArrow(k pool) {
        int[] pixels = new int[32 * 32];
        Arrays.setAll(pixels, i -> {
            double aside = Math.abs(i % 32 - 15.5), down = i / 32;
            return aside < down * 0.4 && down < 24 + aside * 0.6 ? 0xffff4030 : 0;
        });
        arrow.JA(toolkit, pool, pixels, /* offset= */ 0, /* scan= */ 32, 32, 32);
    }

    /** A span clip has one run of columns in each row. */
    private void makeDisc(k pool) {
        int[] starts = new int[2 * MAP_RADIUS], lengths = new int[2 * MAP_RADIUS];
        for (int row = 0; row < starts.length; row++) {
            int half = (int) Math.round(Math.sqrt((row + 0.5) * (2 * MAP_RADIUS - row - 0.5)));
            starts[row] = MAP_RADIUS - half;
            lengths[row] = 2 * half;
        }
        disc.na(toolkit, pool, 0, 0, starts, lengths);
    }

    /** Draws the map once, with a sprite as the target. Another must be selected afterwards. */
    void paintMap(wa renderer, Landscape landscape) {
        toolkit.o(map);
        landscape.drawTopView(renderer, FIRST_TILE, Landscape.TILES - FIRST_TILE, MAP_SCALE);
    }

    /** One sprite at several sizes, all round the horizon, the first at a bearing in radians. */
    void drawClouds(double bearing, int focalLength, int width, int horizon) {
        for (int i = 0; i < 14; i++) {
            double angle = Math.IEEEremainder(bearing + i * 2 * Math.PI / 14, 2 * Math.PI);
            int size = focalLength * (3 + i * 7 % 4) / 12, x = (int) (angle * focalLength);
            cloud.XA(width / 2 + x - size / 2, horizon - size / 5 - i * 5 % 3 * size / 9, size,
                     size / 5, UNTINTED, 0, BLEND);
        }
    }

    void drawMap(Camera camera, int width) {
        int left = width - 2 * MAP_RADIUS - MARGIN, top = MARGIN;
        toolkit.S(left + MAP_RADIUS, top + MAP_RADIUS, MAP_RADIUS + 4, PANEL, BLEND); // a circle
        map.W(left, top, disc, left, top); // the part of the sprite that is inside the span clip

        float x = (float) (left + (camera.x / Landscape.TILE - FIRST_TILE) * MAP_SCALE);
        float y = (float) (top + 2 * MAP_RADIUS
                           - (camera.z / Landscape.TILE - FIRST_TILE) * MAP_SCALE);
        drawArrow(x, y, camera.heading);
    }

    /** A turned sprite is placed by its top-left, top-right and bottom-left corners. */
    private void drawArrow(float x, float y, double heading) {
        float sin = 8 * (float) Math.sin(heading), cos = 8 * (float) Math.cos(heading);
        arrow.ta(x - cos + sin, y - sin - cos, x + cos + sin, y + sin - cos, x - cos - sin,
                 y - sin + cos, UNTINTED, 0, BLEND);
    }

    void drawStatistics(double millis, int triangles, int models, int height) {
        String pattern = "%.1f MS  %d TRIANGLES  %d MODELS";
        drawLabel(String.format(Locale.ROOT, pattern, millis, triangles, models), MARGIN);
        drawLabel("WASD:MOVE  QE:HEIGHT  ARROWS:LOOK", height - MARGIN - PixelFont.SIZE);
    }

    private void drawLabel(String text, int y) {
        int length = text.length() * PixelFont.ADVANCE;
        toolkit.M(MARGIN - 6, y - 6, length + 10, PixelFont.SIZE + 12, PANEL, BLEND); // a rectangle
        font.draw(text, MARGIN, y, 0xffffff);
    }

    @Override
    public void close() {
        cloud.pa();
        arrow.pa();
        map.pa();
        disc.pa();
        font.close();
    }
}

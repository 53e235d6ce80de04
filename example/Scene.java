import java.awt.Canvas;
import java.util.EnumSet;
import java.util.Set;

/** Everything that the example draws, and the order in which it is drawn. */
final class Scene implements AutoCloseable {
    static {
        System.loadLibrary("nuvo");
    }

    enum Layer { GROUND, MODELS, SPRITES }

    private static final int NEAR = 50;
    private static final int FAR = 4200;
    private static final int ZENITH = 0x5a90d8;
    private static final int HAZE = 0xe8d2b8;

    private final c toolkit = new Textures();
    private final k pool = new k();
    private final ca canvas = new ca();
    private final wa renderer = new wa();
    private final Landscape landscape;
    private final Props props;
    private final Overlay overlay;
    final Camera camera;

    private int width;
    private int height;
    private double millisPerFrame;

    Scene() {
        // The toolkit comes first, and every other object is made with it.
        toolkit.OA(/* textureLock= */ this, 0, 0);
        pool.ta(toolkit, /* capacity= */ 8 << 20);
        toolkit.ta(pool);
        canvas.ya(toolkit, null, 1, 1);
        renderer.j(toolkit, /* faces= */ 2048, /* vertices= */ 2048);
        toolkit.h(NEAR, FAR);
        toolkit.ha(HAZE, 0, 0);

        // The sun is baked into the ground and the models, so it is set before they are made. Its
        // direction points at it, and y grows downward.
        toolkit.la(0xfff0dc, 0.8f, 0.9f, -70, -55, 5);
        toolkit.MA(1.1f);

        landscape = new Landscape(toolkit, pool);
        props = new Props(toolkit, pool, landscape);
        landscape.finishBuilding();
        overlay = new Overlay(toolkit, pool);
        overlay.paintMap(renderer, landscape);
        camera = new Camera(landscape);
        toolkit.va(camera.view);
    }

    /** Makes a new back buffer, to be shown in the component or, if that is null, only read. */
    void resize(Canvas component, int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        canvas.b(component, width, height);
        toolkit.ga(canvas);
        toolkit.b(width / 2, height / 2, focalLength(), focalLength());
    }

    private int focalLength() {
        return Math.max(width, height) * 7 / 8;
    }

    void drawFrame(double seconds) {
        drawFrame(seconds, EnumSet.allOf(Layer.class));
    }

    void drawFrame(double seconds, Set<Layer> layers) {
        long start = System.nanoTime();
        if (layers.contains(Layer.MODELS)) {
            props.animate(seconds);
        }
        if (layers.contains(Layer.SPRITES)) {
            drawSky(seconds);
        }
        drawWorld(layers.contains(Layer.GROUND), layers.contains(Layer.MODELS));
        if (layers.contains(Layer.SPRITES)) {
            overlay.drawMap(camera, width);
            overlay.drawStatistics(millisPerFrame, toolkit.Z(), toolkit.U(), height);
        }
        millisPerFrame += ((System.nanoTime() - start) / 1e6 - millisPerFrame) / 8;
    }

    /** Two shaded triangles that fade into the colour of the fog, and clouds in front of them. */
    private void drawSky(double seconds) {
        int horizon = height / 2 - (int) (Math.tan(camera.tilt) * focalLength());
        int top = horizon - height / 3;
        toolkit.M(0, 0, width, top, ZENITH, Overlay.STORE);
        renderer.EA(0, top, width, top, 0, horizon, ZENITH, ZENITH, HAZE);
        renderer.EA(width, top, width, horizon, 0, horizon, ZENITH, HAZE, HAZE);
        toolkit.M(0, horizon, width, height - horizon, HAZE, Overlay.STORE);
        overlay.drawClouds(seconds / 200 - camera.heading, focalLength(), width, horizon);
    }

    /**
     * There is no depth buffer, so the world is painted from far to near, one diamond of tiles
     * round the camera after another. Props wait for the tiles that their feet may touch.
     */
    private void drawWorld(boolean ground, boolean models) {
        int centreX = (int) camera.x / Landscape.TILE, centreZ = (int) camera.z / Landscape.TILE;
        for (int ring = 2 * Landscape.TILES; ring >= -2; ring--) {
            for (int dx = -ring; ground && dx <= ring; dx++) {
                int dz = ring - Math.abs(dx);
                drawTile(centreX + dx, centreZ + dz);
                if (dz != 0) {
                    drawTile(centreX + dx, centreZ - dz);
                }
            }
            if (models) {
                props.draw(renderer, centreX, centreZ, ring + 2);
            }
        }
    }

    private void drawTile(int x, int z) {
        double halfWidth = width / 2.0 / focalLength();
        if (Landscape.hasTile(x, z) && camera.maySee(x, z, halfWidth, FAR)) {
            landscape.drawTile(renderer, x, z);
        }
    }

    void flip() {
        canvas.c();
    }

    int[] readPixels() {
        return toolkit.N(0, 0, width, height);
    }

    /** Native objects are not collected. Each is destroyed by its pa, and the toolkit last. */
    @Override
    public void close() {
        overlay.close();
        props.close();
        landscape.close();
        renderer.pa();
        canvas.pa();
        pool.pa();
        toolkit.pa();
        camera.view.pa();
    }
}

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
    private static final int SUNLIGHT = 0xfff0dc;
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
        createBasics();
        setAtmosphere(); // the sun is baked into the ground and the models, so it comes before them
        landscape = new Landscape(toolkit, pool);
        props = new Props(toolkit, pool, landscape);
        landscape.finishBuilding();
        overlay = new Overlay(toolkit, pool);
        overlay.paintMap(renderer, landscape);
        camera = new Camera(landscape);
        toolkit.va(camera.view); // later changes to this matrix move the camera
    }

    /** An object is an empty shell until its creating method has run. The toolkit comes first. */
    private void createBasics() {
        toolkit.OA(/* textureLock= */ this, 0, 0);
        pool.ta(toolkit, /* capacity= */ 8 << 20);
        toolkit.ta(pool);
        canvas.ya(toolkit, /* component= */ null, /* width= */ 1, /* height= */ 1);
        renderer.j(toolkit, /* faces= */ 2048, /* vertices= */ 2048);
    }

    private void setAtmosphere() {
        toolkit.h(NEAR, FAR);   // the depths that are drawn
        toolkit.ha(HAZE, 0, 0); // fog in front of the far one
        // The direction points at the sun, and y grows downward.
        toolkit.la(SUNLIGHT, /* factor= */ 0.8f, /* backFactor= */ 0.9f, -70, -55, 5);
        toolkit.MA(/* ambient= */ 1.1f);
    }

    /** Makes a new back buffer, to be shown in the component or, if that is null, only read. */
    void resize(Canvas component, int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        canvas.b(component, width, height);
        toolkit.ga(canvas);                                             // the target of all draws
        toolkit.b(width / 2, height / 2, focalLength(), focalLength()); // the projection
    }

    private int focalLength() {
        return Math.max(width, height) * 7 / 8;
    }

    void drawFrame(double seconds) {
        drawFrame(seconds, EnumSet.allOf(Layer.class));
    }

    /** The benchmark times the layers one by one. */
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
            int triangles = toolkit.Z(), models = toolkit.U(); // reading a counter resets it
            overlay.drawStatistics(millisPerFrame, triangles, models, height);
        }
        millisPerFrame += ((System.nanoTime() - start) / 1e6 - millisPerFrame) / 8;
    }

    /** A sky that fades into the colour of the fog, and clouds in front of it. */
    private void drawSky(double seconds) {
        int horizon = height / 2 - (int) (Math.tan(camera.tilt) * focalLength());
        int top = horizon - height / 3;
        fillRows(0, top, ZENITH);
        shadeRows(top, horizon, ZENITH, HAZE);
        fillRows(horizon, height, HAZE);
        overlay.drawClouds(seconds / 200 - camera.heading, focalLength(), width, horizon);
    }

    private void fillRows(int top, int bottom, int colour) {
        toolkit.M(0, top, width, bottom - top, colour, Overlay.STORE);
    }

    /** Two triangles with a colour at each corner. */
    private void shadeRows(int top, int bottom, int topColour, int bottomColour) {
        renderer.EA(0, top, width, top, 0, bottom, topColour, topColour, bottomColour);
        renderer.EA(width, top, width, bottom, 0, bottom, topColour, bottomColour, bottomColour);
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

import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/** What stands on the island: trees, lamps, a windmill and a floating orb. */
final class Props implements AutoCloseable {
    private static final int WHITE = Textures.hsl(0, 0, 76);
    private static final int WOOD = Textures.hsl(4, 4, 22);
    private static final int LAMPLIGHT = 0xffa040;

    private static final int MILL_X = 3420, MILL_Z = 3500;
    private static final int ORB_X = 4650, ORB_Z = 3750;
    private static final int[][] LAMPS = {{3560, 3280}, {3700, 3800}, {4350, 3850}, {4800, 3450}};

    // The windmill's sails are a vertex group, which two steps of animation turn about its middle.
    private static final int[] SAILS = {1};
    private static final int SET_PIVOT = 0, TURN = 2;

    /** A model, and the matrix that puts it into the world. Many may share one model. */
    private record Placed(fa model, ja placement, int x, int z) {}

    private final c toolkit;
    private final k pool;
    private final Landscape landscape;
    private final List<fa> models = new ArrayList<>();
    private final List<Placed> placed = new ArrayList<>();

    private final fa millAtRest;
    private final fa mill = new fa();
    private d millShadow;
    private final Placed orb;

    Props(c toolkit, k pool, Landscape landscape) {
        this.toolkit = toolkit;
        this.pool = pool;
        this.landscape = landscape;

        plantTrees();
        raiseLamps();
        millAtRest = build(windmill(), Shape.ANIMATES);
        mill.va(toolkit); // empty, until it is copied into
        models.add(mill);
        place(mill, MILL_X, MILL_Z);
        Shape ball = new Shape().paint(WHITE, Textures.MARBLE).ball(90);
        orb = place(build(ball.glow(0, 260, Textures.hsl(44, 7, 50)), 0), ORB_X, ORB_Z);
    }

    private fa build(Shape shape, int functions) {
        fa model = shape.build(toolkit, pool, functions | Shape.CASTS_SHADOW);
        models.add(model);
        return model;
    }

    private Placed place(fa model, int x, int z) {
        ja placement = new ja();
        placement.Y();
        placement.C(x, landscape.groundY(x, z), z); // a translation
        placed.add(new Placed(model, placement, x, z));
        return placed.get(placed.size() - 1);
    }

    /**
     * A shadow is a footprint, a mask of cells. Once stamped into the ground, it need not be kept.
     */
    private void placeWithShadow(fa model, int x, int z) {
        place(model, x, z);
        d shadow = model.LA(null);
        landscape.addShadow(shadow, x, z);
        shadow.pa();
    }

    private void plantTrees() {
        Shape pine = new Shape().paint(WOOD, Textures.NONE).lathe(5, 12, -10, 9, 50);
        pine.paint(WHITE, Textures.LEAVES)
                .lathe(8, 0, 50, 72, 45, 30, 120, 54, 115, 18, 185, 34, 180, 0, 260);
        fa tree = build(pine, 0);
        Random random = new Random(7);
        for (int tries = 0; tries < 700; tries++) {
            int x = random.nextInt(1500, 6700), z = random.nextInt(2500, 7000);
            int y = landscape.groundY(x, z);
            boolean clear = placed.stream().allMatch(it -> Math.hypot(it.x - x, it.z - z) > 170)
                            && Math.hypot(x - MILL_X - 100, z - MILL_Z + 200) > 600
                            && Math.hypot(x - ORB_X, z - ORB_Z) > 300;
            if (clear && y < -45 && y > -330 && Noise.at(x / 8192.0, z / 8192.0, 8, 1) > 0.42) {
                placeWithShadow(tree, x, z);
            }
        }
    }

    /** A lamp lights the ground as a view and the models as a point light. */
    private void raiseLamps() {
        Shape post = new Shape().paint(WOOD, Textures.NONE).lathe(6, 12, -10, 4, 20, 4, 110);
        post.paint(Textures.hsl(8, 7, 90), Textures.NONE)
                .lathe(6, 4, 110, 14, 125, 12, 145, 0, 155);
        fa lamp = build(post.glow(130, 80, Textures.hsl(5, 7, 64)), 0);

        int[] lights = new int[5 * LAMPS.length];
        for (int i = 0; i < LAMPS.length; i++) {
            int x = LAMPS[i][0], z = LAMPS[i][1], y = landscape.groundY(x, z) - 130;
            placeWithShadow(lamp, x, z);
            landscape.addLamp(x, y, z, LAMPLIGHT);
            int[] light = {x, y, z, /* radius= */ 160, LAMPLIGHT};
            System.arraycopy(light, 0, lights, 5 * i, 5);
        }
        toolkit.F(LAMPS.length, lights, /* factors= */ new float[] {1, 1, 1, 1});
    }

    private static Shape windmill() {
        Shape shape = new Shape().paint(WHITE, Textures.BRICK);
        shape.lathe(12, 112, -30, 100, 60, 88, 150, 77, 240, 68, 320);
        shape.paint(Textures.hsl(1, 5, 30), Textures.NONE).lathe(12, 68, 320, 84, 315, 0, 430);
        shape.group(SAILS[0]).paint(Textures.hsl(0, 0, 110), Textures.SAIL);
        for (int sail = 0; sail < 4; sail++) {
            double right = Math.cos(sail * Math.PI / 2), up = Math.sin(sail * Math.PI / 2);
            shape.sheet(new double[] {0, 310, -115}, new double[] {-64 * up, 64 * right, 0},
                        new double[] {230 * right, 230 * up, 0});
        }
        return shape;
    }

    void animate(double seconds) {
        turnSails((int) (seconds * 1500));
        recastMillShadow();
        hoverOrb(seconds);
        flickerLamps(seconds);
    }

    /** Animation changes vertices in place, so each frame starts from a fresh copy. */
    private void turnSails(int angle) {
        millAtRest.k(mill, /* cache= */ mill, Shape.ANIMATES | Shape.CASTS_SHADOW,
                     /* spareFaceTypes= */ false, /* prepare= */ true);
        mill.e(SET_PIVOT, SAILS, 0, 0, 0, /* order= */ 0, /* normals= */ false);
        mill.e(TURN, SAILS, 0, 0, /* about z */ angle, /* order= */ 0, /* normals= */ false);
        mill.ha(); // ends the steps
    }

    private void recastMillShadow() {
        landscape.removeShadow(millShadow, MILL_X, MILL_Z);
        d shadow = mill.LA(/* reuse= */ millShadow);
        if (millShadow != null && shadow != millShadow) {
            millShadow.pa(); // it was too small to be reused
        }
        millShadow = shadow;
        landscape.addShadow(millShadow, MILL_X, MILL_Z);
    }

    /** What only moves as a whole needs no copy: its matrix does the work. */
    private void hoverOrb(double seconds) {
        int y = landscape.groundY(ORB_X, ORB_Z) - 260 - (int) (30 * Math.sin(seconds * 1.5));
        orb.placement.s((int) (seconds * 2000)); // a turn about y,
        orb.placement.J(ORB_X, y, ORB_Z);        // and then a move
        toolkit.ba((int) (seconds * 300));       // scrolls its texture
    }

    private void flickerLamps(double seconds) {
        float[] flicker = new float[LAMPS.length];
        for (int i = 0; i < flicker.length; i++) {
            flicker[i] = (float) (0.5 + 0.5 * Noise.at(seconds / 4, i / 4.0, 16, 2));
        }
        landscape.dimLamps(flicker);
    }

    /** Draws what stands so many tiles, along x and z together, from the given tile. */
    void draw(wa renderer, int tileX, int tileZ, int distance) {
        for (Placed it : placed) {
            int dx = it.x / Landscape.TILE - tileX, dz = it.z / Landscape.TILE - tileZ;
            if (Math.abs(dx) + Math.abs(dz) == distance) {
                renderer.VA(it.model, it.placement, /* box= */ null, 0);
            }
        }
    }

    @Override
    public void close() {
        if (millShadow != null) {
            millShadow.pa();
        }
        placed.forEach(it -> it.placement.pa());
        models.forEach(fa::pa);
    }
}

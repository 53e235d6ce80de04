import java.io.IOException;
import java.util.Arrays;
import java.util.EnumSet;
import java.util.List;
import java.util.Set;
import java.util.function.Supplier;
import java.util.stream.IntStream;

/** The figures that have no peer. */
final class Alone {
    private static final double SECONDS = 2; // for each race
    private static final int TEXTURES_IN_CACHE = 200;
    private static final int MEGABYTES_GOAL = 20;
    private static final String[] BLENDS = {"store", "blend", "add"};
    private static final String[] PREBLENDS = {"tinted", "untinted", "mixed"};

    static void report(Nuvo nuvo, double residentMegabytes) {
        row("empty native call", () -> emptyCall(nuvo));
        row("12-face model, 16 pixels across", () -> smallModel(nuvo));
        row("time per face at 500, 5000 and 50000 faces", () -> timePerFace(nuvo));
        row("the example's frame", Alone::exampleFrame);
        row("slowest of " + Spans.count() + " spans", Alone::slowestSpan);
        for (Sprite.Kind kind :
             List.of(Sprite.Kind.ALPHA, Sprite.Kind.KEYED, Sprite.Kind.INDEXED)) {
            row("slowest of 9 mode pairs, " + kind.name().toLowerCase() + " sprite",
                () -> slowestModes(nuvo, kind));
        }
        row("resident memory", () -> memory(residentMegabytes));
    }

    private static void row(String name, Supplier<String> result) {
        if (Bench.wanted(name)) {
            System.out.printf("| %s | %s |%n", name, result.get());
        }
    }

    private static String memory(double megabytes) {
        return String.format("%.1f MB; under %d: %s", megabytes, MEGABYTES_GOAL,
                             Bench.verdict(megabytes < MEGABYTES_GOAL));
    }

    /** Nanoseconds for each of the draws, all of which must show. */
    private static double[] race(Target target, Draw... draws) {
        Race.Lane[] lanes = new Race.Lane[draws.length];
        for (int i = 0; i < lanes.length; i++) {
            lanes[i] = new Race.Lane(target, draws[i]);
            Race.checkDrew("draw " + i, lanes[i]);
        }
        return Race.nanosPerDraw(SECONDS, lanes);
    }

    private static String emptyCall(Nuvo nuvo) {
        int calls = 1000;
        Draw draw = number -> {
            for (int i = 0; i < calls; i++) {
                nuvo.toolkit.T(0, 0, 0, 0, 0);
            }
        };
        return String.format("%.1f ns",
                             Race.nanosPerDraw(SECONDS, new Race.Lane(nuvo, draw))[0] / calls);
    }

    private static String smallModel(Nuvo nuvo) {
        return String.format("%.0f ns", race(nuvo, nuvo.model(Geometry.cube(16)))[0]);
    }

    /** The tori grow with their faces, so that a face has the same size on the screen in all. */
    private static String timePerFace(Nuvo nuvo) {
        Geometry[] tori = {Geometry.torus(25, 10, 63), Geometry.torus(100, 25, 200),
                           Geometry.torus(250, 100, 632)};
        double[] nanos = new double[tori.length];
        for (int i = 0; i < tori.length; i++) {
            checkNoneDropped(nuvo, tori[i]);
            nanos[i] = race(nuvo, nuvo.model(tori[i]))[0] / tori[i].faceCount();
        }
        return String.format("%.1f, %.1f and %.1f ns", nanos[0], nanos[1], nanos[2]);
    }

    /** A crowded depth bucket would drop fewer faces of the same mesh drawn in several parts. */
    private static void checkNoneDropped(Nuvo nuvo, Geometry geometry) {
        int parts = 16;
        int inParts = IntStream.range(0, parts)
                              .map(i -> trianglesDrawn(nuvo, geometry.thinned(i, parts)))
                              .sum();
        if (trianglesDrawn(nuvo, geometry) != inParts) {
            throw new IllegalStateException("some of " + geometry.faceCount()
                                            + " faces were dropped");
        }
    }

    private static int trianglesDrawn(Nuvo nuvo, Geometry geometry) {
        int poses = 64;
        nuvo.toolkit.Z();
        new Race.Lane(nuvo, nuvo.model(geometry)).time(poses);
        return nuvo.toolkit.Z();
    }

    private static String exampleFrame() {
        try (Scene scene = new Scene()) {
            Target target = new Target() {
                @Override
                public void clear() {
                    scene.resize(null, WIDTH, HEIGHT);
                }

                @Override
                public int[] pixels() {
                    return scene.readPixels();
                }
            };
            double[] nanos = race(target, frame(scene, EnumSet.allOf(Scene.Layer.class)),
                                  frame(scene, Set.of(Scene.Layer.GROUND)),
                                  frame(scene, Set.of(Scene.Layer.MODELS)),
                                  frame(scene, Set.of(Scene.Layer.SPRITES)));
            return String.format("%.2f ms: ground %.2f, models %.2f, sky and sprites %.2f",
                                 nanos[0] / 1e6, nanos[1] / 1e6, nanos[2] / 1e6, nanos[3] / 1e6);
        }
    }

    private static Draw frame(Scene scene, Set<Scene.Layer> layers) {
        return number -> scene.drawFrame(number / 60.0, layers);
    }

    private static String slowestSpan() {
        Spans spans = new Spans();
        List<String> names = IntStream.range(0, Spans.count()).mapToObj(Spans::name).toList();
        Draw[] draws = new Draw[names.size()];
        Arrays.setAll(draws, spans::draw);
        return slowest(names, race(spans, draws), names.indexOf(Spans.PLAIN), Target.PIXELS);
    }

    private static String slowestModes(Nuvo nuvo, Sprite.Kind kind) {
        Nuvo.Blitter blitter = nuvo.blitter(Sprite.of(kind, 256));
        List<String> names = IntStream.range(0, 9)
                                     .mapToObj(i -> PREBLENDS[i % 3] + " " + BLENDS[i / 3])
                                     .toList();
        Draw[] draws = new Draw[names.size()];
        Arrays.setAll(draws,
                      i -> Draw.placed((x, y) -> blitter.draw(x, y, i % 3, 0xa0e0c080, i / 3)));
        return slowest(names, race(nuvo, draws), 3 * Nuvo.STORE + Nuvo.UNTINTED, 256 * 256);
    }

    private static String slowest(List<String> names, double[] nanos, int plain, int pixels) {
        int slowest = 0;
        for (int i = 0; i < nanos.length; i++) {
            slowest = nanos[i] > nanos[slowest] ? i : slowest;
        }
        return String.format("%s: %.0f million pixels a second, %.1f times the time of %s",
                             names.get(slowest), 1e3 * pixels / nanos[slowest],
                             nanos[slowest] / nanos[plain], names.get(plain));
    }

    /**
     * What the process grows by for the library, a toolkit whose texture cache is full and a
     * renderer, with next to no pool and back buffer. Nothing may have loaded the library before.
     */
    static double residentMegabytes() throws IOException {
        int[] points = new int[3 * TEXTURES_IN_CACHE], sizes = new int[TEXTURES_IN_CACHE];
        short[] textureIds = new short[TEXTURES_IN_CACHE];
        for (short id = 0; id < TEXTURES_IN_CACHE; id++) {
            points[3 * id + 2] = 100 * 4096;
            sizes[id] = 1000;
            textureIds[id] = id;
        }
        double before = residentBytes();
        Nuvo nuvo = new Nuvo(1024, 16, 16);
        nuvo.renderer.ha(nuvo.toolkit, points, /* colours= */ sizes, sizes, textureIds,
                         TEXTURES_IN_CACHE);
        return (residentBytes() - before) / 1e6;
    }

    private static double residentBytes() throws IOException {
        return 1024 * Double.parseDouble(Bench.procField("self/status", "VmRSS").split(" ")[0]);
    }
}

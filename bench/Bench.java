import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Locale;
import java.util.function.Function;
import java.util.regex.Pattern;

/**
 * Measures nuvo beside its peers, and prints Markdown. docs/performance.md explains the rows.
 *
 * <p>A workload is a {@link Sprite}, a {@link Geometry}, a colour or a text. Each {@link Contender}
 * turns it into a {@link Draw}, and a {@link Race} times these against each other.
 */
public final class Bench {
    private static final double NO_GOAL = 0;

    /** What one draw amounts to, and how each contender prepares it. */
    private record Work(String name, double amount, String unit, Function<Contender, Draw> draw) {}

    private static Pattern rows;
    private static int goalsMissed;

    /** The one argument is a regular expression that selects rows by their names. */
    public static void main(String[] arguments) throws IOException {
        Locale.setDefault(Locale.ROOT);
        rows = Pattern.compile(arguments.length > 0 ? arguments[0] : "", Pattern.CASE_INSENSITIVE);
        double residentMegabytes = Alone.residentMegabytes();

        Nuvo nuvo = new Nuvo();
        System.out.printf("%s, family %s; Java %s; pixman %s; SDL %s; %s%n%n",
                          procField("cpuinfo", "model name"), procField("cpuinfo", "cpu family"),
                          System.getProperty("java.version"), Pixman.version(), Sdl.version(),
                          Llvmpipe.version());
        System.out.println("| work | millions a second | nuvo | peer | which | ratio | goal | |");
        System.out.println("|---|---|--:|--:|---|--:|--:|---|");
        compareFills(nuvo);
        compareSprites(nuvo);
        compareTriangles(nuvo);
        compareCalls(nuvo);

        System.out.println("\n| nuvo alone | |\n|---|---|");
        Alone.report(nuvo, residentMegabytes);
        System.out.printf("%nGoals missed: %d%n", goalsMissed);
    }

    private static void compareFills(Nuvo nuvo) {
        Pixman pixman = new Pixman();
        compare(cover("opaque fill", it -> it.fill(0xff3070b0)), nuvo, pixman, 0.9);
        compare(cover("50% translucent fill", it -> it.fill(0x803070b0)), nuvo, pixman, 1.5);
    }

    private static void compareSprites(Nuvo nuvo) {
        Pixman pixman = new Pixman();
        Sprite alpha = Sprite.of(Sprite.Kind.ALPHA, 256);
        Work keyed = blit("colour-keyed sprite", Sprite.of(Sprite.Kind.KEYED, 256));
        Work indexed = blit("palettised keyed sprite", Sprite.of(Sprite.Kind.INDEXED, 256));
        Work scaled = new Work("alpha sprite scaled to 512 x 512", 512 * 512, "pixels",
                               it -> it.scaled(alpha, 512));
        Work turned = new Work("alpha sprite turned 30 degrees", 256 * 256, "pixels",
                               it -> it.turned(alpha, Math.toRadians(30)));

        compare(blit("opaque sprite", Sprite.of(Sprite.Kind.OPAQUE, 256)), nuvo, new Memcpy(), 0.9);
        compare(blit("alpha sprite", alpha), nuvo, pixman, 1.4);
        compare(scaled, nuvo, pixman, 1.2);
        compare(turned, nuvo, pixman, 3);
        compare(keyed, nuvo, new Sdl(false), 2.2);
        compare(keyed, nuvo, new Sdl(true), NO_GOAL);
        compare(indexed, nuvo, new Sdl(false), 1);
        compare(indexed, nuvo, new Sdl(true), NO_GOAL);
    }

    private static void compareTriangles(Nuvo nuvo) {
        for (Geometry.Look look : Geometry.Look.values()) {
            Work wall = cover(look.name().toLowerCase() + " triangles",
                              it -> it.model(Geometry.wall(look)));
            compare(wall, nuvo, new Llvmpipe(true), 4);
            compare(wall, nuvo, new Llvmpipe(false), NO_GOAL);
        }
        Geometry torus = Geometry.torus(50, 50, 200);
        compare(new Work("lit torus", torus.faceCount(), "faces", it -> it.model(torus)), nuvo,
                new Llvmpipe(true), 2);
    }

    private static void compareCalls(Nuvo nuvo) {
        Java2d java2d = new Java2d();
        Sprite icon = Sprite.of(Sprite.Kind.ALPHA, 16);
        compare(new Work("16 x 16 alpha sprite", 1, "calls", it -> it.sprite(icon)), nuvo, java2d,
                2);
        compare(new Work("one glyph", 1, "calls", it -> it.text(1)), nuvo, java2d, 2);
        compare(new Work("line of 40 glyphs", 40, "glyphs", it -> it.text(40)), nuvo, java2d,
                NO_GOAL);
    }

    private static Work cover(String name, Function<Contender, Draw> draw) {
        return new Work(name, Target.WIDTH * Target.HEIGHT, "pixels", draw);
    }

    private static Work blit(String name, Sprite sprite) {
        return new Work(name, sprite.pixels().length, "pixels", it -> it.sprite(sprite));
    }

    private static void compare(Work work, Nuvo nuvo, Contender peer, double goal) {
        if (!wanted(work.name)) {
            return;
        }
        Race.Lane ours = new Race.Lane(nuvo, work.draw.apply(nuvo));
        Race.Lane theirs = new Race.Lane(peer, work.draw.apply(peer));
        Race.checkAlike(work.name, ours, theirs);
        double[] nanos = Race.nanosPerDraw(ours, theirs);

        double ratio = nanos[1] / nanos[0];
        String verdict = goal == NO_GOAL ? "|" : goal + " | " + verdict(ratio >= goal);
        System.out.printf("| %s | %s | %.1f | %.1f | %s | %.2f | %s |%n", work.name, work.unit,
                          1e3 * work.amount / nanos[0], 1e3 * work.amount / nanos[1], peer.name(),
                          ratio, verdict);
    }

    static String verdict(boolean met) {
        goalsMissed += met ? 0 : 1;
        return met ? "met" : "**missed**";
    }

    static boolean wanted(String row) {
        return rows.matcher(row).find();
    }

    /** What follows "name:" in a file of /proc. */
    static String procField(String file, String name) throws IOException {
        return Files.readAllLines(Path.of("/proc", file))
                .stream()
                .filter(line -> line.startsWith(name))
                .map(line -> line.substring(line.indexOf(':') + 1).trim())
                .findFirst()
                .orElseThrow();
    }
}

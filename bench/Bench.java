import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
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

    // A busy machine can stay busy for seconds, so each row is measured in several passes.
    private static final int PASSES = 5;
    private static final double SECONDS_A_PASS = 0.5;

    /** What one draw amounts to, and how each contender prepares it. */
    private record Work(String name, double amount, String unit, Function<Contender, Draw> draw) {}

    private static final class Row {
        private final Work work;
        private final Contender peer;
        private final double goal;
        private double ourRate, peerRate; // the best so far, in millions a second

        Row(Work work, Contender peer, double goal) {
            this.work = work;
            this.peer = peer;
            this.goal = goal;
        }

        void measure(Nuvo nuvo) {
            Race.Lane ours = new Race.Lane(nuvo, work.draw.apply(nuvo));
            Race.Lane theirs = new Race.Lane(peer, work.draw.apply(peer));
            Race.checkAlike(work.name, ours, theirs);
            double[] nanos = Race.nanosPerDraw(SECONDS_A_PASS, ours, theirs);
            ourRate = Math.max(ourRate, 1e3 * work.amount / nanos[0]);
            peerRate = Math.max(peerRate, 1e3 * work.amount / nanos[1]);
        }

        void print() {
            double ratio = ourRate / peerRate;
            System.out.printf("| %s | %s | %s | %s | %s | %.2f | %s |%n", work.name, work.unit,
                              figure(ourRate), figure(peerRate), peer.name(), ratio,
                              goal == NO_GOAL ? "|" : goal + " | " + verdict(ratio >= goal));
        }

        private static String figure(double rate) {
            return String.format(rate < 100 ? "%.1f" : "%.0f", rate);
        }
    }

    private static final List<Row> rows = new ArrayList<>();
    private static Pattern selection;
    private static int goalsMissed;

    /** The one argument is a regular expression that selects rows by their names. */
    public static void main(String[] arguments) throws IOException {
        Locale.setDefault(Locale.ROOT);
        selection =
                Pattern.compile(arguments.length > 0 ? arguments[0] : "", Pattern.CASE_INSENSITIVE);
        double residentMegabytes = Alone.residentMegabytes();

        Nuvo nuvo = new Nuvo();
        System.out.printf("%s, family %s; Java %s; pixman %s; SDL %s; %s%n%n",
                          procField("cpuinfo", "model name"), procField("cpuinfo", "cpu family"),
                          System.getProperty("java.version"), Pixman.version(), Sdl.version(),
                          Llvmpipe.version());
        addFills();
        addSprites();
        addTriangles();
        addCalls();
        for (int pass = 0; pass < PASSES; pass++) {
            rows.forEach(row -> row.measure(nuvo));
        }
        System.out.println("| work | millions a second | nuvo | peer | which | ratio | goal | |");
        System.out.println("|---|---|--:|--:|---|--:|--:|---|");
        rows.forEach(Row::print);

        System.out.println("\n| nuvo alone | |\n|---|---|");
        Alone.report(nuvo, residentMegabytes);
        System.out.printf("%nGoals missed: %d%n", goalsMissed);
    }

    private static void addFills() {
        Pixman pixman = new Pixman();
        addRow(cover("opaque fill", it -> it.fill(0xff3070b0)), pixman, 0.9);
        addRow(cover("50% translucent fill", it -> it.fill(0x803070b0)), pixman, 1.5);
    }

    private static void addSprites() {
        Pixman pixman = new Pixman();
        Sprite alpha = Sprite.of(Sprite.Kind.ALPHA, 256);
        Work keyed = blit("colour-keyed sprite", Sprite.of(Sprite.Kind.KEYED, 256));
        Work indexed = blit("palettised keyed sprite", Sprite.of(Sprite.Kind.INDEXED, 256));
        Work scaled = new Work("alpha sprite scaled to 512 x 512", 512 * 512, "pixels",
                               it -> it.scaled(alpha, 512));
        Work turned = new Work("alpha sprite turned 30 degrees", 256 * 256, "pixels",
                               it -> it.turned(alpha, Math.toRadians(30)));

        addRow(blit("opaque sprite", Sprite.of(Sprite.Kind.OPAQUE, 256)), new Memcpy(), 0.9);
        addRow(blit("alpha sprite", alpha), pixman, 1.4);
        addRow(scaled, pixman, 1.2);
        addRow(turned, pixman, 3);
        addRow(keyed, new Sdl(false), 2.2);
        addRow(keyed, new Sdl(true), NO_GOAL);
        addRow(indexed, new Sdl(false), 1);
        addRow(indexed, new Sdl(true), NO_GOAL);
    }

    private static void addTriangles() {
        for (Geometry.Look look : Geometry.Look.values()) {
            Work wall = cover(look.name().toLowerCase() + " triangles",
                              it -> it.model(Geometry.wall(look)));
            addRow(wall, new Llvmpipe(true), 4);
            addRow(wall, new Llvmpipe(false), NO_GOAL);
        }
        Geometry torus = Geometry.torus(50, 50, 200);
        addRow(new Work("lit torus", torus.faceCount(), "faces", it -> it.model(torus)),
               new Llvmpipe(true), 2);
    }

    private static void addCalls() {
        Java2d java2d = new Java2d();
        Sprite icon = Sprite.of(Sprite.Kind.ALPHA, 16);
        addRow(new Work("16 x 16 alpha sprite", 1, "calls", it -> it.sprite(icon)), java2d, 2);
        addRow(new Work("one glyph", 1, "calls", it -> it.text(1)), java2d, 2);
        addRow(new Work("line of 40 glyphs", 40, "glyphs", it -> it.text(40)), java2d, NO_GOAL);
    }

    private static Work cover(String name, Function<Contender, Draw> draw) {
        return new Work(name, Target.PIXELS, "pixels", draw);
    }

    private static Work blit(String name, Sprite sprite) {
        return new Work(name, sprite.pixels().length, "pixels", it -> it.sprite(sprite));
    }

    private static void addRow(Work work, Contender peer, double goal) {
        if (wanted(work.name)) {
            rows.add(new Row(work, peer, goal));
        }
    }

    static String verdict(boolean met) {
        goalsMissed += met ? 0 : 1;
        return met ? "met" : "**missed**";
    }

    static boolean wanted(String row) {
        return selection.matcher(row).find();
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

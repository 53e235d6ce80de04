import java.util.Arrays;

/**
 * Times draws against each other. They take turns in short rounds of the same work, and each is
 * given its best round: whatever else the machine does can only make a round slower.
 */
final class Race {
    private static final long ROUND_NANOS = 5_000_000; // of the slowest lane
    private static final int MIN_ROUNDS = 12;

    private static final int BLOCK = 8; // pixels each way that are compared as one
    private static final double TOLERANCE = 0.05;

    record Lane(Target target, Draw draw) {
        long time(int draws) {
            target.clear();
            long start = System.nanoTime();
            for (int i = 0; i < draws; i++) {
                draw.run(i % Draw.COUNT);
            }
            return System.nanoTime() - start;
        }

        int[] picture(int draws) {
            time(draws);
            return target.pixels();
        }
    }

    /** The first fifth of the time warms up, and finds how many draws make a round. */
    static double[] nanosPerDraw(double seconds, Lane... lanes) {
        long start = System.nanoTime(), nanos = (long) (seconds * 1e9);
        int draws = 1;
        while (System.nanoTime() - start < nanos / 5) {
            long slowest = 1;
            for (Lane lane : lanes) {
                slowest = Math.max(slowest, lane.time(draws));
            }
            draws = (int) Math.max(draws, draws * ROUND_NANOS / slowest);
        }

        double[] best = new double[lanes.length];
        Arrays.fill(best, Double.POSITIVE_INFINITY);
        for (int round = 0; round < MIN_ROUNDS || System.nanoTime() - start < nanos; round++) {
            for (int i = 0; i < lanes.length; i++) {
                best[i] = Math.min(best[i], (double) lanes[i].time(draws) / draws);
            }
        }
        return best;
    }

    static void checkDrew(String name, Lane lane) {
        if (Arrays.equals(lane.picture(0), lane.picture(1))) {
            throw new IllegalStateException(name + ": nothing was drawn");
        }
    }

    /** Libraries round and sample differently, so their pictures are alike, but not the same. */
    static void checkAlike(String name, Lane first, Lane second) {
        int[] ours = first.picture(1), theirs = second.picture(1);
        double difference = distance(ours, theirs) / distance(ours, Target.BACKGROUND);
        if (!(difference < TOLERANCE)) {
            throw new IllegalStateException(String.format(
                    "%s: the pictures differ by %.0f%% of what was drawn", name, 100 * difference));
        }
    }

    /** The differences in red, green and blue of all blocks, added up. */
    private static double distance(int[] a, int[] b) {
        int[] sums = new int[3 * a.length / (BLOCK * BLOCK)];
        for (int i = 0; i < a.length; i++) {
            int block =
                    i / Target.WIDTH / BLOCK * (Target.WIDTH / BLOCK) + i % Target.WIDTH / BLOCK;
            for (int channel = 0; channel < 3; channel++) {
                sums[3 * block + channel] +=
                        (a[i] >> 8 * channel & 255) - (b[i] >> 8 * channel & 255);
            }
        }
        return Arrays.stream(sums).mapToDouble(Math::abs).sum();
    }
}

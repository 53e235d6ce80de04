/** Smooth random hills and blotches, from which the example makes its land and its textures. */
final class Noise {
    private Noise() {}

    /** About 0 to 1. It repeats after 1 in u and in v, and has that many cells in between. */
    static double at(double u, double v, int cells, int octaves) {
        double sum = 0;
        double weight = 0.5;
        for (int octave = 0; octave < octaves; octave++, cells *= 2, weight /= 2) {
            sum += weight * smooth(u * cells, v * cells, cells);
        }
        return sum + weight;
    }

    static double mix(double from, double to, double part) {
        return from + (to - from) * Math.max(0, Math.min(part, 1));
    }

    /** Mixes two colours 0xAARRGGBB. */
    static int mixColours(int from, int to, double part) {
        int mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            mixed |= (int) mix(from >> shift & 255, to >> shift & 255, part) << shift;
        }
        return mixed;
    }

    private static double smooth(double x, double y, int period) {
        int column = (int) Math.floor(x), row = (int) Math.floor(y);
        double across = ease(x - column), down = ease(y - row);
        return mix(
                mix(corner(column, row, period), corner(column + 1, row, period), across),
                mix(corner(column, row + 1, period), corner(column + 1, row + 1, period), across),
                down);
    }

    private static double ease(double part) {
        return part * part * (3 - 2 * part);
    }

    private static double corner(int column, int row, int period) {
        int hash = Math.floorMod(column, period) * 7919 + Math.floorMod(row, period) * 104729;
        for (int round = 0; round < 3; round++) {
            hash = (hash ^ hash >>> 15) * 739982445 + period;
        }
        return (hash >>> 8) / (double) (1 << 24);
    }
}

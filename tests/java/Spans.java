/** The runs of a span clip, and where a draw puts its column 0 and row 0. */
record Spans(int[] starts, int[] lengths, int x, int y) {
    boolean allow(int column, int row) {
        int r = row - y;
        return r >= 0 && r < Math.min(starts.length, lengths.length) && column >= x + starts[r]
                && column < x + starts[r] + lengths[r];
    }
}

import java.util.stream.IntStream;

/** Pixels that are drawn into. */
interface Target {
    int WIDTH = 1024, HEIGHT = 768;
    int PIXELS = WIDTH * HEIGHT;

    /** Dark and uneven, so that whatever is drawn, or blended wrongly, shows. */
    int[] BACKGROUND = IntStream.range(0, PIXELS).map(i -> 0xff101008 + i % WIDTH / 16).toArray();

    /** Undoes all draws, and makes this the target of the draws that follow. */
    void clear();

    int[] pixels();
}

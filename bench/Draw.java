import java.util.Random;
import java.util.stream.Stream;

/** One workload, prepared for one contender. It has been drawn completely when it returns. */
interface Draw {
    /** Where something is drawn: its top-left corner, which leaves room for 512 x 512. */
    record Place(int x, int y) {}

    /** Draws are numbered, and each number has its own place, pose and letters. */
    int COUNT = 1024;

    Place[] PLACES = places(new Random(1));

    void run(int number);

    private static Place[] places(Random random) {
        return Stream
                .generate(()
                                  -> new Place(random.nextInt(Target.WIDTH - 512),
                                               random.nextInt(Target.HEIGHT - 512)))
                .limit(COUNT)
                .toArray(Place[] ::new);
    }

    interface Placed {
        void run(int x, int y);
    }

    static Draw placed(Placed draw) {
        return number -> draw.run(PLACES[number].x, PLACES[number].y);
    }
}

import java.util.Random;

/** One workload, prepared for one contender. It has been drawn completely when it returns. */
interface Draw {
    /** Where something is drawn: its top-left corner, which leaves room for 512 x 512. */
    record Place(int x, int y) {}

    /** Draws are numbered, and each number has its own place, pose and letters. */
    int COUNT = 1024;

    Place[] PLACES = places(new Random(1));

    void run(int number);

    private static Place[] places(Random random) {
        Place[] places = new Place[COUNT];
        for (int i = 0; i < COUNT; i++) {
            int x = random.nextInt(Target.WIDTH - 512), y = random.nextInt(Target.HEIGHT - 512);
            places[i] = new Place(x, y);
        }
        return places;
    }

    interface Placed {
        void run(int x, int y);
    }

    static Draw placed(Placed draw) {
        return number -> draw.run(PLACES[number].x, PLACES[number].y);
    }
}

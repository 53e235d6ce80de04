import java.awt.event.KeyEvent;
import java.util.Set;

/** A camera that flies over the landscape, steered by the keys. */
final class Camera {
    /** The library's angles are 16384ths of a turn. */
    private static final double UNITS_PER_RADIAN = 16384 / (2 * Math.PI);

    private static final double SPEED = 700;  // world units a second
    private static final int CLEARANCE = 320; // a tile that touches the near plane is not drawn

    final ja view = new ja();
    double x = 3640;
    double z = 1800;
    double heading = 0.2; // radians to the right of the z axis
    double tilt = 0.17;   // radians below the horizon

    private final Landscape landscape;
    private final int[] seen = new int[3]; // a point as the camera sees it: across, down, depth
    private double altitude = 680;

    Camera(Landscape landscape) {
        this.landscape = landscape;
        view.Y(); // creates the matrix
        steer(Set.of(), 0);
    }

    void steer(Set<Integer> keys, double seconds) {
        heading += seconds * axis(keys, KeyEvent.VK_LEFT, KeyEvent.VK_RIGHT);
        tilt = limit(tilt + seconds * axis(keys, KeyEvent.VK_UP, KeyEvent.VK_DOWN), 0, 0.7);
        double ahead = seconds * SPEED * axis(keys, KeyEvent.VK_S, KeyEvent.VK_W);
        double aside = seconds * SPEED * axis(keys, KeyEvent.VK_A, KeyEvent.VK_D);
        double climb = seconds * SPEED * axis(keys, KeyEvent.VK_Q, KeyEvent.VK_E);

        int edge = Landscape.TILES * Landscape.TILE - 1;
        x = limit(x + ahead * Math.sin(heading) + aside * Math.cos(heading), 0, edge);
        z = limit(z + ahead * Math.cos(heading) - aside * Math.sin(heading), 0, edge);
        int ground = Math.max(-landscape.groundY((int) x, (int) z), 0);
        altitude = limit(altitude + climb, ground + CLEARANCE, 1600);

        int pitch = (int) (-tilt * UNITS_PER_RADIAN), yaw = (int) (heading * UNITS_PER_RADIAN);
        view.IA((int) x, /* y grows downward */ (int) -altitude, (int) z, pitch, yaw,
                /* roll= */ 0);
    }

    /** Whether a tile is near enough to the view, which is halfWidth wide at depth 1, to draw. */
    boolean maySee(int tileX, int tileZ, double halfWidth, int far) {
        int middleX = tileX * Landscape.TILE + Landscape.TILE / 2;
        int middleZ = tileZ * Landscape.TILE + Landscape.TILE / 2;
        view.KA(middleX, Math.min(landscape.groundY(middleX, middleZ), 0), middleZ, seen);
        int margin = 2 * Landscape.TILE;
        return seen[2] < far + margin && Math.abs(seen[0]) < seen[2] * halfWidth + margin;
    }

    private static int axis(Set<Integer> keys, int less, int more) {
        return (keys.contains(more) ? 1 : 0) - (keys.contains(less) ? 1 : 0);
    }

    private static double limit(double value, double least, double most) {
        return Math.max(least, Math.min(value, most));
    }
}

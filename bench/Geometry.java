import java.util.Arrays;
import java.util.Random;
import java.util.function.IntBinaryOperator;
import java.util.function.IntFunction;
import java.util.stream.IntStream;

/**
 * A lit mesh and where it stands, for a camera at the origin that looks along z with y downward.
 * Vertices are {x, y, z}, and faces three vertices that run anticlockwise as seen from the front.
 */
record Geometry(Look look, int[][] vertices, int[][] faces, int far, IntFunction<Pose> poses) {
    enum Look { GOURAUD, TEXTURED, FOGGED }

    /** Turned about y, in 16384ths of a turn, and then moved. */
    record Pose(int angle, int x, int y, int z) {}

    static final int TURN = 16384;
    static final int FOCAL_LENGTH = 512, NEAR = 50;
    static final int FOG_COLOUR = 0x6080e0;
    static final int FOG_START = 264, FOG_END = 8; // units before the far plane
    static final int[] TEXTURE = Sprite.of(Sprite.Kind.OPAQUE, 128).pixels();

    // The faces' colour in the library's terms, and what that comes to.
    static final short HSL = 64;
    private static final int RGB = 0xa49696;

    static final int LIGHT_COLOUR = 0xffe0c0;
    static final float[] TOWARD_LIGHT = {-0.48f, -0.6f, -0.64f};
    static final float AMBIENT = 0.9f, DIRECT = 0.6f;

    /** Fills the target with 24 triangles, whose corners lie at random depths inside the fog. */
    static Geometry wall(Look look) {
        int cell = 256, columns = Target.WIDTH / cell, rows = Target.HEIGHT / cell, far = 540;
        Random random = new Random(4);
        int[][] vertices = new int[(columns + 1) * (rows + 1)][];
        Arrays.setAll(vertices, i -> {
            int z = 300 + 4 * random.nextInt(50);
            int x = i % (columns + 1) * cell - Target.WIDTH / 2;
            int y = i / (columns + 1) * cell - Target.HEIGHT / 2;
            return new int[] {x * z / FOCAL_LENGTH, y * z / FOCAL_LENGTH, z};
        });
        int[][] faces = grid(columns, rows, (column, row) -> row * (columns + 1) + column);
        return new Geometry(look, vertices, faces, far, number -> new Pose(0, 0, 0, 0));
    }

    /** Has 2 * rings * sides faces, and is seen at another place and angle in every draw. */
    static Geometry torus(int rings, int sides, int pixelsAcross) {
        int ringRadius = 750, tubeRadius = 300;
        int[][] vertices = new int[rings * sides][];
        Arrays.setAll(vertices, i -> {
            double along = 2 * Math.PI * (i / sides) / rings;
            double round = 2 * Math.PI * (i % sides) / sides;
            double radius = ringRadius + tubeRadius * Math.cos(round);
            return new int[] {(int) (radius * Math.cos(along)), (int) (radius * Math.sin(along)),
                              (int) (tubeRadius * Math.sin(round))};
        });
        int[][] faces = grid(rings, sides, (ring, side) -> ring % rings * sides + side % sides);
        return turning(vertices, faces, 2 * (ringRadius + tubeRadius), pixelsAcross);
    }

    static Geometry cube(int pixelsAcross) {
        int half = 64;
        int[][] vertices = new int[8][];
        Arrays.setAll(
                vertices,
                i -> IntStream.of(1, 2, 4).map(bit -> (i & bit) != 0 ? half : -half).toArray());
        int[][] faces = {{0, 2, 3}, {0, 3, 1}, {5, 7, 6}, {5, 6, 4}, {4, 6, 2}, {4, 2, 0},
                         {1, 3, 7}, {1, 7, 5}, {4, 0, 1}, {4, 1, 5}, {2, 6, 7}, {2, 7, 3}};
        return turning(vertices, faces, 2 * half, pixelsAcross);
    }

    /** Turned 30 to 60 degrees either way, and up to 50 pixels from the middle of the target. */
    private static Geometry turning(int[][] vertices, int[][] faces, int size, int pixelsAcross) {
        int z = size * FOCAL_LENGTH / pixelsAcross, reach = 50 * z / FOCAL_LENGTH;
        Random random = new Random(5);
        Pose[] poses = new Pose[Draw.COUNT];
        for (int i = 0; i < poses.length; i++) {
            int angle = (i % 2 * 2 - 1) * random.nextInt(TURN / 12, TURN / 6);
            poses[i] = new Pose(angle, random.nextInt(-reach, reach), random.nextInt(-reach, reach),
                                z);
        }
        return new Geometry(Look.GOURAUD, vertices, faces, z + 2 * size, number -> poses[number]);
    }

    private static int[][] grid(int columns, int rows, IntBinaryOperator vertexAt) {
        int[][] faces = new int[2 * columns * rows][];
        for (int i = 0; i < columns * rows; i++) {
            int column = i / rows, row = i % rows;
            int first = vertexAt.applyAsInt(column, row);
            int opposite = vertexAt.applyAsInt(column + 1, row + 1);
            faces[2 * i] = new int[] {first, vertexAt.applyAsInt(column, row + 1), opposite};
            faces[2 * i + 1] = new int[] {first, opposite, vertexAt.applyAsInt(column + 1, row)};
        }
        return faces;
    }

    int faceCount() {
        return faces.length;
    }

    /** The same with only every nth face, from the given one on. */
    Geometry thinned(int first, int n) {
        int[][] kept = new int[(faces.length - first + n - 1) / n][];
        Arrays.setAll(kept, i -> faces[first + i * n]);
        return new Geometry(look, vertices, kept, far, poses);
    }

    /** The colour of each vertex, as nuvo bakes it when it first draws a model. */
    int[] litColours() {
        double[] facing = new double[vertices.length];
        int[] neighbours = new int[vertices.length];
        for (int[] face : faces) {
            for (int vertex : face) {
                facing[vertex] +=
                        towardLight(vertices[face[0]], vertices[face[1]], vertices[face[2]]);
                neighbours[vertex]++;
            }
        }
        int[] colours = new int[vertices.length];
        for (int i = 0; i < colours.length; i++) {
            double light = AMBIENT + DIRECT * facing[i] / neighbours[i];
            for (int shift = 0; shift < 24; shift += 8) {
                colours[i] |=
                        (int) ((RGB >> shift & 255) * (LIGHT_COLOUR >> shift & 255) * light / 256)
                        << shift;
            }
        }
        return colours;
    }

    /** The cosine between a face's normal and the light. */
    private static double towardLight(int[] a, int[] b, int[] c) {
        double along = 0, squares = 0;
        for (int i = 0; i < 3; i++) {
            int j = (i + 1) % 3, k = (i + 2) % 3;
            double normal = (b[j] - a[j]) * (c[k] - a[k]) - (b[k] - a[k]) * (c[j] - a[j]);
            along += normal * TOWARD_LIGHT[i];
            squares += normal * normal;
        }
        return along / Math.sqrt(squares);
    }
}

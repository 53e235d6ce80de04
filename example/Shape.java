import java.util.ArrayList;
import java.util.List;
import java.util.function.ToIntFunction;

/** Collects vertices and faces, and hands them to the 43 parameters of {@link fa#m}. */
final class Shape {
    // Bits of a model's function mask, which says what may be done to it later.
    static final int ANIMATES = 0x20;
    static final int CASTS_SHADOW = 0x40000;
    private static final int RELIGHTS = 0x1000;

    private static final int TAKES_POINT_LIGHTS = 0x10;
    private static final int SMOOTH = 0, FLAT = 1;
    private static final int PLANAR = 0, CYLINDRICAL = 1, SPHERICAL = 3;
    private static final int TINT = 0, ADD = 2;

    private record Vertex(int x, int y, int z, int group) {}
    private record Face(int a, int b, int c, int type, int colour, int texture, int mapping) {}
    private record Mapping(int kind, int p, int m, int n, int scale1, int scale2, int scale3) {}

    private final List<Vertex> vertices = new ArrayList<>();
    private final List<Face> faces = new ArrayList<>();
    private final List<Mapping> mappings = new ArrayList<>();
    private int[] billboards;

    // These apply to what is added next.
    private int group;
    private int colour;
    private int texture = Textures.NONE;

    /** Animation moves vertices by their group. */
    Shape group(int label) {
        group = label;
        return this;
    }

    Shape paint(int hsl, int textureId) {
        colour = hsl;
        texture = textureId;
        return this;
    }

    /** Turns a profile (radius, height, radius, height...), given bottom up, about the y axis. */
    Shape lathe(int sides, int... profile) {
        int twiceRound = 2 * 1024, every128Units = 64 * 128;
        mappings.add(new Mapping(CYLINDRICAL, 0, Short.MAX_VALUE, 0, 0, every128Units, twiceRound));
        return revolve(sides, profile);
    }

    Shape ball(int radius) {
        int steps = 10;
        int[] profile = new int[2 * (steps + 1)];
        for (int i = 0; i <= steps; i++) {
            profile[2 * i] = (int) (radius * Math.sin(Math.PI * i / steps));
            profile[2 * i + 1] = (int) (radius * -Math.cos(Math.PI * i / steps));
        }
        mappings.add(new Mapping(SPHERICAL, 0, Short.MAX_VALUE, 0, 1024, 1024, 1024));
        return revolve(2 * steps, profile);
    }

    private Shape revolve(int sides, int[] profile) {
        for (int i = 0; i < profile.length; i += 2) {
            int ring = vertices.size();
            for (int side = 0; side < sides; side++) {
                double angle = 2 * Math.PI * side / sides;
                vertex(profile[i] * Math.cos(angle), profile[i + 1], profile[i] * Math.sin(angle));
                int next = (side + 1) % sides;
                if (i > 0) {
                    quad(SMOOTH, ring - sides + side, ring - sides + next, ring + next,
                         ring + side);
                }
            }
        }
        return this;
    }

    /** A parallelogram, seen from both sides, from a corner (x, height, z) and its two edges. */
    Shape sheet(double[] corner, double[] across, double[] along) {
        int first = vertices.size();
        for (int[] steps : new int[][] {{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            double[] at = new double[3];
            for (int i = 0; i < 3; i++) {
                at[i] = corner[i] + steps[0] * across[i] + steps[1] * along[i];
            }
            vertex(at[0], at[1], at[2]);
        }
        mappings.add(new Mapping(PLANAR, first, first + 1, first + 3, 0, 0, 0));
        quad(FLAT, first, first + 1, first + 2, first + 3);
        quad(FLAT, first + 3, first + 2, first + 1, first);
        return this;
    }

    /** A billboard: a sprite that always faces the camera, here in place of a face of its own. */
    Shape glow(int height, int radius, int hsl) {
        int at = vertex(0, height, 0);
        int face = faces.size(), replaces = 1, label = 0;
        billboards = new int[] {face, radius, radius, Textures.GLOW, TINT, ADD, replaces, label};
        faces.add(new Face(at, at, at, FLAT, hsl, Textures.NONE, -1));
        return this;
    }

    private int vertex(double x, double height, double z) {
        vertices.add(new Vertex((int) Math.round(x), (int) -height, (int) Math.round(z), group));
        return vertices.size() - 1;
    }

    private void quad(int type, int a, int b, int c, int d) {
        faces.add(new Face(a, b, c, type, colour, texture, mappings.size() - 1));
        faces.add(new Face(a, c, d, type, colour, texture, mappings.size() - 1));
    }

    fa build(c toolkit, k pool, int functions) {
        int[] noOffsets = new int[mappings.size()];
        byte[] noTurns = new byte[mappings.size()];
        fa model = new fa();
        // clang-format off
        model.m(toolkit, pool,
                vertices.size(), /* drawn= */ vertices.size(),
                ints(vertices, Vertex::x), ints(vertices, Vertex::y), ints(vertices, Vertex::z),
                ints(vertices, Vertex::group), /* vertexMasks= */ null,
                faces.size(),
                shorts(faces, Face::a), shorts(faces, Face::b), shorts(faces, Face::c),
                bytes(faces, Face::type), /* priorities= */ null, /* alphas= */ null,
                bytes(faces, Face::mapping),
                shorts(faces, Face::colour), shorts(faces, Face::texture),
                /* faceLabels= */ null, /* priority= */ (byte) -1, /* faceMasks= */ null,
                mappings.size(), bytes(mappings, Mapping::kind), shorts(mappings, Mapping::p),
                shorts(mappings, Mapping::m), shorts(mappings, Mapping::n),
                ints(mappings, Mapping::scale1), ints(mappings, Mapping::scale2),
                ints(mappings, Mapping::scale3), noTurns, noTurns, noOffsets, noOffsets, noOffsets,
                /* exportIndices= */ null, 0, 0,
                functions | RELIGHTS, TAKES_POINT_LIGHTS,
                /* lightnessScale= */ 128, /* lightDivisor= */ 768, billboards);
        // clang-format on
        return model;
    }

    private static <T> int[] ints(List<T> items, ToIntFunction<T> field) {
        return items.stream().mapToInt(field).toArray();
    }

    private static <T> short[] shorts(List<T> items, ToIntFunction<T> field) {
        short[] values = new short[items.size()];
        for (int i = 0; i < values.length; i++) {
            values[i] = (short) field.applyAsInt(items.get(i));
        }
        return values;
    }

    private static <T> byte[] bytes(List<T> items, ToIntFunction<T> field) {
        byte[] values = new byte[items.size()];
        for (int i = 0; i < values.length; i++) {
            values[i] = (byte) field.applyAsInt(items.get(i));
        }
        return values;
    }
}

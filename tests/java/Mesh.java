import java.util.Arrays;
import java.util.function.Consumer;

/**
 * Builds a model. The fields are the arguments of {@link fa#m}, so a test can set any of them,
 * rightly or wrongly; the methods fill in the usual ones. One that describes a face applies to the
 * latest face, or to both halves of the latest quad.
 *
 * <pre>
 * fa model = new Mesh().vertex(0, 0, 0).vertex(0, 9, 0).vertex(9, 0, 0)
 *                      .face(0, 1, 2).colour(Mesh.RED).alpha(128).build(this);
 * </pre>
 *
 * A face is seen from where its corners run anticlockwise; on the screen y points down.
 */
final class Mesh {
    static final int CHANGE_X = 0x1, CHANGE_Y = 0x2, CHANGE_Z = 0x4, CHANGE_NORMALS = 0x8;
    static final int MIRROR = 0x10, ANIMATE_VERTICES = 0x20, ANIMATE_COLOURS = 0x80;
    static final int ANIMATE_ALPHA = 0x100, ANIMATE_NORMALS = 0x200, ANIMATE_BILLBOARDS = 0x400;
    static final int RELIGHT = 0x1000, RECOLOUR = 0x4000, RETEXTURE = 0x8000;
    static final int SHARE_LIGHT = 0x10000, GET_SHADOW = 0x40000, EVERYTHING = -1;

    static final int POINT_LIGHTS = 0x10, NO_TEXEL_ALPHA = 0x40;
    static final int SMOOTH = 0, FLAT = 1, HIDDEN = 2;
    static final int PLANAR = 0, CYLINDRICAL = 1, BOX = 2, SPHERICAL = 3;

    // Animation steps.
    static final int PIVOT = 0, MOVE = 1, TURN = 2, SCALE = 3, FADE = 5, MOVE_BILLBOARDS = 8;

    static final int GREY = hsl(0, 0, 64), RED = hsl(0, 7, 64);
    static final int GREEN = hsl(21, 7, 64), BLUE = hsl(42, 7, 64);

    int vertexCount, drawnVertexCount, faceCount, mappingCount;
    int[] x = {}, y = {}, z = {}, vertexLabels, faceLabels;
    short[] vertexMasks, a = {}, b = {}, c = {}, colours = {}, textureIds, faceMasks;
    byte[] faceTypes, facePriorities, faceAlpha, faceMappings;
    byte[] mappingKinds, mappingAngles, mappingOrientations;
    short[] mappingP, mappingM, mappingN;
    int[][] mappingScales = new int[3][], mappingOffsets = new int[3][];
    int[] exportIndices, billboards;
    int exportTriangleCount, exportPointCount;
    int priority = -1, functionMask = EVERYTHING, flags, lightnessScale = 128, lightDivisor = 768;

    private int firstOfLatest;

    static int hsl(int hue, int saturation, int lightness) {
        return hue << 10 | saturation << 7 | lightness;
    }

    /** Vertices, three ints each, without faces. */
    static Mesh of(int... xyz) {
        Mesh mesh = new Mesh();
        for (int i = 0; i < xyz.length; i += 3) {
            mesh.vertex(xyz[i], xyz[i + 1], xyz[i + 2]);
        }
        return mesh;
    }

    Mesh vertex(int vx, int vy, int vz) {
        x = put(x, vertexCount, vx, 0);
        y = put(y, vertexCount, vy, 0);
        z = put(z, vertexCount, vz, 0);
        drawnVertexCount = ++vertexCount;
        return this;
    }

    /** A grey face. */
    Mesh face(int first, int second, int third) {
        firstOfLatest = faceCount++;
        a = put(a, firstOfLatest, first, 0);
        b = put(b, firstOfLatest, second, 0);
        c = put(c, firstOfLatest, third, 0);
        if (faceTypes != null) {
            type(SMOOTH);
        }
        if (facePriorities != null) {
            priority(0);
        }
        if (faceAlpha != null) {
            alpha(0);
        }
        if (textureIds != null) {
            texture(-1);
        }
        if (faceMappings != null) {
            mapping(-1);
        }
        return colour(GREY);
    }

    Mesh quad(int first, int second, int third, int fourth) {
        face(first, second, third).face(first, third, fourth);
        firstOfLatest--;
        return this;
    }

    /**
     * Four new vertices at one depth and a quad that faces a camera at lesser depth. The vertices
     * are top left, bottom left, bottom right and top right.
     */
    Mesh rectangle(int left, int top, int right, int bottom, int depth) {
        int first = vertexCount;
        vertex(left, top, depth).vertex(left, bottom, depth);
        vertex(right, bottom, depth).vertex(right, top, depth);
        return quad(first, first + 1, first + 2, first + 3);
    }

    Mesh colour(int hsl) {
        colours = describe(colours, hsl, 0);
        return this;
    }

    Mesh type(int type) {
        faceTypes = describe(faceTypes, type, SMOOTH);
        return this;
    }

    Mesh priority(int facePriority) {
        facePriorities = describe(facePriorities, facePriority, 0);
        return this;
    }

    Mesh alpha(int transparency) {
        faceAlpha = describe(faceAlpha, transparency, 0);
        return this;
    }

    Mesh texture(int id) {
        textureIds = describe(textureIds, id, -1);
        return this;
    }

    Mesh mapping(int index) {
        faceMappings = describe(faceMappings, index, -1);
        return this;
    }

    /** Maps the face's texture so that three vertices get (0, 0), (1, 0) and (0, 1). */
    Mesh planar(int origin, int uEnd, int vEnd) {
        return addMapping(PLANAR, origin, uEnd, vEnd, 0, 0, 0).mapping(mappingCount - 1);
    }

    /** A mapping without angle, orientation or offsets. */
    Mesh addMapping(int kind, int p, int m, int n, int... scales) {
        int index = mappingCount++;
        mappingKinds = put(mappingKinds, index, kind, 0);
        mappingP = put(mappingP, index, p, 0);
        mappingM = put(mappingM, index, m, 0);
        mappingN = put(mappingN, index, n, 0);
        mappingAngles = put(mappingAngles, index, 0, 0);
        mappingOrientations = put(mappingOrientations, index, 0, 0);
        for (int i = 0; i < 3; i++) {
            mappingScales[i] = put(mappingScales[i], index, scales[i], 0);
            mappingOffsets[i] = put(mappingOffsets[i], index, 0, 0);
        }
        return this;
    }

    /** A billboard on the latest face. The first has label 0, the second 1, and so on. */
    Mesh billboard(int halfWidth, int halfHeight, int texture, int preblend, int blend,
                   boolean replacesFace) {
        int count = billboards == null ? 0 : billboards.length / 8;
        int face = faceCount - 1, replaces = replacesFace ? 1 : 0;
        int[] record = {face, halfWidth, halfHeight, texture, preblend, blend, replaces};
        billboards = count == 0 ? new int[8] : Arrays.copyOf(billboards, 8 * (count + 1));
        System.arraycopy(record, 0, billboards, 7 * count, 7);
        for (int label = 0; label <= count; label++) {
            billboards[7 * (count + 1) + label] = label;
        }
        return this;
    }

    /** Exports every vertex so far as a single point. */
    Mesh exportVertices() {
        exportPointCount = vertexCount;
        exportIndices = new int[vertexCount];
        Arrays.setAll(exportIndices, i -> i);
        return this;
    }

    /** Changes fields without leaving a chain of calls. */
    Mesh with(Consumer<Mesh> change) {
        change.accept(this);
        return this;
    }

    /** A model in the stage's pool, which the stage destroys. */
    fa build(Stage stage) {
        fa model = new fa();
        stage.destroyLater(model::pa);
        return build(model, stage.toolkit, stage.pool);
    }

    fa build(fa model, c toolkit, k pool) {
        model.m(toolkit, pool, vertexCount, drawnVertexCount, x, y, z, vertexLabels, vertexMasks,
                faceCount, a, b, c, faceTypes, facePriorities, faceAlpha, faceMappings, colours,
                textureIds, faceLabels, (byte) priority, faceMasks, mappingCount, mappingKinds,
                mappingP, mappingM, mappingN, mappingScales[0], mappingScales[1], mappingScales[2],
                mappingAngles, mappingOrientations, mappingOffsets[0], mappingOffsets[1],
                mappingOffsets[2], exportIndices, exportTriangleCount, exportPointCount,
                functionMask, flags, lightnessScale, lightDivisor, billboards);
        return model;
    }

    /** A model to copy into, which the stage destroys. */
    static fa empty(Stage stage) {
        fa model = new fa();
        model.va(stage.toolkit);
        stage.destroyLater(model::pa);
        return model;
    }

    private short[] describe(short[] array, int value, int others) {
        return put(put(array, firstOfLatest, value, others), faceCount - 1, value, others);
    }

    private byte[] describe(byte[] array, int value, int others) {
        return put(put(array, firstOfLatest, value, others), faceCount - 1, value, others);
    }

    // Each of these sets an element, first lengthening the array with the filler as far as needed.

    private static int[] put(int[] array, int index, int value, int filler) {
        int[] longer = array == null ? new int[0] : array;
        if (index >= longer.length) {
            int length = longer.length;
            longer = Arrays.copyOf(longer, index + 1);
            Arrays.fill(longer, length, index, filler);
        }
        longer[index] = value;
        return longer;
    }

    private static short[] put(short[] array, int index, int value, int filler) {
        short[] longer = array == null ? new short[0] : array;
        if (index >= longer.length) {
            int length = longer.length;
            longer = Arrays.copyOf(longer, index + 1);
            Arrays.fill(longer, length, index, (short) filler);
        }
        longer[index] = (short) value;
        return longer;
    }

    private static byte[] put(byte[] array, int index, int value, int filler) {
        byte[] longer = array == null ? new byte[0] : array;
        if (index >= longer.length) {
            int length = longer.length;
            longer = Arrays.copyOf(longer, index + 1);
            Arrays.fill(longer, length, index, (byte) filler);
        }
        longer[index] = (byte) value;
        return longer;
    }
}

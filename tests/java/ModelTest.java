import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.Consumer;
import org.junit.jupiter.api.Test;

/** Building, measuring, editing and copying models. */
class ModelTest extends Stage {
    private static final String WIDENED = "Can't re-enable previously disabled functions";

    ModelTest() {
        super(64, 64);
    }

    private static int[] box(fa model) {
        return new int[] {model.da(), model.J(), model.ja(), model.F(), model.K(), model.ia()};
    }

    /** Where a model's one vertex is, if it lies on whole units. */
    private static int[] vertex(fa model) {
        model.ha();
        return new int[] {model.da(), model.ja(), model.K()};
    }

    /** Where a model's one vertex is, to the nearest whole unit. It scales the model up. */
    private static int[] point(fa model) {
        model.la(Mesh.SCALE, 256, 256, 256);
        int[] doubled = vertex(model);
        return Arrays.stream(doubled).map(v -> (v + Integer.signum(v)) / 2).toArray();
    }

    /** Uses every array that a model can be given. */
    private static Mesh complete() {
        Mesh mesh = new Mesh().rectangle(0, 0, 9, 9, 0).type(Mesh.FLAT).priority(1).alpha(1);
        mesh.texture(1).planar(0, 1, 2).addMapping(Mesh.BOX, 0, 32767, 0, 64, 64, 64);
        mesh.billboard(1, 1, 1, 0, 0, false).exportVertices();
        mesh.vertexLabels = new int[4];
        mesh.vertexMasks = new short[4];
        mesh.faceLabels = new int[2];
        mesh.faceMasks = new short[2];
        return mesh;
    }

    private record Flaw(String message, Consumer<Mesh> spoil) {}

    @Test
    void refusesEveryShortArrayAndWildIndexAndLeaksNothing() {
        defineRecordsOnRequest();
        complete().build(this);
        int bytes = toolkit.xa();
        Flaw[] flaws = {
                new Flaw("vertexCount", m -> m.vertexCount = -1),
                new Flaw("drawnVertexCount", m -> m.drawnVertexCount = 5),
                new Flaw("z", m -> m.z = new int[3]),
                new Flaw("vertexMasks", m -> m.vertexMasks = new short[3]),
                new Flaw("vertexLabels", m -> m.vertexLabels = new int[3]),
                new Flaw("faceCount", m -> m.faceCount = 65536),
                new Flaw("cornerB", m -> m.b = new short[1]),
                new Flaw("corner", m -> m.c[1] = -1),
                new Flaw("corner", m -> m.drawnVertexCount = 3),
                new Flaw("colours", m -> m.colours = new short[1]),
                new Flaw("faceTypes", m -> m.faceTypes = new byte[1]),
                new Flaw("facePriorities", m -> m.facePriorities = new byte[1]),
                new Flaw("faceAlpha", m -> m.faceAlpha = new byte[0]),
                new Flaw("textureIds", m -> m.textureIds = new short[1]),
                new Flaw("faceMasks", m -> m.faceMasks = new short[1]),
                new Flaw("faceMappings", m -> m.faceMappings = new byte[1]),
                new Flaw("face mapping", m -> m.faceMappings[1] = 2),
                new Flaw("mappingKinds", m -> m.mappingCount = 3),
                new Flaw("mapping kind", m -> m.mappingKinds[1] = 4),
                new Flaw("mappingN", m -> m.mappingN = new short[1]),
                new Flaw("mapping vertex", m -> m.mappingM[0] = 4),
                new Flaw("mappingScales", m -> m.mappingScales[2] = new int[1]),
                new Flaw("mappingOffsets", m -> m.mappingOffsets[2] = new int[1]),
                new Flaw("mappingAngles", m -> m.mappingAngles = new byte[1]),
                new Flaw("mappingOrientations", m -> m.mappingOrientations = new byte[1]),
                new Flaw("billboard face", m -> m.billboards[0] = 2),
                new Flaw("exportPointCount", m -> m.exportPointCount = -1),
                new Flaw("exportIndices", m -> m.exportTriangleCount = 0x55555555),
                new Flaw("export index", m -> m.exportIndices[3] = 4),
                new Flaw("label", m -> m.vertexLabels[3] = 256),
                new Flaw("label", m -> m.faceLabels[1] = 256),
                new Flaw("label", m -> m.billboards[7] = 256),
        };
        fa model = new fa();
        for (Flaw flaw : flaws) {
            Mesh mesh = complete().with(flaw.spoil);
            String said = assertThrows(IllegalArgumentException.class,
                                       () -> mesh.build(model, toolkit, pool), flaw.message)
                                  .getMessage();
            assertTrue(said.startsWith(flaw.message + " "), said);
        }
        for (Consumer<Mesh> omit : List.<Consumer<Mesh>>of(
                     m -> m.x = null, m -> m.colours = null, m -> m.mappingScales[0] = null)) {
            assertNullPointer(() -> complete().with(omit).build(model, toolkit, pool));
        }
        toolkit.onRecord = id -> {
            throw new ArithmeticException();
        };
        assertThrows(ArithmeticException.class,
                     () -> complete().texture(2).build(model, toolkit, pool));

        assertEquals(0, model.nativeid);
        assertEquals(bytes, toolkit.xa());
    }

    @Test
    void planarMappingsNeedNoScalesAndAModelMayHave65535Faces() {
        defineRecordsOnRequest();
        Mesh mesh = new Mesh().rectangle(0, 0, 9, 9, 0).texture(1).planar(0, 1, 2);
        mesh.mappingScales = mesh.mappingOffsets = new int[3][];
        mesh.mappingAngles = mesh.mappingOrientations = null;
        mesh.faceCount = 65535;
        mesh.a = mesh.b = mesh.c = mesh.colours = mesh.textureIds = new short[65535];
        mesh.faceMappings = new byte[65535];
        mesh.faceLabels = new int[70000];
        mesh.build(this).B(0);
    }

    @Test
    void boundsCoverTheDrawnVertices() {
        Mesh mesh = Mesh.of(3, -12, 4, -1, 2, -5, 900, 900, 900);
        mesh.drawnVertexCount = 2;
        fa model = mesh.build(this);
        assertArrayEquals(new int[] {-1, 3, -12, 2, -5, 4}, box(model));
        assertEquals(6, model.H()); // the root of 26
        assertEquals(13, model.BA());

        model.R(10, 0, 0);
        assertEquals(3, model.J(), "a translation leaves the bounds behind");
        model.ha();
        assertEquals(13, model.J());

        fa empty = Mesh.empty(this);
        assertArrayEquals(new int[] {32767, -32768, 32767, -32768, 32767, -32768}, box(empty));
        assertEquals(0, empty.BA());
    }

    @Test
    void screenBoundsCountFromTheClipAndSkipWhatIsTooNear() {
        fa model = Mesh.of(-10, 4, 256, 20, -8, 1024, 500, 500, -300).build(this);
        ja instance = newMatrix();
        toolkit.w(2, 12, 64, 64);
        assertArrayEquals(new int[] {10, 40, 16, 28, 256, 1024}, model.u(instance, 0));
        assertArrayEquals(new int[] {20, 50, 12, 24, 256, 1024}, model.u(instance, 512));

        instance.J(0, 0, -2000);
        int most = Integer.MAX_VALUE, least = Integer.MIN_VALUE;
        assertArrayEquals(new int[] {most, least, most, least, most, least}, model.u(instance, 0));
        assertNull(Mesh.empty(this).u(instance, 0));
    }

    private record Edit(int needs, Consumer<fa> apply, int... result) {}

    @Test
    void eachEditNeedsItsBitsAndMovesTheVertices() {
        int x = Mesh.CHANGE_X, y = Mesh.CHANGE_Y, z = Mesh.CHANGE_Z, normals = Mesh.CHANGE_NORMALS;
        Edit[] edits = {
                new Edit(0, m -> m.R(0, 0, 0), 3, -5, 7),
                new Edit(x, m -> m.R(5, 0, 0), 8, -5, 7),
                new Edit(y | z, m -> m.R(0, 1, 2), 3, -4, 9),
                new Edit(x | y, m -> m.Z(64, 64, 128), 1, -3, 7),
                new Edit(z, m -> m.Z(128, 128, -256), 3, -5, -14),
                new Edit(Mesh.MIRROR, fa::YA, 3, -5, -7),
                new Edit(y | z, m -> m.E(4096), 3, -7, -5),
                new Edit(x | z, m -> m.l(4096), 7, -5, -3),
                new Edit(x | z, m -> m.l(8192), -3, -5, -7),
                new Edit(x | z, m -> m.l(12288), -7, -5, 3),
                new Edit(x | z, m -> m.l(-4096), -7, -5, 3),
                new Edit(x | y, m -> m.S(4096), -5, -3, 7),
                new Edit(y | z | normals, m -> m.ua(4096), 3, -7, -5),
                new Edit(x | z | normals, m -> m.Q(4096), 7, -5, -3),
                new Edit(x | y | normals, m -> m.SA(4096), -5, -3, 7),
                new Edit(Mesh.RECOLOUR, m -> m.i(1, 2), 3, -5, 7),
                new Edit(Mesh.RETEXTURE, m -> m.G(1, 2), 3, -5, 7),
        };
        for (Edit edit : edits) {
            String which = "edit " + List.of(edits).indexOf(edit);
            fa model = Mesh.of(3, -5, 7).with(m -> m.functionMask = edit.needs).build(this);
            edit.apply.accept(model);
            assertArrayEquals(edit.result, point(model), which);

            for (int bits = edit.needs; bits != 0; bits &= bits - 1) {
                fa lacking = Mesh.of(3, -5, 7).build(this);
                lacking.B(~Integer.lowestOneBit(bits));
                assertRaises(IllegalStateException.class, "", () -> edit.apply.accept(lacking));
                assertArrayEquals(new int[] {3, -5, 7}, point(lacking), which);
            }
        }
    }

    @Test
    void quarterTurnsAboutYAreExact() {
        fa model = Mesh.of(30000, 0, 1).build(this);
        for (int angle : new int[] {4096, 8192, 12288, 8192}) {
            model.l(angle);
        }
        assertArrayEquals(new int[] {30000, 30000, 0, 0, 1, 1}, box(model));
    }

    @Test
    void aMaskOnlyNarrows() {
        fa model = Mesh.of(1, 2, 3).with(m -> m.functionMask = 0x47).build(this);
        fa copy = Mesh.empty(this);
        assertRaises(IllegalArgumentException.class, WIDENED, () -> model.B(0x8));
        assertRaises(IllegalArgumentException.class, WIDENED,
                     () -> model.k(copy, copy, 0x8, false, false));
        assertEquals(0, copy.ma());
        model.B(0x41);
        assertEquals(0x41, model.ma());
    }

    @Test
    void aCopyIsEditedApartAndCopyingAgainAllocatesNothing() {
        fa source = new Mesh().rectangle(0, 0, 9, 9, 0).type(Mesh.SMOOTH).build(this);
        source.q(100);
        source.IA(500);
        for (fa cache : new fa[] {Mesh.empty(this), null}) {
            fa copy = Mesh.empty(this);
            fa lender = cache != null ? cache : copy;
            source.k(copy, lender, Mesh.EVERYTHING, true, true);
            int bytes = toolkit.xa();
            copy.Z(256, 128, 128);
            assertEquals(18, copy.J());
            source.k(copy, lender, Mesh.EVERYTHING, true, true);
            assertArrayEquals(new int[] {9, 100, 500}, new int[] {copy.J(), copy.wa(), copy.D()});
            assertEquals(bytes, toolkit.xa());
        }

        fa survivor = Mesh.empty(this);
        source.k(survivor, survivor, 0, false, false);
        source.pa();
        survivor.ha();
        assertEquals(9, survivor.J());
    }

    @Test
    void aCacheThatHoldsTheSourcesPositionsLendsThemToNoCopy() {
        int xyz = Mesh.CHANGE_X | Mesh.CHANGE_Y | Mesh.CHANGE_Z;
        fa source = Mesh.of(10, 20, 30).build(this);
        fa copy = Mesh.empty(this);
        source.k(copy, copy, 0, false, false);
        source.k(copy, copy, xyz, false, false);
        copy.R(5, 0, 0);
        assertArrayEquals(new int[] {10, 20, 30}, vertex(source));
        assertArrayEquals(new int[] {15, 20, 30}, vertex(copy));

        fa other = Mesh.empty(this);
        source.k(other, source, xyz, false, false);
        other.R(0, 5, 0);
        assertArrayEquals(new int[] {10, 20, 30}, vertex(source));
        assertArrayEquals(new int[] {10, 25, 30}, vertex(other));
    }

    private interface Copier {
        void copy(fa source, fa copy, int mask);
    }

    /** A way of copying through a cache that holds blocks of the source's. */
    private record Route(String cache, Copier copier) {}

    /** An edit that writes one array of the copy. */
    private record Change(String array, int mask, Consumer<fa> edit) {}

    @Test
    void editingACopyChangesNoArrayOfItsSource() {
        wa renderer = newRenderer(100, 100);
        ja instance = newMatrix();
        instance.J(0, 0, 512);
        toolkit.la(0xffffff, 0.4f, 0.4f, -1, -1, -2);
        toolkit.MA(0.6f);
        Texture red = Texture.of(texture -> texture.texels = (u, v) -> 0xffff0000);
        toolkit.onRecord = id -> red.defineRecord(toolkit, id);
        toolkit.onTexture = id -> red.define(toolkit, id);
        // Textured, flat, smooth and hidden squares. The hidden one is kept for its billboard.
        Mesh scene = new Mesh().rectangle(-24, -24, -4, -4, 0).texture(1).planar(0, 3, 1);
        scene.type(Mesh.SMOOTH).alpha(0);
        scene.rectangle(4, -24, 24, -4, 0).type(Mesh.FLAT).rectangle(-24, 4, -4, 24, 0);
        scene.billboard(3, 3, 1, 1, 0, false).rectangle(4, 4, 24, 24, 0).type(Mesh.HIDDEN);
        scene.billboard(3, 3, 1, 1, 0, false);
        Consumer<fa> draw = model -> {
            model.ha();
            toolkit.l(0);
            renderer.VA(model, instance, null, 0);
        };
        draw.accept(scene.build(this));
        saveFrame("copy-source");
        int[] unchanged = frame();

        Route[] routes = {
                new Route("the copy, left sharing by an earlier copy",
                          (source, copy, mask) -> {
                              source.k(copy, copy, 0, false, false);
                              source.k(copy, copy, mask, false, false);
                          }),
                new Route("the source",
                          (source, copy, mask) -> source.k(copy, source, mask, false, false)),
                new Route("the copy, through which the source was made",
                          (source, copy, mask) -> {
                              scene.build(this).k(source, copy, Mesh.EVERYTHING, false, false);
                              source.k(copy, copy, mask, false, false);
                          }),
        };
        int xzNormals = Mesh.CHANGE_X | Mesh.CHANGE_Z | Mesh.CHANGE_NORMALS;
        int yzNormals = Mesh.CHANGE_Y | Mesh.CHANGE_Z | Mesh.CHANGE_NORMALS;
        Change[] changes = {
                new Change("positions", Mesh.CHANGE_X, m -> m.R(5, 0, 0)),
                new Change("colours", Mesh.RECOLOUR, m -> m.i(Mesh.GREY, Mesh.RED)),
                new Change("alpha", Mesh.ANIMATE_ALPHA, m -> m.la(Mesh.FADE, 16, 0, 0)),
                new Change("vertex normals", yzNormals, m -> m.ua(4096)),
                new Change("face normals", xzNormals, m -> m.Q(4096)),
                new Change("texture ids", Mesh.RETEXTURE, m -> m.G(1, -1)),
                new Change("face types", Mesh.SHARE_LIGHT, m -> m.B(0)),
                new Change("billboards", Mesh.ANIMATE_BILLBOARDS,
                           m -> m.la(Mesh.MOVE_BILLBOARDS, 6, 0, 0)),
        };
        for (Change change : changes) {
            for (Route route : routes) {
                String which = change.array + " through " + route.cache;
                fa source = scene.build(this);
                fa copy = Mesh.empty(this);
                route.copier.copy(source, copy, change.mask);
                change.edit.accept(copy);
                draw.accept(copy);
                assertFalse(Arrays.equals(unchanged, frame()), which);
                draw.accept(source);
                assertFrame(unchanged, which);
            }
        }
    }

    @Test
    void aModelThatOutlivesItsPoolSaysSo() {
        k doomed = newPool(1 << 16);
        fa model = complete().build(new fa(), toolkit, doomed);
        destroyLater(model::pa);
        fa cache = Mesh.empty(this);
        fa borrower = Mesh.empty(this);
        model.k(borrower, cache, Mesh.CHANGE_X, false, false);
        fa healthy = complete().build(this);
        healthy.k(borrower, cache, Mesh.CHANGE_X, false, false); // borrows from the doomed pool
        doomed.KA();

        List<Consumer<fa>> uses = new ArrayList<>();
        uses.add(fa::H);
        uses.add(fa::AA);
        uses.add(m -> m.R(1, 0, 0));
        uses.add(m -> m.la(1, 1, 1, 1));
        uses.add(m -> m.u(camera, 0));
        uses.add(m -> m.e(1, new int[1], 1, 1, 1, 0, false));
        uses.add(m -> m.B(0));
        uses.add(m -> m.k(cache, cache, 0, false, true));
        for (Consumer<fa> use : uses) {
            for (fa orphan : List.of(model, borrower)) {
                assertRaises(IllegalStateException.class, "the model's pool has been emptied",
                             () -> use.accept(orphan));
            }
        }
        healthy.k(model, cache, Mesh.CHANGE_X, false, false);
        assertEquals(9, model.J(), "it can still be a destination");
    }

    @Test
    void anEmptyModelOrACacheCannotBeLit() {
        fa cache = Mesh.empty(this);
        fa copy = Mesh.empty(this);
        assertFalse(cache.AA());
        String said =
                assertThrows(RuntimeException.class, () -> cache.k(copy, copy, 0, false, true))
                        .getMessage();
        assertTrue(said.contains("!fhsl.isnull()"), said);

        complete().build(this).k(copy, cache, Mesh.RECOLOUR, false, false);
        assertIllegalState(() -> cache.k(copy, copy, 0, false, true));
    }

    @Test
    void aCallbackCannotRebuildTheModelThatIsBeingLit() {
        defineRecordsOnRequest();
        fa model = complete().build(this);
        toolkit.onRecord = id -> false;
        model.G(1, 2); // to a texture that lighting will have to ask for
        toolkit.onRecord = id -> {
            model.YA();
            return false;
        };
        assertIllegalState(() -> model.B(0));
    }
}

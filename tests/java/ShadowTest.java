import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;

import java.util.function.BiPredicate;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** The footprints of tiles and models, seen as the shadows that they leave on a white ground. */
class ShadowTest extends GroundStage {
    private static final int CELL = 8, COLUMNS = WIDE * SIZE / CELL, ROWS = DEEP * SIZE / CELL;

    private da ground;
    private int[] unshadowed;
    private d nothing;

    @BeforeEach
    void layGround() {
        toolkit.MA(2);
        ground = newFlatMap(SHADOWS, Tile.whole(SIZE).texture(PLAIN));
        nothing = footprintOf(Tile.whole(SIZE).colour(-1), null);
        unshadowed = drawAfresh();
    }

    private d footprintOf(Tile tile, d reuse) {
        return keep(newFlatMap(0, tile).q(2, 1, reuse));
    }

    /** Draws with every tile's intensity map made anew. */
    private int[] drawAfresh() {
        for (int i = 0; i < WIDE * DEEP; i++) {
            ground.H(nothing, i / DEEP * SIZE, 0, i % DEEP * SIZE, 0, 0);
        }
        return draw(ground);
    }

    /** Each cell is darkened by 9 in 256 for itself and for each neighbour that is covered. */
    private void assertCovered(BiPredicate<Integer, Integer> covered) {
        int white = unshadowed[0] & 0xff;
        for (int row = 0; row < ROWS; row++) {
            for (int column = 0; column < COLUMNS; column++) {
                int count = 0;
                for (int[] step : new int[][] {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int c = column + step[0], r = row + step[1];
                    boolean onMap = c >= 0 && c < COLUMNS && r >= 0 && r < ROWS;
                    count += onMap && covered.test(c, r) ? 1 : 0;
                }
                assertEquals(white * (255 - 9 * count) / 255.0,
                             colourAt(column * CELL + 4, row * CELL + 4) & 0xff, 1.5,
                             "cell " + column + ", " + row);
            }
        }
    }

    private static BiPredicate<Integer, Integer> cells(int left, int top, int right, int bottom) {
        return (column, row) -> column >= left && column < right && row >= top && row < bottom;
    }

    @Test
    void aStampDarkensTheTilesThatItCrossesAndRemovingItRestoresThem() {
        Tile tile = new Tile().triangle(0, 0, 128, 0, 0, 64).triangle(0, 64, 0, 128, 128, 128);
        d wedge = footprintOf(tile.square(96, 96, 32).colour(-1), null);
        toolkit.la(0xffffff, 0, 0, 1, 2, -1); // 40 units up is 20 along x and -20 along z
        ground.H(wedge, 60, -40, 245, 0, 0);
        ground.H(wedge, 60, -40, 245, 0, 0);
        ground.ia(wedge, 60, -40, 245, 0, 0);
        draw(ground);
        assertCovered(
                cells(10, 28, 26, 36).and((column, row) -> column - 10 < 16 - 2 * (row - 28)));
        ground.ia(wedge, 60, -40, 245, 0, 0);
        draw(ground);
        assertFrame(unshadowed, "after removing it");
    }

    @Test
    void stampsAreClippedToTheMap() {
        d corner = footprintOf(new Tile().square(64, 32, 64), null);
        ground.H(corner, -96, 0, -56, 0, 0);
        ground.H(corner, 300, 0, 460, 0, 0);
        ground.H(corner, Integer.MAX_VALUE, 0, Integer.MIN_VALUE, 0, 0);
        ground.H(null, 0, 0, 0, 0, 0);
        ground.H(new d(), 0, 0, 0, 0, 0);
        draw(ground);
        assertCovered(cells(0, 0, 4, 5).or(cells(45, 61, COLUMNS, ROWS)));

        da without = newFlatMap(SHADOWS | NO_TEXEL_ALPHA, Tile.whole(SIZE).texture(PLAIN));
        int[] before = draw(without);
        without.H(corner, 0, 0, 0, 0, 0);
        draw(without);
        assertFrame(before, "a map that takes no shadows");
    }

    @Test
    void aTileHasAFootprintIfAskedHiddenOrWaterAndReusesOneThatIsLargeEnough() {
        defineTexture(2, 8, (u, v) -> 1);
        Tile plain = Tile.whole(SIZE).texture(2).with(t -> t.footprint = false);
        assertNull(newFlatMap(0).q(0, 0, null));
        assertNull(newFlatMap(0, plain).q(0, 0, nothing));
        d water = keep(newFlatMap(WATER, plain).q(0, 0, null));

        assertSame(water, footprintOf(new Tile().square(0, 0, 32), water));
        toolkit.K(4);
        assertNotSame(water, footprintOf(Tile.whole(SIZE), water));
        toolkit.K(CELL);
        ground.H(water, 16, 0, 8, 0, 0);
        draw(ground);
        assertCovered(cells(2, 1, 6, 5));
    }

    @Test
    void aCallbackThatGivesNoObjectLeaksNoFootprint() {
        int bytes = toolkit.xa();
        toolkit.onFootprint = () -> null;
        assertNullPointer(() -> ground.q(0, 0, null));
        toolkit.onFootprint = () -> {
            throw new ArithmeticException();
        };
        assertThrows(ArithmeticException.class, () -> ground.q(0, 0, null));
        assertEquals(bytes, toolkit.xa());
    }

    /** Adds a level square that faces up. */
    private static Mesh roof(Mesh mesh, int left, int y, int front, int size) {
        int first = mesh.vertexCount;
        mesh.vertex(left, y, front).vertex(left + size, y, front);
        mesh.vertex(left + size, y, front + size).vertex(left, y, front + size);
        return mesh.quad(first, first + 1, first + 2, first + 3);
    }

    @Test
    void aModelsVisibleFacesCastTheirShadowsAlongTheLight() {
        Mesh mesh = roof(roof(new Mesh(), -32, 0, -32, 32), 0, -160, 0, 48);
        roof(mesh, -32, 0, 16, 32).alpha(255);
        roof(mesh, 16, 0, -32, 32).type(Mesh.HIDDEN);
        fa model = mesh.build(this);
        d shadow = null;
        for (int sign : new int[] {1, -1}) {
            toolkit.la(0xffffff, 0, 0, sign, 2, -sign);
            d made = keep(model.LA(shadow));
            assertSame(shadow == null ? made : shadow, made);
            shadow = made;
            ground.H(shadow, 160, 0, 240, 0, 0);
            drawAfresh();
            int left = 20 + 10 * sign, top = 30 - 10 * sign;
            assertCovered(cells(16, 26, 20, 30).or(cells(left, top, left + 6, top + 6)));
            ground.ia(shadow, 160, 0, 240, 0, 0);
        }
    }

    @Test
    void aShadowNeedsPermissionAndFacesAndStaysWithinStaleBounds() {
        fa forbidden = roof(new Mesh(), 0, 0, 0, 64).with(m -> m.functionMask = 7).build(this);
        assertRaises(IllegalStateException.class,
                     "Can't getshadow if functionmask does not contain FM_GETSHADOW",
                     () -> forbidden.LA(null));
        assertNull(Mesh.of(0, 0, 0).build(this).LA(nothing));

        fa model = roof(new Mesh(), 0, 0, 0, 64).build(this);
        d shadow = keep(model.LA(null));
        model.R(24, 0, -16);
        ground.H(model.LA(shadow), 160, 0, 160, 0, 0);
        draw(ground);
        assertCovered(cells(23, 20, 28, 26));
    }
}

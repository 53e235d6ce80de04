import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.Arrays;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;

/** Span clips serve as the pool's contents: 8 bytes a row, and visible when filled. */
class PoolTest extends Stage {
    private int requests;

    PoolTest() {
        super(16, 1);
    }

    private g newShape(k in, int rows, int length) {
        int[] lengths = new int[rows];
        Arrays.fill(lengths, length);
        g shape = new g();
        destroyLater(shape::pa);
        shape.na(toolkit, in, 0, 0, new int[rows], lengths);
        return shape;
    }

    private int lengthOf(g shape) {
        toolkit.l(0);
        toolkit.GA(1, shape, 0, 0);
        return Arrays.stream(frame()).sum();
    }

    @Test
    void aFullPoolAsksJavaOnceUnderItsMonitorAndKeepsItsContents() {
        k small = newPool(1000);
        int before = toolkit.xa();
        g spare = newShape(small, 60, 3);
        g kept = newShape(small, 60, 5);
        assertEquals(before + 960, toolkit.xa());
        toolkit.onFree = () -> {
            requests++;
            assertTrue(Thread.holdsLock(small));
            spare.pa();
        };
        g added = newShape(small, 60, 7);
        assertEquals(1, requests);
        assertEquals(before + 960, toolkit.xa());

        g large = newShape(small, 100000, 9);
        assertEquals(3, requests, "once for each of its two arrays");
        assertFalse(Thread.holdsLock(small));
        assertEquals("5 7 9", lengthOf(kept) + " " + lengthOf(added) + " " + lengthOf(large));
    }

    @Test
    void aCallbackThatThrowsIsNotCalledAgainAndItsExceptionArrives() {
        k tiny = newPool(0);
        RuntimeException thrown = new RuntimeException();
        toolkit.onFree = () -> {
            requests++;
            throw thrown;
        };
        int before = toolkit.xa();
        assertSame(thrown, assertThrows(RuntimeException.class, () -> newShape(tiny, 1000, 1)));
        assertEquals(before, toolkit.xa(), "a call that throws creates nothing");
        assertEquals(1, requests);
        assertFalse(Thread.holdsLock(tiny));
    }

    @ParameterizedTest
    @ValueSource(booleans = {false, true})
    void objectsOutliveTheirPoolEvenOneEndedByACallback(boolean emptyFirst) {
        k small = newPool(100);
        int before = toolkit.xa();
        g early = newShape(small, 10, 5);
        toolkit.onFree = emptyFirst ? small::KA : small::pa;
        g late = newShape(small, 1000, 5);
        assertEquals(0, small.nativeid);
        assertEquals(before, toolkit.xa());
        assertEquals(0, lengthOf(early) + lengthOf(late));
        assertNullPointer(() -> newShape(small, 1, 1));
    }

    @Test
    void aCallbackMayShutDownAndAPoolMayBeDestroyedAfterItsToolkit() {
        Toolkit owner = new Toolkit();
        owner.OA(null, 0, 0);
        k tiny = new k();
        tiny.ta(owner, 0);
        owner.onFree = owner::pa;
        g shape = new g();
        shape.na(toolkit, tiny, 0, 0, new int[1000], null);
        assertEquals(0, owner.nativeid);
        tiny.pa();
        shape.pa();
    }

    @Test
    void aPoolWhoseJavaObjectWasCollectedStillReleases() {
        k forgotten = new k();
        forgotten.ta(toolkit, 100);
        int before = toolkit.xa();
        g shape = newShape(forgotten, 10, 5);
        k heir = new k();
        heir.nativeid = forgotten.nativeid;
        forgotten = null;
        System.gc();
        shape.pa();
        assertEquals(before, toolkit.xa());
        heir.pa();
    }

    @Test
    void anImpossiblePoolIsRefused() {
        k refused = new k();
        assertRaises(OutOfMemoryError.class, "native(MPA)", () -> refused.ta(toolkit, -1));
        assertRaises(NullPointerException.class, "", () -> refused.ta(null, 1));
        assertEquals(0, refused.nativeid);
    }
}

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.util.concurrent.CompletableFuture;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Hardware faults: the library's reach Java, and the JVM keeps its own. */
class FaultTest extends Stage {
    private static final String POINTER = "0x[0-9A-F]{16}";

    FaultTest() {
        super(1, 1);
    }

    @ParameterizedTest
    @CsvSource(delimiter = '|', textBlock = """
            0 | EXCEPTION_ACCESS_VIOLATION \\(P, 1, 0x0000000000000010, P, P\\)
            1 | EXCEPTION_INT_DIVIDE_BY_ZERO
            2 | EXCEPTION_ACCESS_VIOLATION \\(P, 0, P, P, P\\)
            3 | EXCEPTION_ACCESS_VIOLATION \\(P, 1, P, P, P\\)
            4 | EXCEPTION_ILLEGAL_INSTRUCTION
            5 | System exception occured
            """)
    void aFaultReachesJavaWithItsGuardsReleased(int how, String pattern) {
        FaultProbe.installTranslator();
        for (int again = 0; again < 3; again++) {
            int[] pinned = new int[1];
            String text = assertThrows(RuntimeException.class, () -> FaultProbe.fail(how, pinned))
                                  .getMessage();
            assertTrue(text.matches(pattern.replaceAll("\\bP\\b", POINTER)), text);
            assertEquals(1, pinned[0], "the pinned copy was written back");
        }
    }

    @Test
    void aWildPeerIsTranslatedOnlyOnTheToolkitsThread() {
        c wild = new c();
        wild.nativeid = 0x1000;
        for (Runnable call : new Runnable[] {wild::H, wild::pa, () -> wild.l(0)}) {
            String text = assertThrows(RuntimeException.class, call::run).getMessage();
            assertTrue(text.startsWith("EXCEPTION_ACCESS_VIOLATION (0x"), text);
            assertFalse(text.endsWith("0x0000000000000000)"), "shows the pool: " + text);
        }
        Runnable elsewhere =
                () -> assertRaises(RuntimeException.class, "System exception occured", wild::H);
        CompletableFuture.runAsync(elsewhere).join();
    }

    /** The JVM's own faults, inside a callback, between faults of the library. */
    public static final class Child {
        private static int recurse(int depth) {
            return recurse(depth + 1) + 1;
        }

        private static void relyOnSignals() {
            assertThrows(StackOverflowError.class, () -> recurse(0));
            int[][] rows = {new int[1], null};
            int caught = 0;
            for (int i = 1; i <= 3_000_000; i++) {
                try {
                    rows[i % 1_000_000 == 0 ? 1 : 0][0] += 1 / (i % 700_000);
                } catch (NullPointerException | ArithmeticException e) {
                    caught++;
                }
            }
            assertEquals(7, caught);
        }

        public static void main(String[] arguments) {
            System.loadLibrary("nuvo");
            if (arguments[0].equals("overflow")) {
                try {
                    FaultProbe.recurse(1);
                } catch (RuntimeException translated) {
                    return;
                }
            }
            ja wild = new ja();
            wild.nativeid = 0x1000;
            assertRaises(RuntimeException.class, "System exception occured", wild::K);

            Toolkit kit = new Toolkit();
            kit.OA(null, 0, 0);
            kit.onFree = Child::relyOnSignals;
            k full = new k();
            full.ta(kit, 0);
            new g().na(kit, full, 0, 0, new int[1], null);
            assertThrows(RuntimeException.class, wild::K);
        }
    }

    private static int runChild(String task, boolean chained)
            throws IOException, InterruptedException {
        ProcessBuilder child = new ProcessBuilder(
                System.getProperty("java.home") + "/bin/java", "-XX:-CreateCoredumpOnCrash",
                "-XX:+SuppressFatalErrorMessage", "-cp", System.getProperty("java.class.path"),
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                Child.class.getName(), task);
        if (!chained) {
            child.environment().remove("LD_PRELOAD");
        }
        return child.inheritIO().start().waitFor();
    }

    @Test
    void theJvmKeepsItsOwnSignalsWithAndWithoutChaining() throws Exception {
        assertEquals(0, runChild("signals", true));
        assertEquals(0, runChild("signals", false));
        assertNotEquals(0, runChild("overflow", false), "a stack overflow is not translated");
    }
}

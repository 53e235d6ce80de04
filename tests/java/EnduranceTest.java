import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.management.ManagementFactory;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.function.Consumer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.management.ObjectName;
import org.junit.jupiter.api.Test;

/** Runs with a Java heap of fixed size, so that any growth of the process is native memory. */
class EnduranceTest extends Stage {
    private static final int WARM_UP = 500;
    private static final int FRAMES = 2500;

    private volatile boolean finished;

    EnduranceTest() {
        super(1, 1);
    }

    private static int[] frame(Consumer<String> onCallback) {
        try (Everything everything = new Everything(onCallback)) {
            return everything.draw();
        }
    }

    @Test
    void whicheverCallbackThrowsJavaGetsThatExceptionAndNoFurtherCall() {
        List<String> callbacks = new ArrayList<>();
        frame(callbacks::add);
        assertEquals(Set.of("k", "wa", "ZA", "j"), Set.copyOf(callbacks));

        for (int throwing = 0; throwing < callbacks.size(); throwing++) {
            Error planted = new Error();
            int[] left = {throwing};
            Consumer<String> thrower = name -> {
                if (left[0]-- == 0) {
                    throw planted;
                }
            };
            assertSame(planted, assertThrows(Error.class, () -> frame(thrower)));
            assertEquals(-1, left[0], "callbacks after " + callbacks.get(throwing));
        }
    }

    @Test
    void thousandsOfFramesOnABusyJvmLeaveNothingBehind() throws Exception {
        ExecutorService threads = Executors.newCachedThreadPool();
        List<Future<?>> busy = List.of(threads.submit(repeatedly(EnduranceTest::makeGarbage)),
                                       threads.submit(repeatedly(EnduranceTest::compileAfresh)));
        try {
            int[] expected = frame(name -> {});
            drawAndFault(WARM_UP, expected);
            int bytes = toolkit.xa();
            long references = jniReferences();
            long kilobytes = residentKilobytes();

            drawAndFault(FRAMES, expected);
            assertEquals(bytes, toolkit.xa());
            // The JVM's own use varies a little, but by far less than these for each frame.
            long grown = residentKilobytes() - kilobytes;
            assertTrue(grown < 8 * FRAMES, "resident memory grew by " + grown + " kB");
            long added = jniReferences() - references;
            assertTrue(added < FRAMES / 50, "JNI references grew by " + added);
        } finally {
            finished = true;
            threads.shutdown();
        }
        for (Future<?> thread : busy) {
            thread.get();
        }
    }

    private static void drawAndFault(int frames, int[] expected) {
        ja wild = new ja();
        wild.nativeid = 0x1000;
        for (int i = 0; i < frames; i++) {
            assertArrayEquals(expected, frame(name -> {}));
            String fault = assertThrows(RuntimeException.class, wild::K).getMessage();
            assertTrue(fault.startsWith("EXCEPTION_ACCESS_VIOLATION"), fault);
        }
    }

    // ---- Keeping the JVM busy

    private Callable<Void> repeatedly(Callable<?> work) {
        return () -> {
            while (!finished) {
                work.call();
                Thread.sleep(10);
            }
            return null;
        };
    }

    private static Object makeGarbage() {
        return new int[2000][200];
    }

    /** A loop that gets compiled, and whose null check then takes the signal that faults take. */
    public static final class HotLoop implements Runnable {
        public HotLoop() {}

        @Override
        public void run() {
            int[][] rows = {new int[1], null};
            try {
                for (int i = 0;; i++) {
                    rows[i / 3_000_000][0]++;
                }
            } catch (NullPointerException expected) {
                assert rows[0][0] == 3_000_000;
            }
        }
    }

    private static Object compileAfresh() throws Exception {
        URL[] jar = {HotLoop.class.getProtectionDomain().getCodeSource().getLocation()};
        try (URLClassLoader loader = new URLClassLoader(jar, null)) {
            Object loop = loader.loadClass(HotLoop.class.getName()).getConstructor().newInstance();
            ((Runnable) loop).run();
            return loop;
        }
    }

    // ---- Measuring

    /** The sum of the pattern's groups where it first occurs in the text. */
    private static long numberIn(String text, String pattern) {
        Matcher found = Pattern.compile(pattern).matcher(text);
        assertTrue(found.find(), pattern);
        long sum = 0;
        for (int group = 1; group <= found.groupCount(); group++) {
            sum += Long.parseLong(found.group(group));
        }
        return sum;
    }

    /** Runs one of the commands of jcmd. */
    private static String diagnose(String command) throws Exception {
        return (String) ManagementFactory.getPlatformMBeanServer().invoke(
                new ObjectName("com.sun.management:type=DiagnosticCommand"), command,
                new Object[] {null}, new String[] {String[].class.getName()});
    }

    private static long residentKilobytes() throws Exception {
        System.gc();
        diagnose("systemTrimNativeHeap"); // or it counts what malloc keeps for later
        return numberIn(Files.readString(Path.of("/proc/self/status")), "VmRSS:\\s+(\\d+)");
    }

    private static long jniReferences() throws Exception {
        return numberIn(diagnose("threadPrint"), "JNI global refs: (\\d+), weak refs: (\\d+)");
    }
}

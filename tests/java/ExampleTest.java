import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;
import static org.junit.jupiter.api.Assertions.fail;

import java.awt.Component;
import java.awt.EventQueue;
import java.awt.Frame;
import java.awt.Point;
import java.awt.Robot;
import java.awt.event.WindowEvent;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.concurrent.Callable;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.function.Predicate;
import javax.imageio.ImageIO;
import javax.tools.ToolProvider;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/** The two programs that a new user meets first: the README's, and the example. */
class ExampleTest {
    private static final Path SOURCE = Path.of(System.getProperty("nuvo.source"));
    private static final Path BUILD = Path.of(System.getProperty("nuvo.build"));

    @TempDir Path scratch;

    private static <T> FutureTask<T> inBackground(Callable<T> work) {
        FutureTask<T> task = new FutureTask<>(work);
        new Thread(task).start();
        return task;
    }

    private static void await(String what, FutureTask<?> program, Callable<Boolean> condition)
            throws Exception {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        for (; System.nanoTime() < deadline; Thread.sleep(20)) {
            if (condition.call()) {
                return;
            }
            if (program.isDone()) {
                program.get();
                break;
            }
        }
        fail("never saw " + what);
    }

    private static int onScreen(int x, int y) throws Exception {
        return new Robot().getPixelColor(x, y).getRGB() & 0xffffff;
    }

    private ProcessBuilder java(Path classes, String... arguments) {
        ProcessBuilder builder = new ProcessBuilder(
                System.getProperty("java.home") + "/bin/java", "-Xcheck:jni",
                "-Djava.library.path=" + BUILD, "-cp", BUILD.resolve("nuvo.jar") + ":" + classes);
        builder.command().addAll(Arrays.asList(arguments));
        return builder.redirectErrorStream(true);
    }

    @Test
    void theReadmesProgramShowsItsCircle() throws Exception {
        String readme = Files.readString(SOURCE.resolve("README.md"));
        String program = readme.split("```java\n")[1].split("```")[0];
        Path file = Files.writeString(scratch.resolve("Hello.java"), program);
        assertEquals(0, ToolProvider.getSystemJavaCompiler().run(
                                null, null, null, "-cp", BUILD.resolve("nuvo.jar").toString(),
                                file.toString()));

        Process hello = java(scratch, "Hello").start();
        FutureTask<byte[]> output = inBackground(hello.getInputStream()::readAllBytes);
        await("the circle", output, () -> onScreen(300, 140) == 0xc79c44);
        assertEquals("", new String(output.get(60, TimeUnit.SECONDS)));
        assertEquals(0, hello.waitFor());
    }

    @Test
    void withoutADisplayTheExampleWritesAPicture() throws Exception {
        Path file = scratch.resolve("demo.png");
        ProcessBuilder headless = java(BUILD.resolve("example.jar"), "Demo", file.toString());
        headless.environment().remove("DISPLAY");
        String output = new String(headless.start().getInputStream().readAllBytes());
        assertEquals("There is no display, so one frame was written to " + file + ".\n", output);

        int[] pixels = ImageIO.read(file.toFile()).getRGB(0, 0, 1024, 640, null, 0, 1024);
        assertTrue(Arrays.stream(pixels).distinct().count() > 10000, "colours");
        assertFalse(Arrays.stream(pixels).anyMatch(pixel -> pixel == 0xff000000), "gaps");
    }

    @Test
    void theExampleSurvivesResizingAndClosing() throws Exception {
        FutureTask<Object> demo = inBackground(() -> {
            Demo.main(new String[0]);
            return null;
        });
        // A frame that is still being constructed says for a moment that it is showing.
        Predicate<Frame> isOpen = frame -> frame.isDisplayable() && frame.isShowing();
        await("the window", demo, () -> Arrays.stream(Frame.getFrames()).anyMatch(isOpen));
        Frame window = Frame.getFrames()[0];
        for (int[] size : new int[][] {{1000, 700}, {1, 1}, {300, 760}, {1020, 300}}) {
            EventQueue.invokeAndWait(() -> window.setSize(size[0], size[1]));
            await("the map's rim at the new right edge", demo, () -> {
                Component canvas = window.getComponent(0);
                Point corner = canvas.getLocationOnScreen();
                int rim = onScreen(corner.x + canvas.getWidth() - 14, corner.y + 88);
                return size[0] == 1 || (rim != 0 && (rim & 0x808080) == 0);
            });
        }
        window.dispatchEvent(new WindowEvent(window, WindowEvent.WINDOW_CLOSING));
        demo.get(60, TimeUnit.SECONDS);
        assertEquals(0, new c().xa(), "bytes left in the pool");
    }
}

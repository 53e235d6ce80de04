import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.Canvas;
import java.awt.Color;
import java.awt.EventQueue;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Window;
import java.awt.image.BufferedImage;
import java.util.Arrays;
import java.util.function.IntBinaryOperator;
import org.junit.jupiter.api.Test;

/** Flips into real windows, and reads the pixels back from the screen. */
class CanvasTest extends Stage {
    private static final int BACKGROUND = 0x204060;
    private static final int SIZE = 120;

    CanvasTest() {
        super(100, 80);
    }

    private Canvas openWindow(int x) throws Exception {
        Window window = new Window(null);
        Canvas component = new Canvas();
        EventQueue.invokeAndWait(() -> {
            component.setIgnoreRepaint(true);
            component.setBackground(new Color(BACKGROUND));
            window.add(component);
            window.setBounds(x, 10, SIZE, SIZE);
            window.setVisible(true);
        });
        destroyLater(window::dispose);
        new Robot().waitForIdle();
        return component;
    }

    private static int pattern(int x, int y) {
        return x << 16 | y << 8 | 0x80;
    }

    private void drawPattern(int w, int h) {
        int[] pixels = new int[w * h];
        Arrays.setAll(pixels, i -> pattern(i % w, i / w));
        toolkit.ga(canvas);
        toolkit.SA(0, 0, w, h, pixels, 0, w);
    }

    private static void assertShown(Canvas component, IntBinaryOperator expected) throws Exception {
        BufferedImage shown = new Robot().createScreenCapture(
                new Rectangle(component.getLocationOnScreen(), component.getSize()));
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                assertEquals(expected.applyAsInt(x, y), shown.getRGB(x, y) & 0xffffff,
                             "pixel " + x + ", " + y);
            }
        }
    }

    @Test
    void flipsShowTheBufferWholeInPartAndInAnotherWindow() throws Exception {
        Canvas first = openWindow(10);
        canvas.b(first, width, height);
        drawPattern(width, height);
        canvas.c();
        IntBinaryOperator whole = (x, y) -> x < width && y < height ? pattern(x, y) : BACKGROUND;
        assertShown(first, whole);

        toolkit.l(0xff0000);
        canvas.S(10, 20, 30, 40);
        canvas.S(90, -5, Integer.MAX_VALUE, 10);
        canvas.S(500, 500, 10, 10);
        IntBinaryOperator parts = (x, y) -> {
            boolean flipped = new Rectangle(10, 20, 30, 40).contains(x, y)
                              || new Rectangle(90, 0, 10, 5).contains(x, y);
            return flipped ? 0xff0000 : whole.applyAsInt(x, y);
        };
        assertShown(first, parts);

        Canvas second = openWindow(200);
        canvas.b(second, 33, 111);
        drawPattern(33, 111);
        canvas.c();
        assertShown(second, (x, y) -> x < 33 && y < 111 ? pattern(x, y) : BACKGROUND);
        assertShown(first, parts);
    }

    @Test
    void whatLiesBeyondAnyWindowDoesNotWrapRoundIntoIt() throws Exception {
        Canvas component = openWindow(600);
        canvas.b(component, 70000, 2);
        toolkit.ga(canvas);
        toolkit.M(0, 0, SIZE, 2, 0xff0000, 0);
        canvas.c();
        canvas.S(65536, 0, 10, 2);
        assertShown(component, (x, y) -> y < 2 ? 0xff0000 : BACKGROUND);
    }

    @Test
    void aFlipWithNowhereToGoFailsAndLeavesAwtUnlocked() throws Exception {
        String report = assertThrows(RuntimeException.class, canvas::c).getMessage();
        assertTrue(report.matches(".*java_canvas, file src/toolkit/canvas.cpp, line \\d+"), report);

        canvas.b(new Canvas(), 10, 10);
        assertRaises(RuntimeException.class, "ds.lock 1", canvas::c);
        openWindow(400); // needs the AWT lock on another thread
    }

    @Test
    void anImpossibleBufferIsRefusedAndTheOldOneStays() {
        toolkit.l(7);
        assertIllegalArgument(() -> canvas.b(null, -1, 10));
        assertThrows(OutOfMemoryError.class, () -> canvas.b(null, 65536, 65536));
        assertEquals(7, pixel(99, 79));

        ca other = new ca();
        assertThrows(OutOfMemoryError.class, () -> other.ya(toolkit, null, 32768, 32768));
        assertEquals(0, other.nativeid);
    }
}

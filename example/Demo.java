import java.awt.AWTError;
import java.awt.Canvas;
import java.awt.Dimension;
import java.awt.EventQueue;
import java.awt.Frame;
import java.awt.GraphicsEnvironment;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import javax.imageio.ImageIO;

/**
 * An island, drawn by nuvo. The example is also the tutorial; read it in this order:
 *
 * <ol>
 *   <li>Demo: a window, and the loop that draws and flips;
 *   <li>{@link Scene}: the library's objects from creation to destruction, and one frame;
 *   <li>{@link Camera}: a matrix, and the library's axes and angles;
 *   <li>{@link Textures}: answering the toolkit's callbacks;
 *   <li>{@link Landscape}: ground maps;
 *   <li>{@link Shape} and {@link Props}: models, their shadows and their animation;
 *   <li>{@link Overlay} and {@link PixelFont}: 2-D shapes, sprites and text.
 * </ol>
 */
public final class Demo {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 640;
    private static final long FRAME_MILLIS = 16;

    // AWT's thread only leaves notes here. All calls of the library are made by the main thread.
    private final Set<Integer> keysDown = ConcurrentHashMap.newKeySet();
    private volatile boolean closing;

    private final Frame window = new Frame("nuvo");
    private final Canvas component = new Canvas();

    /** The one argument says where to write a picture if there is no display. */
    public static void main(String[] arguments) throws Exception {
        if (hasDisplay()) {
            new Demo().run();
        } else {
            writePicture(new File(arguments.length > 0 ? arguments[0] : "demo.png"));
        }
    }

    private static boolean hasDisplay() {
        try {
            return !GraphicsEnvironment.getLocalGraphicsEnvironment().isHeadlessInstance();
        } catch (AWTError unreachable) {
            System.err.println(unreachable.getMessage());
            System.err.println(
                    "Set DISPLAY to a display that works, or unset it to get a picture.");
            System.exit(1);
            return false;
        }
    }

    private void run() throws Exception {
        EventQueue.invokeAndWait(this::openWindow);
        try (Scene scene = new Scene()) {
            Dimension size = null;
            long start = System.nanoTime();
            double before = 0;
            while (!closing) {
                if (!component.getSize().equals(size)) {
                    size = component.getSize();
                    scene.resize(component, Math.max(size.width, 1), Math.max(size.height, 1));
                }
                double seconds = (System.nanoTime() - start) / 1e9;
                scene.camera.steer(keysDown, seconds - before);
                before = seconds;

                scene.drawFrame(seconds);
                scene.flip();
                long spent = (long) ((System.nanoTime() - start) / 1e6 - seconds * 1e3);
                Thread.sleep(Math.max(FRAME_MILLIS - spent, 0));
            }
        } finally {
            window.dispose();
        }
    }

    private void openWindow() {
        component.setPreferredSize(new Dimension(WIDTH, HEIGHT));
        component.setIgnoreRepaint(true);
        component.addKeyListener(new KeyAdapter() {
            @Override
            public void keyPressed(KeyEvent event) {
                keysDown.add(event.getKeyCode());
                closing |= event.getKeyCode() == KeyEvent.VK_ESCAPE;
            }

            @Override
            public void keyReleased(KeyEvent event) {
                keysDown.remove(event.getKeyCode());
            }
        });
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                closing = true;
            }
        });
        window.add(component);
        window.pack();
        window.setVisible(true);
        component.requestFocus();
    }

    private static void writePicture(File file) throws IOException {
        BufferedImage picture = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
        try (Scene scene = new Scene()) {
            scene.resize(null, WIDTH, HEIGHT);
            for (int frame = 0; frame < 100; frame++) {
                scene.drawFrame(frame / 60.0);
            }
            picture.setRGB(0, 0, WIDTH, HEIGHT, scene.readPixels(), 0, WIDTH);
        }
        ImageIO.write(picture, "png", file);
        System.out.println("There is no display, so one frame was written to " + file + ".");
    }
}

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;

/** The JDK's software loops, drawing into an image. */
final class Java2d implements Contender {
    private final BufferedImage target =
            new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
    private final Graphics2D pen = target.createGraphics();

    @Override
    public String name() {
        return "Java2D";
    }

    @Override
    public void clear() {
        target.getRaster().setDataElements(0, 0, WIDTH, HEIGHT, BACKGROUND);
    }

    @Override
    public int[] pixels() {
        return (int[]) target.getRaster().getDataElements(0, 0, WIDTH, HEIGHT, null);
    }

    @Override
    public Draw sprite(Sprite sprite) {
        int size = sprite.size();
        BufferedImage image = new BufferedImage(size, size, BufferedImage.TYPE_INT_ARGB_PRE);
        image.setRGB(0, 0, size, size, sprite.pixels(), 0, size);
        return Draw.placed((x, y) -> pen.drawImage(image, x, y, null));
    }

    @Override
    public Draw text(int length) {
        pen.setFont(Text.FONT);
        pen.setColor(new Color(Text.COLOUR));
        return number -> {
            Draw.Place at = Draw.PLACES[number];
            pen.drawChars(Text.LETTERS, number, length, at.x(), at.y() + Text.ASCENT);
        };
    }
}

import java.awt.Font;
import java.util.Random;

/** Random letters, drawn in one colour and without antialiasing. A place is a line's top left. */
final class Text {
    static final Font FONT = new Font("DejaVu Sans Mono", Font.PLAIN, 16);
    static final int ASCENT = 16, ADVANCE = 10;
    static final int COLOUR = 0xffffe0a0;

    /** A draw begins at the letter of its number. */
    static final char[] LETTERS = new char[2 * Draw.COUNT];
    static {
        Random random = new Random(3);
        for (int i = 0; i < LETTERS.length; i++) {
            LETTERS[i] = (char) ((random.nextBoolean() ? 'A' : 'a') + random.nextInt(26));
        }
    }
}

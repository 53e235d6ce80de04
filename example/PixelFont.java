/** Capitals and digits, as a font in one colour. */
final class PixelFont implements AutoCloseable {
    static final int SIZE = 10; // pixels each way
    static final int ADVANCE = 12;

    /** A line of characters, then five lines that picture them, and so on. */
    private static final String[] SHEET = {
            "A     B     C     D     E     F     G     H     I     J     K     L     M     ",
            " ###  ####   #### ####  ##### #####  #### #   #  ###      # #   # #     #   # ",
            "#   # #   # #     #   # #     #     #     #   #   #       # #  #  #     ## ## ",
            "##### ####  #     #   # ####  ####  #  ## #####   #       # ###   #     # # # ",
            "#   # #   # #     #   # #     #     #   # #   #   #   #   # #  #  #     #   # ",
            "#   # ####   #### ####  ##### #      #### #   #  ###   ###  #   # ##### #   # ",
            "N     O     P     Q     R     S     T     U     V     W     X     Y     Z     ",
            "#   #  ###  ####   ###  ####   #### ##### #   # #   # #   # #   # #   # ##### ",
            "##  # #   # #   # #   # #   # #       #   #   # #   # #   #  # #   # #     #  ",
            "# # # #   # ####  # # # ####   ###    #   #   # #   # # # #   #     #     #   ",
            "#  ## #   # #     #  #  #  #      #   #   #   #  # #  ## ##  # #    #    #    ",
            "#   #  ###  #      ## # #   # ####    #    ###    #   #   # #   #   #   ##### ",
            "0     1     2     3     4     5     6     7     8     9     .     :     ",
            " ###    #   ####  ####  #  #  #####  ###  #####  ###   ###              ",
            "#  ##  ##       #     # #  #  #     #         # #   # #   #         #   ",
            "# # #   #    ###   ###  ##### ####  ####     #   ###   ####             ",
            "##  #   #   #         #    #      # #   #   #   #   #     #         #   ",
            " ###   ###  ##### ####     #  ####   ###    #    ###   ###    #         "};

    private final b glyphs = new b();

    PixelFont(c toolkit, k pool) {
        byte[][] masks = new byte[128][];
        int[] sizes = new int[masks.length], noOffsets = new int[masks.length];
        for (int line = 0; line < SHEET.length; line += 6) {
            for (int column = 0; column < SHEET[line].length(); column += 6) {
                char code = SHEET[line].charAt(column);
                masks[code] = maskAt(line + 1, column);
                sizes[code] = SIZE;
            }
        }
        glyphs.MA(toolkit, pool, masks, /* widths= */ sizes, /* heights= */ sizes, noOffsets,
                  noOffsets);
    }

    /** One byte for each pixel, at twice the size of the picture. */
    private static byte[] maskAt(int line, int column) {
        byte[] mask = new byte[SIZE * SIZE];
        for (int i = 0; i < mask.length; i++) {
            char dot = SHEET[line + i / SIZE / 2].charAt(column + i % SIZE / 2);
            mask[i] = (byte) (dot == '#' ? 1 : 0);
        }
        return mask;
    }

    void draw(String text, int x, int y, int colour) {
        for (int i = 0; i < text.length(); i++) {
            glyphs.g(text.charAt(i), x + i * ADVANCE, y, colour, 0);
        }
    }

    @Override
    public void close() {
        glyphs.pa();
    }
}

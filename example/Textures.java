/**
 * The toolkit, with the example's textures. The library asks for a texture by its id when it first
 * needs it, and again whenever it has had to drop it from its cache.
 */
final class Textures extends c {
    static final int NONE = -1;
    static final int SAND = 0;
    static final int GRASS = 1;
    static final int ROCK = 2;
    static final int WATER = 3;
    static final int BRICK = 4;
    static final int LEAVES = 5;
    static final int SAIL = 6;
    static final int MARBLE = 7;
    static final int GLOW = 8;

    private static final int SIZE = 128;
    private static final int KIND_ORDINARY = 0;
    private static final int KIND_WATER = 4;

    /** What stands for each texture on the map. */
    private static final int[] MAP_COLOURS = {
            hsl(8, 3, 80), hsl(17, 4, 36), hsl(6, 0, 52), hsl(36, 5, 44), 0, 0, 0, 0, 0};

    /** The library's 16-bit colour: hue 0 to 63, saturation 0 to 7, lightness 0 to 127. */
    static int hsl(int hue, int saturation, int lightness) {
        return hue << 10 | saturation << 7 | lightness;
    }

    /** A texture is wanted. */
    @Override
    protected boolean wa(short id) {
        int[] texels = new int[SIZE * SIZE];
        for (int i = 0; i < texels.length; i++) {
            texels[i] = texel(id, (i % SIZE + 0.5) / SIZE, (i / SIZE + 0.5) / SIZE);
        }
        A(id, /* colourBlend= */ 0, /* brighten= */ 0, isOpaque(id), hasTexelAlpha(id),
          /* hidden= */ false, /* scrollU= */ 0, scrollV(id), kind(id), MAP_COLOURS[id],
          /* rasterMode= */ 0, /* wrapU= */ true, /* wrapV= */ true, texels);
        return true;
    }

    /** Only its description is wanted, which {@link #R} gives more cheaply than {@link #A}. */
    @Override
    protected boolean k(short id) {
        R(id, 0, 0, isOpaque(id), hasTexelAlpha(id), false, 0, scrollV(id), kind(id),
          MAP_COLOURS[id], 0, true, true);
        return true;
    }

    private static boolean isOpaque(int id) {
        return id != SAIL && id != GLOW;
    }

    private static boolean hasTexelAlpha(int id) {
        return id == GLOW;
    }

    private static int scrollV(int id) {
        return id == MARBLE ? 1 : 0;
    }

    private static int kind(int id) {
        return id == WATER ? KIND_WATER : KIND_ORDINARY;
    }

    /** The colour at u and v, which run from 0 to 1. A texel of 0 is transparent. */
    private static int texel(int id, double u, double v) {
        double grain = Noise.at(u, v, 16, 3) * 2 - 0.5, blotches = Noise.at(u, v, 4, 5) * 2 - 0.5;
        switch (id) {
            case SAND:
                return Noise.mixColours(0xffd8bc84, 0xfffff0c4, (grain + blotches) / 2);
            case GRASS:
                return Noise.mixColours(0xff70a040, 0xffa4c458, (grain + blotches) / 2);
            case ROCK:
                return Noise.mixColours(0xff686064, 0xffe0d8d0, blotches);
            case WATER:
                return Noise.mixColours(0xff1470b0, 0xff58c0e0, blotches * blotches);
            case LEAVES:
                return Noise.mixColours(0xff205030, 0xff70b050, grain);
            case BRICK:
                boolean mortar = v * 8 % 1 < 0.15 || (u * 4 + (int) (v * 8) * 0.5) % 1 < 0.07;
                return mortar ? 0xff988878 : Noise.mixColours(0xffe0c8a8, 0xfffff8e8, blotches);
            case SAIL:
                boolean lattice = u < 0.12 || u > 0.9 || v * 5 % 1 > 0.86;
                return lattice ? 0xff906038 : v > 0.2 ? 0xfffff4e0 : 0;
            case MARBLE:
                return Noise.mixColours(0xff6020c0, 0xffa0f0ff, Math.abs(Math.sin(blotches * 7)));
            default: // GLOW
                double brightness = Math.pow(Math.max(1 - 2 * Math.hypot(u - 0.5, v - 0.5), 0), 2);
                return Noise.mixColours(0x00000000, 0xffffffff, brightness);
        }
    }
}

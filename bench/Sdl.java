import java.nio.IntBuffer;

/** SDL2's keyed blits between surfaces. */
final class Sdl extends NativeTarget implements Contender {
    private final boolean runLengthEncoded;
    private final long destination = surface(target, WIDTH, HEIGHT);

    Sdl(boolean runLengthEncoded) {
        this.runLengthEncoded = runLengthEncoded;
    }

    @Override
    public String name() {
        return runLengthEncoded ? "SDL2, run-length encoded" : "SDL2";
    }

    @Override
    public Draw sprite(Sprite sprite) {
        long source = sprite.kind() == Sprite.Kind.INDEXED
                              ? indexedSurface(sprite.indices(), sprite.size(),
                                               nativeCopy(Sprite.PALETTE))
                              : surface(nativeCopy(sprite.pixels()), sprite.size(), sprite.size());
        setKey(source, runLengthEncoded);
        return Draw.placed((x, y) -> blit(source, destination, x, y));
    }

    static native String version();

    private static native long surface(IntBuffer pixels, int width, int height);

    private static native long indexedSurface(byte[] indices, int size, IntBuffer palette);

    private static native void setKey(long surface, boolean runLengthEncoded);

    private static native void blit(long source, long destination, int x, int y);
}

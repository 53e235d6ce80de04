/**
 * A library and its target. Each prepares those workloads that it is compared on, and preparing
 * one may spoil the one before.
 */
interface Contender extends Target {
    String name();

    /** The whole target, blended unless the colour is opaque. */
    default Draw fill(int argb) {
        throw new UnsupportedOperationException();
    }

    default Draw sprite(Sprite sprite) {
        throw new UnsupportedOperationException();
    }

    /** Stretched to a square of that size, without filtering. */
    default Draw scaled(Sprite sprite, int size) {
        throw new UnsupportedOperationException();
    }

    /** Turned clockwise, without filtering. The place is that of the box round it. */
    default Draw turned(Sprite sprite, double radians) {
        throw new UnsupportedOperationException();
    }

    /** That many glyphs of {@link Text}. */
    default Draw text(int length) {
        throw new UnsupportedOperationException();
    }

    default Draw model(Geometry geometry) {
        throw new UnsupportedOperationException();
    }
}

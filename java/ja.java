/**
 * An affine transform in single precision: where a model stands, or how the camera sees the world.
 * Create it with {@link #Y} and destroy it with {@link #pa}.
 *
 * <p>Angles are in 16384ths of a turn and wrap round. A positive rotation about x turns y toward z,
 * about y turns z toward x, and about z turns x toward y. Results are truncated toward zero. A
 * point's array must hold three ints, or {@link IllegalArgumentException} is thrown.
 */
public class ja {
    /** The address of the native peer, or 0 if there is none. Only the library writes it. */
    long nativeid;

    /** Creates the matrix as the identity. */
    public native void Y();

    /**
     * Destroys the matrix, which must no longer be a toolkit's camera. Doing so twice is harmless.
     */
    public native void pa();

    /** Becomes the identity. */
    public native void K();

    /**
     * Becomes a rotation about the x axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void SA(int angle);

    /**
     * Becomes a rotation about the y axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void s(int angle);

    /**
     * Becomes a rotation about the z axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void WA(int angle);

    /**
     * Becomes a translation.
     *
     * @param x along x
     * @param y along y
     * @param z along z
     */
    public native void C(int x, int y, int z);

    /**
     * Follows the transform with a rotation about the x axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void ba(int angle);

    /**
     * Follows the transform with a rotation about the y axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void CA(int angle);

    /**
     * Follows the transform with a rotation about the z axis.
     *
     * @param angle in 16384ths of a turn
     */
    public native void JA(int angle);

    /**
     * Follows the transform with a translation.
     *
     * @param x along x
     * @param y along y
     * @param z along z
     */
    public native void J(int x, int y, int z);

    /**
     * Becomes the view of a camera. With all angles 0 it looks along z, with x to the right and y
     * downward.
     *
     * @param x where the camera is
     * @param y where the camera is
     * @param z where the camera is
     * @param pitch its turn about x; negative looks down
     * @param yaw its turn about y; positive looks to the right
     * @param roll its turn about z
     */
    public native void IA(int x, int y, int z, int pitch, int yaw, int roll);

    /**
     * Becomes a product. This matrix may be one of the factors.
     *
     * @param outer applied second
     * @param inner applied first
     */
    public native void TA(ja outer, ja inner);

    /**
     * Transforms a point in place.
     *
     * @param point x, y and z
     */
    public native void oa(int[] point);

    /**
     * Transforms a point.
     *
     * @param x of the point
     * @param y of the point
     * @param z of the point
     * @param out receives x, y and z
     */
    public native void KA(int x, int y, int z, int[] out);

    /**
     * Transforms a point back, in place, provided that the matrix only rotates and translates.
     *
     * @param point x, y and z
     */
    public native void M(int[] point);

    /**
     * Transforms a direction: the translation does not apply.
     *
     * @param x of the direction
     * @param y of the direction
     * @param z of the direction
     * @param out receives x, y and z
     */
    public native void N(int x, int y, int z, int[] out);

    /**
     * Becomes a copy.
     *
     * @param other the matrix to copy
     */
    public native void ya(ja other);

    /**
     * Becomes the view of a camera that looks at a point. If the two points are the same, or the
     * third vector lies along the line between them, the camera sees nothing.
     *
     * @param eyeX where the camera is
     * @param eyeY where the camera is
     * @param eyeZ where the camera is
     * @param targetX what it looks at
     * @param targetY what it looks at
     * @param targetZ what it looks at
     * @param upX the direction that becomes the camera's y, which is down the screen
     * @param upY of that direction
     * @param upZ of that direction
     */
    public native void w(int eyeX, int eyeY, int eyeZ, int targetX, int targetY, int targetZ,
                         int upX, int upY, int upZ);
}

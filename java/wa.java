public class wa {
    long nativeid;

    public native void j(c a0, int a1, int a2);

    public native void pa();

    public native int na();

    public native int q();

    public native void VA(fa a0, ja a1, int[] a2, int a3);

    public native void k(fa a0, ja a1, int[] a2, int a3, int a4);

    public native void K(fa a0, fa a1, int a2, int a3, int a4, int a5);

    public native boolean G(fa a0, int a1, int a2, ja a3, boolean a4);

    public native void ia(fa a0, int[] a1, ja a2);

    public native void T(c a0, fa[] a1, ja a2, int[] a3, int a4, int a5);

    public native void FA(c a0, fa a1, ja a2, int[] a3, int a4, int[] a5, int[] a6, int[] a7,
                          short[] a8, byte[] a9, int a10, int[] a11);

    public native void a(c a0, fa[] a1, ja a2, int[] a3, int a4, int[] a5, int[] a6, int[] a7,
                         short[] a8, byte[] a9, int a10, int[] a11);

    public native void ha(c a0, int[] a1, int[] a2, int[] a3, short[] a4, int a5);

    public native void U(c a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7);

    public native void EA(float a0, float a1, float a2, float a3, float a4, float a5, int a6,
                          int a7, int a8);

    public native void ka(da a0, int a1, int a2);

    public native void S(da a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                         byte[][] a8);
}

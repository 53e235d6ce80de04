public class da {
    long nativeid;

    public native void GA(c a0, k a1, int a2, int a3, int[][] a4, int[][] a5, int a6, int a7,
                          int a8);

    public native void pa();

    public native void ta(int a0, int a1, int[] a2, int[] a3, int[] a4, int[] a5, int[] a6,
                          int[] a7, int[] a8, int[] a9, int a10, int a11, int a12, boolean a13);

    public native void U();

    public native int R(int a0, int a1);

    public native int oa(int a0, int a1);

    public native void m(int a0, int a1, int a2);

    public native void H(d a0, int a1, int a2, int a3, int a4, int a5);

    public native void ia(d a0, int a1, int a2, int a3, int a4, int a5);

    public native d q(int a0, int a1, d a2);

    public native void la(int a0, int a1, int a2, int a3, int a4, int a5, int[] a6);

    public native void DA(float[] a0);

    public native void VA(int a0);
}

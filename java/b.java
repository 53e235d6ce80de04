public class b {
    long nativeid;

    public native void MA(c a0, k a1, byte[][] a2, int[] a3, int[] a4, int[] a5, int[] a6);

    public native void pa();

    public native void g(int a0, int a1, int a2, int a3, int a4);

    public native void w(int a0, int a1, int a2, int a3, int a4, g a5, int a6, int a7);

    public native void za(int a0, int a1, int a2, int a3, int a4);
}

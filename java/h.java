public class h {
    long nativeid;

    public native void U(c a0, k a1, byte[][] a2, int[] a3, int[] a4, int[] a5, int[] a6, int[] a7);

    public native void pa();

    public native void g(int a0, int a1, int a2, int a3, boolean a4);

    public native void ma(int a0, int a1, int a2, int a3, boolean a4, g a5, int a6, int a7);

    public native void za(int a0, int a1, int a2, int a3, boolean a4);
}

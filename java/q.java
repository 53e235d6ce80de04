public class q {
    long nativeid;

    public native void N(c a0, k a1, int a2, int a3);

    public native void da(c a0, k a1, int[] a2, int a3, int a4, int a5, int a6);

    public native void b(c a0, k a1, int a2, int a3, int a4, int a5);

    public native int TA();

    public native int d();

    public native int V();

    public native int ga();

    public native void E(int a0, int a1, int a2, int a3, int a4);

    public native void PA(int a0, int a1, int a2, int a3, int a4, int a5, int a6);

    public native void XA(int a0, int a1, int a2, int a3, int a4, int a5, int a6);

    public native void l(int a0, int a1, int a2, int a3);

    public native void KA(int[] a0);

    public native void ta(float a0, float a1, float a2, float a3, float a4, float a5, int a6,
                          int a7, int a8);

    public native void pa();

    public native void W(int a0, int a1, g a2, int a3, int a4);

    public native void MA(float a0, float a1, float a2, float a3, float a4, float a5, g a6, int a7,
                          int a8);

    public native void P(int a0, int a1, int a2, int a3, int[] a4, int a5, int a6);

    public native void D(int a0, int a1, int a2, int a3, int a4, int a5);
}

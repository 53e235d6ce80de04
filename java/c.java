public class c {
    long nativeid;

    public native void OA(Object a0, int a1, int a2);

    public native void pa();

    public native void ta(k a0);

    public native void va(ja a0);

    public native void h(int a0, int a1);

    public native int na();

    public native int sa();

    public native void PA(float a0, float a1);

    public native float s();

    public native float I();

    public native void b(int a0, int a1, int a2, int a3);

    public native int[] t();

    public native void la(int a0, float a1, float a2, float a3, float a4, float a5);

    public native void MA(float a0);

    public native void ha(int a0, int a1, int a2);

    public native void q(int a0, int a1, int a2, int a3);

    public native void r();

    public native void KA(int a0, int a1, int a2, int a3);

    public native void K(int a0);

    public native void ja();

    public native int Z();

    public native int U();

    public native int xa();

    public native void T(int a0, int a1, int a2, int a3, int a4);

    public native void ga(ca a0);

    public native void o(q a0);

    public native void O(na a0);

    public native void H();

    public native void w(int a0, int a1, int a2, int a3);

    public native void IA(int a0, int a1, int a2, int a3);

    public native void p(int[] a0);

    public native int[] N(int a0, int a1, int a2, int a3);

    public native void SA(int a0, int a1, int a2, int a3, int[] a4, int a5, int a6);

    public native void M(int a0, int a1, int a2, int a3, int a4, int a5);

    public native void l(int a0);

    public native void d(int a0, int a1, int a2, int a3, int a4);

    public native void BA(int a0, int a1, int a2, int a3, int a4);

    public native void LA(int a0, int a1, int a2, int a3, int a4, int a5);

    public native void da(int a0, int a1, int a2, int a3, int a4, int a5, g a6, int a7, int a8);

    public native void S(int a0, int a1, int a2, int a3, int a4);

    public native void GA(int a0, g a1, int a2, int a3);

    public native void ua(int a0, int a1, int a2, int a3, int a4, int a5, byte[] a6, int a7,
                          int a8);

    public native boolean a(int a0, int a1, int a2);

    public native void XA(int a0, int a1, int a2, int[] a3);

    public native void DA(int a0, int a1, int a2, int a3, int[] a4);

    public native boolean TA(int a0, int a1, int a2, int a3, int a4, int a5);

    public native void F(int a0, int[] a1, float[] a2);

    public native void R(short a0, int a1, int a2, boolean a3, boolean a4, boolean a5, int a6,
                         int a7, int a8, int a9, int a10, boolean a11, boolean a12);

    public native void A(short a0, int a1, int a2, boolean a3, boolean a4, boolean a5, int a6,
                         int a7, int a8, int a9, int a10, boolean a11, boolean a12, int[] a13);

    public native void ba(int a0);

    protected boolean k(short id) {
        return false;
    }
    protected boolean wa(short id) {
        return false;
    }
    protected void ZA() {}
    protected Object j() {
        return new d();
    }
}

public class fa {
    long nativeid;

    public native void m(c a0, k a1, int a2, int a3, int[] a4, int[] a5, int[] a6, int[] a7,
                         short[] a8, int a9, short[] a10, short[] a11, short[] a12, byte[] a13,
                         byte[] a14, byte[] a15, byte[] a16, short[] a17, short[] a18, int[] a19,
                         byte a20, short[] a21, int a22, byte[] a23, short[] a24, short[] a25,
                         short[] a26, int[] a27, int[] a28, int[] a29, byte[] a30, byte[] a31,
                         int[] a32, int[] a33, int[] a34, int[] a35, int a36, int a37, int a38,
                         int a39, int a40, int a41, int[] a42);

    public native void va(c a0);

    public native void pa();

    public native void k(fa a0, fa a1, int a2, boolean a3, boolean a4);

    public native boolean AA();

    public native void ha();

    public native void e(int a0, int[] a1, int a2, int a3, int a4, int a5, boolean a6);

    public native void W(int a0, int[] a1, int a2, int a3, int a4, boolean a5, int a6, int[] a7);

    public native void la(int a0, int a1, int a2, int a3);

    public native void i(int a0, int a1);

    public native void g(int a0, int a1, da a2, da a3, int a4, int a5, int a6);

    public native int ma();

    public native void B(int a0);

    public native void Q(int a0);

    public native void l(int a0);

    public native void E(int a0);

    public native void ua(int a0);

    public native void S(int a0);

    public native void SA(int a0);

    public native void R(int a0, int a1, int a2);

    public native void YA();

    public native void Z(int a0, int a1, int a2);

    public native int H();

    public native int BA();

    public native int da();

    public native int J();

    public native int ja();

    public native int F();

    public native int K();

    public native int ia();

    public native void q(int a0);

    public native void IA(int a0);

    public native int wa();

    public native int D();

    public native void G(int a0, int a1);

    public native d LA(d a0);

    public native int[] u(ja a0, int a1);
}

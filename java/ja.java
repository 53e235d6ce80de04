public class ja {
    long nativeid;

    public native void Y();

    public native void pa();

    public native void K();

    public native void SA(int a0);

    public native void s(int a0);

    public native void WA(int a0);

    public native void C(int a0, int a1, int a2);

    public native void ba(int a0);

    public native void CA(int a0);

    public native void JA(int a0);

    public native void J(int a0, int a1, int a2);

    public native void IA(int a0, int a1, int a2, int a3, int a4, int a5);

    public native void TA(ja a0, ja a1);

    public native void oa(int[] a0);

    public native void KA(int a0, int a1, int a2, int[] a3);

    public native void M(int[] a0);

    public native void N(int a0, int a1, int a2, int[] a3);

    public native void ya(ja a0);

    public native void w(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
}

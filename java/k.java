public class k {
    long nativeid;

    public native void ta(c a0, int a1);

    public native void pa();

    public native void KA();

    public native void d();
}

public class g {
    long nativeid;

    public native void na(c a0, k a1, int a2, int a3, int[] a4, int[] a5);

    public native void pa();
}

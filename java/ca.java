public class ca {
    long nativeid;

    public native void ya(c a0, java.awt.Canvas a1, int a2, int a3);

    public native void pa();

    public native void b(java.awt.Canvas a0, int a1, int a2);

    public native void c();

    public native void S(int a0, int a1, int a2, int a3);
}

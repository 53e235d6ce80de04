public class d {
    long nativeid;

    public native void pa();
}

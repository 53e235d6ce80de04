// The shared library that stands in for the JDK's JAWT. It only passes the question on to awt.cpp.
#include <jawt.h>

extern "C" {

JNIEXPORT bool (*standingetawt)(JAWT&) = nullptr;

JNIEXPORT jboolean JNICALL JAWT_GetAWT(JNIEnv*, JAWT* functions) {
    return standingetawt != nullptr && standingetawt(*functions);
}
}

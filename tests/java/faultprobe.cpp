/*
 * Lets Java code set off a chosen fault, or recursion of a chosen depth, in native code that runs
 * inside nativeframe. installTranslator hands over to installfaulttranslator.
 */
#include "jni/FaultProbe.h"

#include "native/arrays.h"
#include "native/faulttranslator.h"
#include "platform/bulk.h"

using namespace nuvo;

namespace {

// Read at run time, so that the compiler can't see a fault coming.
volatile int zero = 0;
char* volatile nowhere = reinterpret_cast<char*>(0x10);

int fail(int how) {
    std::array<char, 4096> bytes{};
    switch (how) {
    case FaultProbe_WRITE: return *nowhere = 1;
    case FaultProbe_DIVIDE: return how * 100 / zero;
    case FaultProbe_COPY: copybytes(bytes.data(), nowhere, bytes.size()); return bytes[0];
    case FaultProbe_FILL: fillbytes(nowhere, 0, bytes.size()); return 0;
    case FaultProbe_TRAP: __builtin_trap();
    default: throw std::bad_alloc();
    }
}

// The depth counts up towards zero: -3 makes three more calls and gives -6, while a start above
// zero uses up the stack.
int recurse(int depth) {
    volatile int kept = depth;
    return depth == zero ? 0 : recurse(depth + 1) + kept;
}

} // namespace

JNIEXPORT void JNICALL Java_FaultProbe_installTranslator(JNIEnv*, jclass) {
    installfaulttranslator();
}

JNIEXPORT jint JNICALL Java_FaultProbe_fail(JNIEnv* env, jclass, jint how, jintArray jpinned) {
    return nativeframe(env, [&] {
        // Pinned and written before the fault, so that the fault strikes while the array is still
        // held.
        const arrayelements<jint> pinned(env, jpinned);
        pinned[0] = 1;
        return fail(how);
    });
}

JNIEXPORT jint JNICALL Java_FaultProbe_recurse(JNIEnv* env, jclass, jint depth) {
    return nativeframe(env, [&] { return recurse(depth); });
}

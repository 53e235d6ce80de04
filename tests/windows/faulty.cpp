// The library checks its arguments too well to be made to fault in all these ways.
#include "windows/faulty.h"
#include "native/arrays.h"
#include "platform/bulk.h"

namespace {

// Kept apart, because the compiler would take the assembly for something that can't throw.
[[gnu::noipa]] void suffer(mishap what, jint* address, jint zero) {
    switch (what) {
    case mishap::write: *address = zero; break;
    case mishap::read: zero = *static_cast<volatile jint*>(address); break;
    case mishap::copy: nuvo::copyelements(&zero, address, 1); break;
    case mishap::fill: nuvo::fillbytes(address, 0, 64); break;
    case mishap::divide: *address = nowhere / zero; break;
    case mishap::illegal: asm volatile("ud2"); break;
    case mishap::privileged: asm volatile("hlt"); break;
    case mishap::breakpoint: asm volatile("int3"); break;
    }
}

} // namespace

extern "C" JNIEXPORT void JNICALL provoke(JNIEnv* env, jobject, jintArray array, jint what) {
    nuvo::nativeframe(env, [&] {
        const nuvo::criticalarray<jint> pinned(env, array);
        pinned[0] = 1;
        suffer(mishap{what}, reinterpret_cast<jint*>(nowhere), 0);
    });
}

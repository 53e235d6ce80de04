// Java class k: the memory pool.
#include "jni/k.h"

#include "native/peers.h"
#include "toolkit/toolkit.h"
#include "util/memorymanager/memorypool.h"

using namespace nuvo;

namespace {

void destroypool(void* pool) {
    static_cast<memorypool*>(pool)->close();
    toolkit::refreshtargets();
}

void emptypool(void* pool) {
    static_cast<memorypool*>(pool)->releaseall();
    destroypool(pool);
}

// Any interrupted native may be working on the pool's arrays, so from a callback the memory goes
// only when that native has returned.
void unbindpool(JNIEnv* env, jobject self, void (*dispose)(void*)) {
    if (auto* pool = getnativeid<memorypool>(env, self)) {
        if (nativecall::current().iscallback()) {
            nativecall::postpone(dispose, pool);
        } else {
            dispose(pool);
        }
    }
    setnativeid<memorypool>(env, self, nullptr);
}

} // namespace

JNIEXPORT void JNICALL Java_k_ta(JNIEnv* env, jobject self, jobject jtoolkit, jint capacity) {
    nativeframe(env, [&] {
        auto& owner = peer<toolkit>(env, jtoolkit);
        peerfieldof<memorypool>.of(env, self); // so that binding the new pool can't fail
        setnativeid(env, self, &memorypool::open(owner, owner.javavm, self, capacity));
    });
}

JNIEXPORT void JNICALL Java_k_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { unbindpool(env, self, destroypool); });
}

JNIEXPORT void JNICALL Java_k_KA(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { unbindpool(env, self, emptypool); });
}

JNIEXPORT void JNICALL Java_k_d(JNIEnv* /*env*/, jobject /*self*/) {}

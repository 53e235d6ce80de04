/*
 * Makes the monitor of a Java object the lock of a memory manager, and passes requests for memory
 * and news of moved blocks to the owner. From open to close the pool holds a reference to itself,
 * so that Java alone can keep it alive.
 */
#include "util/memorymanager/memorypool.h"

namespace nuvo {

memorypool::memorypool(poolowner& owner, JavaVM* javavm, jobject javaobject, u32 capacity)
    : memorymanager(capacity), owner(owner), javavm(javavm), javaobject(javavm, javaobject) {}

memorypool& memorypool::open(poolowner& owner, JavaVM* javavm, jobject javaobject, u32 capacity) {
    const auto pool = std::make_shared<memorypool>(owner, javavm, javaobject, capacity);
    pool->heldbyjava = pool;
    return *pool;
}

void memorypool::close() {
    // Held until the function ends, so that the pool isn't destroyed under clearall when no other
    // poolref is left.
    const poolref last = std::move(heldbyjava);
    clearall();
    javaobject = {};
}

void memorypool::requestfree() {
    owner.requestfree();
}

// Only the outermost of nested locks goes to Java.
void memorypool::lock() {
    if (lockdepth++ == 0) {
        JNIEnv* env = threadenv(javavm);
        monitor = javaobject.lock(env);
        // Without the monitor, unlock has nothing to exit.
        if (monitor && env->MonitorEnter(monitor.get()) != JNI_OK) {
            monitor = {};
        }
    }
}

void memorypool::unlock() {
    if (--lockdepth == 0 && monitor) {
        threadenv(javavm)->MonitorExit(monitor.get());
        monitor = {};
    }
}

void memorypool::compact() {
    memorymanager::compact();
    owner.blocksmoved();
}

void memorypool::grown() {
    owner.blocksmoved();
}

} // namespace nuvo

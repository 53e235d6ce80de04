#pragma once

#include "native/references.h"
#include "util/memorymanager/memorymanager.h"

namespace nuvo {

// What a pool needs of the toolkit that it was made with.
class poolowner {
public:
    // Asks Java to destroy objects that it can spare.
    virtual void requestfree() = 0;
    // Blocks have moved.
    virtual void blocksmoved() = 0;

protected:
    ~poolowner() = default;
};

// The peer of Java class k: a memory manager whose lock is the monitor of its Java object.
class memorypool final : public memorymanager {
public:
    // The pool lives until Java has closed it and the last poolref is gone.
    static memorypool& open(poolowner& owner, JavaVM* javavm, jobject javaobject, u32 capacity);
    // Takes the memory from every array of the pool, and lets go of Java. The owner is not told,
    // so it may be gone already.
    void close();

    memorypool(poolowner& owner, JavaVM* javavm, jobject javaobject, u32 capacity);

    void requestfree() override;
    void lock() override;
    void unlock() override;
    void compact() override;

private:
    void grown() override;

    poolowner& owner;
    JavaVM* javavm;
    weakref javaobject;
    poolref heldbyjava;

    int lockdepth = 0;
    localref<> monitor; // while locked; null if the Java object has been collected
};

} // namespace nuvo

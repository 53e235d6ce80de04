#pragma once

#include "native/references.h"
#include "toolkit/texturecache.h"
#include "util/memorymanager/memorypool.h"

namespace nuvo {

// The toolkit's way back to Java: the four callbacks of class c.
//
// A callback may call natives, so pool memory may have moved when it returns. If it throws, the
// running native carries on as if refused, makes no further callback, and ends with that exception.
class javalink : public poolowner, public texturesource {
public:
    JavaVM* javavm = nullptr;
    weakref javaobject;

    bool requesttexture(u16 id) final;
    bool requestrecord(u16 id) final;
    void requestfree() final;

    // A new object of class d. Throws if Java gives anything else.
    localref<> newfootprintobject();

protected:
    // Linked to nothing: every request is refused.
    javalink() = default;
    javalink(JNIEnv* env, jobject object);
    ~javalink() = default;

private:
    template <class result, class call>
    result callback(call&& invoke);
    bool callbooleanmethod(jmethodID method, u16 id);
    void callvoidmethod(jmethodID method);
    localref<> callobjectmethod(jmethodID method);

    jmethodID recordmethod = nullptr;
    jmethodID texturemethod = nullptr;
    jmethodID freemethod = nullptr;
    jmethodID footprintmethod = nullptr;
};

} // namespace nuvo

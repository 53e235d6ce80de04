#pragma once

#include "support/native.h"

namespace standin {

// Where the natives are found.
class library {
public:
    // Those linked into this program.
    library();
    // Those of a shared library, which stays loaded. Throws if it can't be loaded.
    explicit library(const char* path);
    virtual ~library() = default;

    // Null if there is no such export.
    void* find(const char* name) const;

    virtual jvalue enter(const native& method, void* address, JNIEnv* env, jobject self,
                         std::span<const jvalue> arguments) const {
        return method.invoke(address, env, self, arguments);
    }

private:
    void* module;
};

} // namespace standin

/*
 * Hides the platform's dynamic loader behind openmodule and findexport. A constructor obtains the
 * module's handle, and find looks names up in it.
 */
#include "support/library.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin {
namespace {

// A null path stands for the program itself.
#ifdef _WIN32
void* openmodule(const char* path) {
    return path != nullptr ? LoadLibraryA(path) : GetModuleHandleA(nullptr);
}

void* findexport(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}
#else
void* openmodule(const char* path) {
    // RTLD_NOW resolves the library's undefined functions at once, so that a missing one fails
    // here and not at its first call.
    return dlopen(path, RTLD_NOW);
}

void* findexport(void* module, const char* name) {
    return dlsym(module, name);
}
#endif

} // namespace

library::library() : module(openmodule(nullptr)) {}

library::library(const char* path) : module(openmodule(path)) {
    if (module == nullptr) {
        throw std::runtime_error(std::string("can't load ") + path);
    }
}

void* library::find(const char* name) const {
    return findexport(module, name);
}

} // namespace standin

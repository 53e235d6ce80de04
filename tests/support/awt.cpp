#include "support/awt.h"

#include "support/library.h"

namespace standin {
namespace {

awt* current = nullptr;
JAWT_DrawingSurface surface;
JAWT_DrawingSurfaceInfo info;

// Notes a call; false if it is to fail.
bool called(const char* function) {
    current->calls += std::string(function) + " ";
    return current->failing != function;
}

void JNICALL lockawt(JNIEnv*) {
    called("Lock");
}

void JNICALL unlockawt(JNIEnv*) {
    called("Unlock");
}

jint JNICALL locksurface(JAWT_DrawingSurface*) {
    called("LockSurface");
    return current->lockresult;
}

void JNICALL unlocksurface(JAWT_DrawingSurface*) {
    called("UnlockSurface");
}

JAWT_DrawingSurfaceInfo* JNICALL getinfo(JAWT_DrawingSurface*) {
    // Set anew on each call, so a test may change platforminfo between two calls.
    info.platformInfo = current->platforminfo;
    return called("GetDrawingSurfaceInfo") ? &info : nullptr;
}

void JNICALL freeinfo(JAWT_DrawingSurfaceInfo*) {
    called("FreeDrawingSurfaceInfo");
}

JAWT_DrawingSurface* JNICALL getsurface(JNIEnv* env, jobject component) {
    surface = {env, component, locksurface, getinfo, freeinfo, unlocksurface};
    return called("GetDrawingSurface") ? &surface : nullptr;
}

void JNICALL freesurface(JAWT_DrawingSurface*) {
    called("FreeDrawingSurface");
}

bool getawt(JAWT& functions) {
    functions.Lock = lockawt;
    functions.Unlock = unlockawt;
    functions.GetDrawingSurface = getsurface;
    functions.FreeDrawingSurface = freesurface;
    return called("GetAWT") && functions.version == JAWT_VERSION_1_4;
}

void answerwith(decltype(&getawt) function) {
    static const library jawt(STANDIN_JAWT);
    *static_cast<decltype(&getawt)*>(jawt.find("standingetawt")) = function;
}

} // namespace

awt::awt() {
    current = this;
    answerwith(getawt);
}

awt::~awt() {
    answerwith(nullptr);
}

} // namespace standin

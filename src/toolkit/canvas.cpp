/*
 * Keeps a block of pixels for drawing and copies it to an AWT component's native surface. The
 * constructor and later changes of component both go through retarget, while flip and partialflip
 * both end in present, which looks up the component and locks its surface anew on every call.
 */
#include "toolkit/canvas.h"

#include "platform/window.h"
#include "toolkit/toolkit.h"
#include "util/scopeexit.h"

namespace nuvo {

canvas::canvas(JavaVM* javavm, jobject component, int width, int height) : javavm(javavm) {
    retarget(component, width, height);
}

canvas::~canvas() {
    toolkit::releasetarget(*this);
}

SIA<pixel> canvas::allocatebackbuffer(int width, int height) {
    checkrange("width", width, 0);
    checkrange("height", height, 0);
    // Widening first keeps the product exact: 65536 by 65536 is 2^32 pixels, which 32 bits would
    // wrap to 0.
    return SIA<pixel>(i64{width} * height);
}

void canvas::retarget(jobject component, int width, int height) {
    SIA<pixel> buffer = allocatebackbuffer(width, height);
    javacanvas = weakref(javavm, component);
    // The steps that can fail are done, and the old pixels still exist here; the toolkit must let
    // go of them before the next assignment drops them.
    toolkit::releasetarget(*this);
    backbuffer = std::move(buffer);
    bufferwidth = width;
    bufferheight = height;
}

void canvas::flip() const {
    present({0, 0, bufferwidth, bufferheight}, "flip failed");
}

void canvas::partialflip(const rectangle& area) const {
    present(area.intersect({0, 0, bufferwidth, bufferheight}), "backbuffer partial flip failed");
}

void canvas::present(const rectangle& area, const char* failure) const {
    JNIEnv* env = threadenv(javavm);
    const localref<> component = javacanvas.lock(env);
    assertion(static_cast<bool>(component), "java_canvas");

    JAWT awt{};
    awt.version = JAWT_VERSION_1_4;
    const getawtfunction getawt = findgetawt();
    if (getawt == nullptr || getawt(env, &awt) != JNI_TRUE) {
        throw RuntimeException("getawt");
    }
    awt.Lock(env);
    // The guards undo their steps in reverse order, on success and on a throw alike: info, surface
    // lock, surface, then the AWT lock.
    const scopeexit unlockawt([&] { awt.Unlock(env); });

    JAWT_DrawingSurface* surface = awt.GetDrawingSurface(env, component.get());
    if (surface == nullptr) {
        throw RuntimeException("awt.getdrawingsurface");
    }
    const scopeexit freesurface([&] { awt.FreeDrawingSurface(surface); });

    if (const jint result = surface->Lock(surface); (result & JAWT_LOCK_ERROR) != 0) {
        throw RuntimeException(message::format("ds.lock %d", result));
    }
    const scopeexit unlocksurface([&] { surface->Unlock(surface); });

    JAWT_DrawingSurfaceInfo* info = surface->GetDrawingSurfaceInfo(surface);
    if (info == nullptr) {
        throw RuntimeException("ds.getdrawingsurfaceinfo");
    }
    const scopeexit freeinfo([&] { surface->FreeDrawingSurfaceInfo(info); });

    if (!area.empty() && !copytowindow(*info, {backbuffer.data(), bufferwidth, bufferheight,
                                               area.left, area.top, area.width(), area.height()})) {
        throw IllegalStateException(failure);
    }
}

} // namespace nuvo

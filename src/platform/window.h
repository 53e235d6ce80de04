// The two steps of showing a frame that differ between window systems.
#pragma once

#include <jawt.h>

#include <cstdint>

namespace nuvo {

using getawtfunction = jboolean(JNICALL*)(JNIEnv*, JAWT*);

// JAWT_GetAWT, or null while the JVM's AWT library can't be had. It is looked for on demand, so
// that a program which never shows a frame needs no AWT.
getawtfunction findgetawt();

// A non-empty rectangle inside a buffer of 0x??RRGGBB pixels, top row first, without row gaps.
struct windowcopy {
    const std::uint32_t* pixels;
    int bufferwidth, bufferheight;
    int x, y, width, height;
};

// Copies the rectangle to the same place in the window of a locked surface; false if refused.
bool copytowindow(const JAWT_DrawingSurfaceInfo& surface, const windowcopy& copy);

} // namespace nuvo

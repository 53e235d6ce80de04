// What a drawing surface's platformInfo points to on Windows, as far as it is read here.
#pragma once

#include <windows.h>

struct JAWT_Win32DrawingSurfaceInfo {
    void* drawable; // the window or bitmap
    HDC hdc;
};

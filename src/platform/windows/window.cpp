#include "platform/window.h"

#include "platform/windows/jawt_md.h"

#include <string>

namespace nuvo {
namespace {

// JAWT lies beside the JVM's AWT library. Asking for it by its bare name would miss it in some
// JDKs, and would search the current directory too.
HMODULE loadjawt() {
    if (const HMODULE loaded = GetModuleHandleW(L"jawt.dll")) {
        return loaded;
    }
    const HMODULE awt = GetModuleHandleW(L"awt.dll");
    if (awt == nullptr) {
        return nullptr;
    }
    constexpr DWORD longestpath = 32768;
    std::wstring path(longestpath, L'\0');
    path.resize(GetModuleFileNameW(awt, path.data(), longestpath));
    const std::size_t separator = path.rfind(L'\\');
    if (separator == std::wstring::npos) {
        return nullptr;
    }
    path.replace(separator + 1, std::wstring::npos, L"jawt.dll");
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace

getawtfunction findgetawt() {
    static void* found = nullptr;
    if (found == nullptr) {
        if (const HMODULE library = loadjawt()) {
            found = reinterpret_cast<void*>(GetProcAddress(library, "_JAWT_GetAWT@8"));
        }
    }
    return reinterpret_cast<getawtfunction>(found);
}

bool copytowindow(const JAWT_DrawingSurfaceInfo& surface, const windowcopy& copy) {
    const auto* window = static_cast<const JAWT_Win32DrawingSurfaceInfo*>(surface.platformInfo);
    if (window == nullptr) {
        return false;
    }

    BITMAPINFO bitmap{};
    bitmap.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bitmap.bmiHeader.biWidth = copy.bufferwidth;
    bitmap.bmiHeader.biHeight = -copy.bufferheight; // top row first
    bitmap.bmiHeader.biPlanes = 1;
    bitmap.bmiHeader.biBitCount = 32;
    bitmap.bmiHeader.biCompression = BI_RGB;

    // GDI counts the source's y from the bottom even so.
    const int frombottom = copy.bufferheight - copy.y - copy.height;
    return SetDIBitsToDevice(window->hdc, copy.x, copy.y, copy.width, copy.height, copy.x,
                             frombottom, 0, copy.bufferheight, copy.pixels, &bitmap,
                             DIB_RGB_COLORS) != 0;
}

} // namespace nuvo

#include "platform/window.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <jawt_md.h>

namespace nuvo {

getawtfunction findgetawt() {
    static getawtfunction found = nullptr;
    if (found == nullptr) {
        if (void* library = dlopen("libjawt.so", RTLD_LAZY)) {
            found = reinterpret_cast<getawtfunction>(dlsym(library, "JAWT_GetAWT"));
        }
    }
    return found;
}

bool copytowindow(const JAWT_DrawingSurfaceInfo& surface, const windowcopy& copy) {
    const auto* window = static_cast<const JAWT_X11DrawingSurfaceInfo*>(surface.platformInfo);
    if (window == nullptr || (window->depth != 24 && window->depth != 32)) {
        return false;
    }

    XImage image{};
    image.width = copy.bufferwidth;
    image.height = copy.bufferheight;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(copy.pixels));
    image.byte_order = image.bitmap_bit_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = window->depth;
    image.red_mask = 0xff0000;
    image.green_mask = 0x00ff00;
    image.blue_mask = 0x0000ff;
    if (XInitImage(&image) == 0) {
        return false;
    }

    GC context = XCreateGC(window->display, window->drawable, 0, nullptr);
    if (context == nullptr) {
        return false;
    }
    XPutImage(window->display, window->drawable, context, &image, copy.x, copy.y, copy.x, copy.y,
              copy.width, copy.height);
    XFreeGC(window->display, context);
    // Waiting for the server keeps a fast program from queueing frames faster than they show.
    XSync(window->display, False);
    return true;
}

} // namespace nuvo

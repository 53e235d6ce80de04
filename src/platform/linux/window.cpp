#include "platform/window.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <jawt_md.h>

#include <algorithm>
#include <limits>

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

    // X's coordinates have 16 bits. No window reaches further, and the rest would wrap round.
    constexpr int reach = std::numeric_limits<std::int16_t>::max();
    if (copy.x >= reach || copy.y >= reach) {
        return true;
    }

    XImage image{};
    image.width = std::min(copy.x + copy.width, reach);
    image.height = std::min(copy.y + copy.height, reach);
    image.bytes_per_line = copy.bufferwidth * static_cast<int>(sizeof(*copy.pixels));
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
              image.width - copy.x, image.height - copy.y);
    XFreeGC(window->display, context);
    // Waiting for the server keeps a fast program from queueing frames faster than they show.
    XSync(window->display, False);
    return true;
}

} // namespace nuvo

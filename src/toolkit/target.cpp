// The toolkit's render target and clip.
#include "toolkit/canvas.h"
#include "toolkit/rendertarget.h"
#include "toolkit/toolkit.h"

namespace nuvo {

// Null clears only the shared window. This toolkit keeps its own target and clip, and its next
// setclip publishes them again.
void toolkit::targetcanvas(nuvo::canvas* target) {
    if (target == nullptr) {
        rendertarget = {};
        publisher = nullptr;
        return;
    }
    targetbuffer = target;
    targetsprite = nullptr;
    selectpixels(target->pixels(), target->width(), target->height());
}

void toolkit::selectsprite(allocatedmemory<pixel>& target, int targetwidth, int targetheight) {
    targetbuffer = nullptr;
    // The memory object is remembered besides its pixels, because refreshtargets asks it for their
    // address again.
    targetsprite = &target;
    if (target.data() != nullptr) {
        selectpixels(target.data(), targetwidth, targetheight);
    } else {
        selectpixels(nullptr, 0, 0);
    }
}

void toolkit::selectpixels(pixel* target, int targetwidth, int targetheight) {
    pixels = target;
    width = targetwidth;
    height = targetheight;
    // Selecting a target discards both the earlier projection centre and the earlier clip. The
    // centre has to be set before resetclip, which derives the relative bounds from it.
    centrex = static_cast<float>(width) * 0.5F;
    centrey = static_cast<float>(height) * 0.5F;
    resetclip();
}

// Toolkits hold a plain pointer to the canvas, so this has to run before the canvas is destroyed.
// Several toolkits may share one target, hence the walk over the whole list.
void toolkit::releasetarget(const nuvo::canvas& target) {
    for (listcursor<toolkit> cursor(alltoolkits); toolkit* each = cursor.next();) {
        if (each->targetbuffer == &target) {
            each->droptarget();
        }
    }
}

void toolkit::releasetarget(const allocatedmemory<pixel>& target) {
    for (listcursor<toolkit> cursor(alltoolkits); toolkit* each = cursor.next();) {
        if (each->targetsprite == &target) {
            each->droptarget();
        }
    }
}

void toolkit::refreshtargets() {
    for (listcursor<toolkit> cursor(alltoolkits); toolkit* each = cursor.next();) {
        if (each->targetsprite == nullptr) {
            continue;
        }
        // Only the address is renewed. Width, height and clip stay, so the memory must still hold
        // an image of the same size.
        each->pixels = each->targetsprite->data();
        if (each->pixels == nullptr) {
            // The shared window holds a copy of the old address and needs renewing too, but only
            // if it is this toolkit's. Publishing any other toolkit here would take the window
            // away from its owner.
            each->droptarget();
        } else if (publisher == each) {
            each->publish();
        }
    }
}

void toolkit::droptarget() {
    targetbuffer = nullptr;
    targetsprite = nullptr;
    pixels = nullptr;
    // The empty clip makes publish store a null base without computing an address from the null
    // pixels.
    width = height = clipleft = cliptop = clipright = clipbottom = 0;
    deriveclip();
    if (publisher == this) {
        publish();
    }
}

void toolkit::resetclip() {
    setclip({0, 0, width, height});
}

void toolkit::setclip(const rectangle& to) {
    // Keeps the clip inside the target, which the drawing methods rely on when they address
    // pixels: on a target 100 wide, a clip from -10 to 150 becomes 0 to 100.
    const rectangle inside = to.intersect({0, 0, width, height});
    clipleft = inside.left;
    cliptop = inside.top;
    clipright = inside.right;
    clipbottom = inside.bottom;
    deriveclip();
    publish();
}

void toolkit::narrowclip(const rectangle& to) {
    setclip(clip().intersect(to));
}

// Has to run after every change of the clip or the centre. With a clip from 100 to 500 and the
// centre at 400, the relative bounds are -300 and 100, and centrexinclip is 300.
void toolkit::deriveclip() {
    clipleftrel = static_cast<float>(clipleft) - centrex;
    cliprightrel = static_cast<float>(clipright) - centrex;
    cliptoprel = static_cast<float>(cliptop) - centrey;
    clipbottomrel = static_cast<float>(clipbottom) - centrey;
    centrexinclip = centrex - static_cast<float>(clipleft);
    centreyinclip = centrey - static_cast<float>(cliptop);
}

void toolkit::publish() {
    publisher = this;
    rendertarget = {.base = clip().empty() ? nullptr : pixelat(clipleft, cliptop),
                    .width = saturatetoint(i64{clipright} - clipleft),
                    .height = saturatetoint(i64{clipbottom} - cliptop),
                    .pitch = width};
}

// The area must lie within the target, as nothing is clipped here. The scan counts pixels, not
// bytes.
void toolkit::readpixels(const rectangle& area, pixel* to, int scan) const {
    for (int row = 0; row < area.height() && !area.empty(); ++row) {
        copyelements(to + row * scan, pixelat(area.left, area.top + row), area.width());
    }
}

void toolkit::writepixels(const rectangle& area, const pixel* from, int scan) const {
    for (int row = 0; row < area.height() && !area.empty(); ++row) {
        copyelements(pixelat(area.left, area.top + row), from + row * scan, area.width());
    }
}

} // namespace nuvo

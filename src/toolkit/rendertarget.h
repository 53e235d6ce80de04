#pragma once

#include "util/pixel.h"

namespace nuvo {

// The part of a target that lies inside the clip.
struct clipwindow {
    pixel* base = nullptr; // the top-left pixel; null if the window is empty
    int width = 0;         // these two are 0 or less for an empty or inverted clip
    int height = 0;
    int pitch = 0; // pixels from one row to the next
};

// Where triangles go: the window of the toolkit that changed its target or clip last. Any
// allocation or call into Java may change it.
inline clipwindow rendertarget;

} // namespace nuvo

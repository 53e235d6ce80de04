// The ways in which source pixels meet the target's, for whatever draws from an image.
#pragma once

#include "util/lanes.h"

namespace nuvo {

// d = s
struct overwrite {
    pixels4 operator()(pixels4 source, pixels4 /*target*/) const { return source; }
};

// d = (s * a + d * (256 - a)) >> 8 on all four bytes, a being the source's own alpha.
struct alphaover {
    pixels4 operator()(pixels4 source, pixels4 target) const {
        return interpolate(target, source, alphaof(source));
    }
};

// d = min(255, s + d) on all four bytes.
struct saturatingadd {
    pixels4 operator()(pixels4 source, pixels4 target) const {
        return addsaturated(source, target);
    }
};

} // namespace nuvo

// What has been drawn since Java last asked. Both wrap round.
#pragma once

#include "util/numbers.h"

namespace nuvo {

inline u32 trianglecount = 0; // triangles submitted, visible or not
inline u32 modelcount = 0;    // models that passed the view test

} // namespace nuvo

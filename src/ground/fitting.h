// How a model is made to stand on the ground.
#pragma once

#include "ground/groundmap.h"

namespace nuvo {

// By Java's numbers.
enum class fitmode {
    follow = 1,  // every vertex moves with the ground beneath it
    taper = 2,   // the same, but less and less toward a height
    tilt = 3,    // the model turns and moves as a whole
    hang = 4,    // it hangs under the second map
    stretch = 5, // it reaches from the first map to the second
};

struct groundfit {
    fitmode mode;
    // For taper, the fraction of the model's height in 16.16. For tilt, four bytes, the lowest
    // first: sizex / 4, sizez / 4, maxpitch / 64 and maxroll / 64.
    i32 parameter;
    const groundmap& ground;
    const groundmap* second; // may be null
    worldpoint at;           // of the model's origin
};

struct groundtilt {
    worldpoint at;
    int sizex, sizez;      // of the rectangle that the model stands on; 0 for no turn that way
    int maxpitch, maxroll; // 0 for no limit
};

} // namespace nuvo

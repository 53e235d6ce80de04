// The toolkit's point lights, brought into the space of the model being drawn.
#pragma once

#include "toolkit/lighting.h"
#include "util/lanes.h"

namespace nuvo {

// One light to a lane, so that four cost hardly more than one.
class pointlightset {
public:
    pointlightset() = default; // none
    pointlightset(const lighting& lights, const matrix& instance);

    bool any() const { return count > 0; }

    // colour * (1 + the sum of light colour * range * cosine / distance^2); alpha stays.
    pixel addpointlights(pixel colour, const vector4& position, const vector4& normal) const;

private:
    int count = 0;
    floats4 pointlightx{}, pointlighty{}, pointlightz{};
    floats4 ranges{};
    std::array<pixel, maxpointlights> colours{};
};

} // namespace nuvo

#include "scene/model.h"

namespace nuvo {

void model::require(u32 functions, const char* complaint) const {
    if (!permits(functions)) {
        throw IllegalStateException(complaint);
    }
}

void model::checkmemory() const {
    // An array that came through a cache may lie in another pool than the model's.
    const auto anycleared = [](const auto&... arrays) { return (arrays.iscleared() || ...); };
    if ((memorymanager && memorymanager->isemptied()) ||
        anycleared(positions, vertexnormals, fhsl, litcolours, facenormals, facetypes, facealpha,
                   textureids, billboardparams)) {
        throw IllegalStateException("the model's pool has been emptied");
    }
}

memorymanager& model::needpool() const {
    if (!memorymanager) {
        throw IllegalStateException("the model is empty");
    }
    return *memorymanager;
}

} // namespace nuvo

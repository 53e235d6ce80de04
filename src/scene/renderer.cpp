#include "scene/renderer.h"

namespace nuvo {

renderer::renderer(nuvo::toolkit& toolkit, int facecapacity, int pointcapacity)
    : toolkit(toolkit), pointcapacity(pointcapacity), facecapacity(facecapacity),
      projected(pointcapacity), heights(pointcapacity) {}

projection renderer::projectioninclip() const {
    return {toolkit.near, toolkit.centrexinclip, toolkit.centreyinclip, toolkit.scalex,
            toolkit.scaley};
}

projection renderer::projectionintarget() const {
    return {toolkit.near, toolkit.centrex, toolkit.centrey, toolkit.scalex, toolkit.scaley};
}

std::span<projectedvertex> renderer::reservevertices(int count) {
    if (count > pointcapacity) {
        throw RuntimeException("nump invalid");
    }
    return projected.span().first(count);
}

} // namespace nuvo

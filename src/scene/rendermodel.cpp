// A model that is in view, from its vertices to its triangles: project, cull and sort, order,
// drive. Only the last stage calls Java, so the others may hold pointers into the model's arrays.
#include "scene/billboards.h"
#include "scene/facedrivers.h"
#include "toolkit/rendertarget.h"

namespace nuvo {
namespace {

enum class verdict { culled, whole, crossing };

// Works in camera space, as the corners that are too near have no place on the screen.
bool facescamera(const projectedvertex& a, const projectedvertex& b, const projectedvertex& c) {
    const auto point = [](const projectedvertex& v) { return vector3{v.x(), v.y(), v.z()}; };
    return dot(point(b), cross(point(a) - point(b), point(c) - point(b))) > 0;
}

struct faceculler {
    float width;   // of the clip window
    float near;    // the near plane
    bool crossing; // some vertex of the model is nearer than that

    // A billboard may reach into view from a face that is not.
    verdict operator()(const projectedvertex& a, const projectedvertex& b, const projectedvertex& c,
                       bool billboard) const {
        if (crossing) {
            const int toonear = int{a.z() < near} + int{b.z() < near} + int{c.z() < near};
            if (toonear > 0) {
                return toonear < 3 && facescamera(a, b, c) ? verdict::crossing : verdict::culled;
            }
        }
        const bool visible = billboard || (frontfacing(a, b, c) && !besidewindow(a, b, c, width));
        return visible ? verdict::whole : verdict::culled;
    }
};

} // namespace

void renderer::rendermodel(model& mesh, const modeldraw& how, sighting seen) {
    if (mesh.facecount > facecapacity) {
        throw RuntimeException("numf invalid");
    }
    reservevertices(mesh.vertexcount);

    const bool crossing = projectvertices(mesh, seen.modelview, how.divisor);
    if (mesh.billboards.count() > 0) {
        placebillboards(mesh, seen.modelview, projection::intarget(toolkit), how.divisor);
        indexbillboards(mesh);
    }
    if (how.withpoints) {
        worldpoints.project(toolkit, seen.depths);
    }
    if (toolkit.heightfog) {
        measureheights(mesh, how.instance);
    }

    buckets.begin(seen.depths);
    if (!sortfaces(mesh, crossing)) {
        return;
    }
    if (how.withpoints) {
        sortpoints();
    }
    drive(mesh, order(mesh), seen.fog);
}

// Answers whether any vertex is nearer than the near plane.
bool renderer::projectvertices(const model& mesh, const matrix& modelview, int divisor) {
    const projection view = projection::inclip(toolkit);
    if (divisor == perspective) {
        return modelview.transformproject(mesh.drawnpositions(), projected.data(), view);
    }
    return modelview.transformprojectscaled(mesh.drawnpositions(), projected.data(), view, divisor);
}

void renderer::measureheights(const model& mesh, const matrix& instance) {
    const vector3 up{instance.a(1, 0), instance.a(1, 1), instance.a(1, 2)};
    const float base = instance.t(1);
    std::ranges::transform(mesh.drawnpositions(), heights.data(), [&](const vector4& p) {
        return up.x * p.x + up.y * p.y + up.z * p.z + base;
    });
}

// Of several billboards on one face, the last is drawn.
void renderer::indexbillboards(const model& mesh) {
    std::fill_n(facebillboard.data(), mesh.facecount, nobillboard);
    for (int index = 0; index < mesh.billboards.count(); ++index) {
        facebillboard[mesh.billboards[index].face] = index;
    }
}

// False if a face lies outside the depths that the model's bounds promised. The model is then not
// drawn at all.
bool renderer::sortfaces(const model& mesh, bool crossing) {
    const faceculler cull{static_cast<float>(rendertarget.width), toolkit.near, crossing};
    const bool billboards = mesh.billboards.count() > 0;
    const facetype* types = mesh.facetypes.data();
    const u8* alphas = mesh.facealpha.data();
    const projectedvertex* vertices = projected.data();
    const u16* cornersa = mesh.facea.data();
    const u16* cornersb = mesh.faceb.data();
    const u16* cornersc = mesh.facec.data();

    for (int face = 0, count = mesh.facecount; face < count; ++face) {
        if ((types != nullptr && types[face] == facetype::hidden) ||
            (alphas != nullptr && alphas[face] == invisiblealpha)) {
            continue;
        }
        const projectedvertex& a = vertices[cornersa[face]];
        const projectedvertex& b = vertices[cornersb[face]];
        const projectedvertex& c = vertices[cornersc[face]];
        const verdict found = cull(a, b, c, billboards && facebillboard[face] != nobillboard);
        if (found == verdict::culled) {
            continue;
        }
        nearflags[face] = found == verdict::crossing;
        if (!buckets.insert(face, (a.z() + b.z() + c.z()) * onethird)) {
            return false;
        }
    }
    return true;
}

void renderer::sortpoints() {
    for (int point = 0; point < worldpoints.count(); ++point) {
        if (worldpoints.depth(point) >= toolkit.near) {
            buckets.insert(facecapacity + point, worldpoints.depth(point));
        }
    }
}

std::span<const drawentry> renderer::order(const model& mesh) {
    const std::span<drawentry> entries = buckets.fartonear();
    if (!mesh.facepriorities.isnull()) {
        priorities.arrange(entries, [&](int index) -> int {
            return index < facecapacity ? mesh.facepriorities[index]
                                        : worldpoints.priority(index - facecapacity);
        });
    }
    return entries;
}

void renderer::drive(const model& mesh, std::span<const drawentry> entries, bool fog) {
    facedrivers drivers(*this, mesh);
    const auto driver = fog                 ? &facedrivers::drawfacefogged
                        : pointlights.any() ? &facedrivers::drawfacepointlit
                                            : &facedrivers::drawface;
    const bool showpoints = !fog || mesh.facepriorities.isnull();
    for (const drawentry entry : entries) {
        if (entry.index < facecapacity) {
            (drivers.*driver)(entry.index);
        } else if (showpoints) {
            worldpoints.drawworldpointsprite(toolkit, entry.index - facecapacity);
        }
    }
}

} // namespace nuvo

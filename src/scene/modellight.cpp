// Normals, and the directional light that is baked into a model's colours.
#include "scene/model.h"
#include "scene/shading.h"
#include "toolkit/toolkit.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace nuvo {
namespace {

// The light divisors at which the directional light has its natural strength.
constexpr float smoothcontrast = 768;
constexpr float flatcontrast = 512;

constexpr float seamtolerance = 0.01F; // vertices closer than this on every axis are one

// Of length 1, or 0 for a face without area.
vector4 unitnormal(const std::array<vector3, 3>& corners) {
    const vector3 normal = normalof(corners);
    const double x = normal.x;
    const double y = normal.y;
    const double z = normal.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    const auto unit = [&](double value) {
        return static_cast<float>(length != 0 ? value / length : value);
    };
    return {unit(x), unit(y), unit(z), 1};
}

bool contains(const modelbounds& box, vector3 p) {
    const auto within = [](float value, float least, float most) {
        return value >= least && value <= most;
    };
    return within(p.y, box.miny, box.maxy) && within(p.x, box.minx, box.maxx) &&
           within(p.z, box.minz, box.maxz);
}

bool coincide(vector3 a, const vector4& b) {
    const auto close = [](double p, double q) { return std::abs(p - q) < seamtolerance; };
    return close(a.x, b.x) && close(a.z, b.z) && close(a.y, b.y);
}

// Finds the vertices with a normal that lie at a point. They are sorted by their height along a
// slanting line, on which few vertices of a grid or a flat wall are level with each other.
class vertexfinder {
public:
    explicit vertexfinder(const model& mesh) : mesh(mesh) {
        for (int vertex = 0; vertex < mesh.drawnvertexcount; ++vertex) {
            const double height = heightof(mesh.positions[vertex].xyz());
            if (mesh.vertexnormals[vertex].w != 0 && std::isfinite(height)) {
                byheight.emplace_back(height, vertex);
            }
        }
        std::sort(byheight.begin(), byheight.end());
        found.reserve(byheight.size());
    }

    // In the model's order, on which the rounding of a sum depends. Allocates nothing.
    std::span<const int> at(vector3 point) {
        constexpr double reach = 3.0 * seamtolerance; // no axis weighs more than 1
        const double height = heightof(point);
        found.clear();
        auto next = std::lower_bound(byheight.begin(), byheight.end(), entry{height - reach, 0});
        for (; next != byheight.end() && next->first < height + reach; ++next) {
            if (coincide(point, mesh.positions[next->second])) {
                found.push_back(next->second);
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    using entry = std::pair<double, int>; // height and vertex

    static double heightof(vector3 p) { return p.x + 0.7548777 * p.y + 0.5698403 * p.z; }

    const model& mesh;
    std::vector<entry> byheight;
    std::vector<int> found;
};

void needsharednormals(model& of) {
    if (of.sharednormals.isnull()) {
        of.sharednormals = {*of.memorymanager, of.drawnvertexcount};
    }
}

void addsharednormal(model& to, int vertex, const vector4& normal) {
    vector4& sum = to.sharednormals[vertex];
    if (sum.w == 0) {
        sum = to.vertexnormals[vertex];
    }
    sum += normal;
}

} // namespace

void model::computenormals() {
    const std::lock_guard locked(needpool());
    vertexnormals.release();
    facenormals.release();
    allocatedmemory<vector4> sums(needpool(), drawnvertexcount);
    facenormals = {needpool(), facecount};

    for (int face = 0; face < facecount; ++face) {
        const vector4 normal = unitnormal(pointsat(corners(face)));
        if (type(face) == facetype::smooth) {
            for (const u16 vertex : corners(face)) {
                sums[vertex] += normal;
            }
        } else if (type(face) == facetype::flat) {
            facenormals[face] = normal;
        }
    }
    for (vector4& sum : sums.span()) {
        if (sum.w != 0) {
            const vector3 mean = sum.xyz() * (1 / sum.w);
            sum = {mean.x, mean.y, mean.z, 1};
        }
    }
    vertexnormals = std::move(sums);
}

pixel model::facecolour(u16 textureid, u16 hsl) const {
    const pixel rgb = scaledhsl(hsl, lightnessscale);
    const texturerecord* record = toolkit->getrecord(textureid);
    return record != nullptr ? texturetint::of(record).apply(rgb, lightnessscale) : rgb;
}

// The colour keeps its alpha.
pixel model::lightintensity(const vector4& normal, pixel colour, float scale) const {
    return (colour & alphamask) | directionallight(*toolkit, normal, colour & rgbmask, scale);
}

void model::light() {
    assertion(!fhsl.isnull(), "!fhsl.isnull()");
    neednormals();
    if (litcolours.isnull()) {
        litcolours = {needpool(), facecount};
    }

    // Without a divisor there is only the ambient light.
    const float strength = lightdivisor != 0 ? 1 / static_cast<float>(lightdivisor) : 0;
    const float smoothscale = smoothcontrast * strength;
    const float flatscale = flatcontrast * strength;
    for (int face = 0; face < facecount; ++face) {
        const u16 textureid = face < texturedfacecount ? textureids[face] : notexture;
        const pixel rgb = facecolour(textureid, fhsl[face]);
        const pixel colour = opacity(face) | rgb;
        if (type(face) == facetype::smooth) {
            litcolours[face] = {lightintensity(smoothnormal(facea[face]), colour, smoothscale),
                                lightintensity(smoothnormal(faceb[face]), colour, smoothscale),
                                lightintensity(smoothnormal(facec[face]), colour, smoothscale)};
        } else if (type(face) == facetype::flat) {
            litcolours[face].fill(lightintensity(facenormals[face], colour, flatscale));
        }
    }

    if (!permitsany(relightmask)) {
        fhsl.release();
    }
}

void model::unlight() {
    if (std::exchange(colourschanged, false)) {
        litcolours.release();
    }
    boundsvalid = false;
}

void model::sharelight(model& other, vector3 offset) {
    for (const model* side : {this, &other}) {
        side->require(FM_SHARELIGHT,
                      "Can't sharelight if functionmask does not contain FM_SHARELIGHT");
    }
    for (model* side : {this, &other}) {
        side->computebounds();
        side->computenormals();
    }
    vertexfinder partners(other);
    for (int mine = 0; mine < drawnvertexcount; ++mine) {
        const vector3 there = positions[mine].xyz() - offset;
        if (vertexnormals[mine].w == 0 || !contains(other.bounds, there)) {
            continue;
        }
        for (const int theirs : partners.at(there)) {
            // Nothing may fail after the first sum, or the seam would be left half joined.
            needsharednormals(*this);
            needsharednormals(other);
            addsharednormal(*this, mine, other.vertexnormals[theirs]);
            addsharednormal(other, theirs, vertexnormals[mine]);
        }
    }
}

} // namespace nuvo

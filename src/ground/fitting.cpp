#include "ground/fitting.h"

#include "scene/model.h"
#include "toolkit/tables.h"

#include <cmath>

namespace nuvo {
namespace {

// The reciprocal of the angle step as a float holds it.
constexpr double stepsperradian = 2607.594515054685;

// Java's division, modulo 2^32.
i32 wrapdivide(i32 a, i32 b) {
    return static_cast<i32>(i64{a} / b);
}

// A model's bounds from above, in the world.
struct groundbox {
    i64 left, right, front, back;

    // With a tile to spare on the far sides.
    bool lieson(const groundmap& map) const {
        return left >= 0 && front >= 0 && (right >> map.tileshift) + 1 < map.width &&
               (back >> map.tileshift) + 1 < map.depth;
    }

    // True if the four grid corners round the box are at this height.
    bool islevel(const groundmap& map, int y) const {
        for (const i64 x : {left, right + map.tilesize - 1}) {
            for (const i64 z : {front, back + map.tilesize - 1}) {
                const gridplace corner{saturatetoint(x >> map.tileshift),
                                       saturatetoint(z >> map.tileshift)};
                if (!rectangle{0, 0, map.width + 1, map.depth + 1}.contains(corner.x, corner.z) ||
                    map.heights[map.cornerindex(corner)] != y) {
                    return false;
                }
            }
        }
        return true;
    }
};

bool usessecond(fitmode mode) {
    return mode == fitmode::hang || mode == fitmode::stretch;
}

bool isworthfitting(const groundfit& fit, const modelbounds& bounds) {
    const auto [x, y, z] = fit.at;
    const groundbox box{i64{x} + bounds.minx, i64{x} + bounds.maxx, i64{z} + bounds.minz,
                        i64{z} + bounds.maxz};
    if (fit.mode != fitmode::hang && !box.lieson(fit.ground)) {
        return false;
    }
    return usessecond(fit.mode) ? fit.second != nullptr && box.lieson(*fit.second)
                                : !box.islevel(fit.ground, y);
}

// Whether the fitting reaches a vertex that is not drawn, and so is not within the bounds.
bool reachesextravertex(const groundfit& fit, int x, int z) {
    const auto over = [&](const groundmap& map, int margin) {
        return rectangle{0, 0, map.width - margin, map.depth - margin}.contains(x >> map.tileshift,
                                                                                z >> map.tileshift);
    };
    return (fit.mode == fitmode::hang || over(fit.ground, fit.mode == fitmode::follow ? 0 : 1)) &&
           (!usessecond(fit.mode) || over(*fit.second, 1));
}

float real(i32 value) {
    return static_cast<float>(value);
}

// The whole rise at y = 0, and none from that fraction of the way to the top on.
std::optional<float> taperedheight(float y, int top, i32 fraction, int rise) {
    if (top == 0) {
        return std::nullopt;
    }
    const i32 up = wrapdivide(wrapmultiply(truncatetoint(y), fixedone), top);
    if (up >= fraction) {
        return y;
    }
    if (fraction == 0) {
        return std::nullopt;
    }
    return y + real(wrapdivide(wrapmultiply(wrapsubtract(fraction, up), rise), fraction));
}

// The new y of a vertex that lies over (x, z) in the world. None if that takes a division by 0, in
// which case the fitting moves no other vertex either.
std::optional<float> fittedheight(const groundfit& fit, const modelbounds& bounds, int x, float y,
                                  int z) {
    const int ground = groundheight(fit.ground, x, z);
    const int base = fit.at.y;
    const int tallness = bounds.maxy - bounds.miny;
    switch (fit.mode) {
    case fitmode::follow: return (real(ground) + y) - real(base);
    case fitmode::taper:
        return taperedheight(y, bounds.miny, fit.parameter, wrapsubtract(ground, base));
    case fitmode::hang:
        return (real(wrapsubtract(groundheight(*fit.second, x, z), base)) + real(tallness)) + y;
    case fitmode::stretch: {
        if (tallness == 0) {
            return std::nullopt;
        }
        const i32 share = wrapdivide(wrapmultiply(truncatetoint(y), 256), tallness);
        const i32 gap = wrapsubtract(ground, groundheight(*fit.second, x, z));
        return real(wrapmultiply(share, gap) >> 8) - real(wrapsubtract(base, ground));
    }
    default: return y;
    }
}

// None if the rectangle does not lie on the map with a tile to spare.
std::optional<groundtilt> unpacktilt(const groundfit& fit) {
    const auto byte = [&](int i) { return fit.parameter >> (8 * i) & 0xff; };
    const groundtilt tilt{fit.at, byte(0) * 4, byte(1) * 4, byte(2) * 64, byte(3) * 64};
    const groundbox box{i64{fit.at.x} - tilt.sizex / 2, i64{fit.at.x} + tilt.sizex / 2,
                        i64{fit.at.z} - tilt.sizez / 2, i64{fit.at.z} + tilt.sizez / 2};
    return box.lieson(fit.ground) ? std::optional(tilt) : std::nullopt;
}

// Turns a model to the slope between two heights that lie a run apart.
void lean(model& shape, axis about, int from, int to, int run, int limit) {
    if (run == 0) {
        return;
    }
    const long double rise = real(from) - real(to);
    const auto radians = static_cast<double>(std::atan2(rise, static_cast<long double>(run)));
    int angle = truncatetoint(radians * stepsperradian) & (fullturn - 1);
    if (angle == 0) {
        return;
    }
    if (limit != 0) {
        angle = angle > fullturn / 2 ? std::max(angle, fullturn - limit) : std::min(angle, limit);
    }
    shape.rotate(about, angle);
}

} // namespace

void model::fittoground(const groundfit& fit) {
    require(fit.mode == fitmode::tilt ? FM_CHANGE_X | FM_CHANGE_Y | FM_CHANGE_Z : FM_CHANGE_Y);
    if (!isworthfitting(fit, needbounds())) {
        return;
    }
    if (fit.mode == fitmode::tilt) {
        const std::optional<groundtilt> tilt = unpacktilt(fit);
        if (!tilt) {
            return;
        }
        tilttoground(fit.ground, *tilt);
    } else {
        for (int i = 0; i < vertexcount; ++i) {
            vector4& position = positions[i];
            const int x = wrapadd(truncatetoint(position.x), fit.at.x);
            const int z = wrapadd(truncatetoint(position.z), fit.at.z);
            if (i >= drawnvertexcount && !reachesextravertex(fit, x, z)) {
                continue;
            }
            const std::optional<float> y = fittedheight(fit, bounds, x, position.y, z);
            if (!y) {
                return;
            }
            position.y = *y;
        }
    }
    boundsvalid = false;
}

// Each side of the rectangle counts with its higher end, and the model rests on the higher
// diagonal.
void model::tilttoground(const groundmap& ground, const groundtilt& tilt) {
    const auto heightat = [&](int sidex, int sidez) {
        return groundheight(ground, wrapadd(tilt.at.x, sidex * (tilt.sizex / 2)),
                            wrapadd(tilt.at.z, sidez * (tilt.sizez / 2)));
    };
    const int frontleft = heightat(-1, -1);
    const int frontright = heightat(1, -1);
    const int backleft = heightat(-1, 1);
    const int backright = heightat(1, 1);
    lean(*this, axis::x, std::min(frontleft, frontright), std::min(backleft, backright), tilt.sizez,
         tilt.maxpitch);
    lean(*this, axis::z, std::min(frontleft, backleft), std::min(frontright, backright), tilt.sizex,
         tilt.maxroll);
    const int rest = std::min(wrapadd(frontright, backleft), wrapadd(frontleft, backright)) >> 1;
    if (rest != tilt.at.y) {
        translate(0, wrapsubtract(rest, tilt.at.y), 0);
    }
}

} // namespace nuvo

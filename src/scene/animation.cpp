// Animation steps. The operations are written once, over a selection that says which vertices,
// faces and billboards take part.
#include "scene/animation.h"

#include "scene/model.h"
#include "scene/rotation.h"

#include <utility>

namespace nuvo {
namespace {

// A step of 128 keeps the size, 64 halves it. Scaling inside a frame does not use this unit.
constexpr float scaleunit = 1.0F / 128;
// A fade step of 5 changes alpha by 40.
constexpr int fadeunit = 8;

// ---- Selections

// Every element, once.
struct wholemodel {
    // Only refers to the model, which must outlive the selection.
    const model& of;

    void vertices(auto visit) const { upto(of.vertexcount, visit); }
    void faces(auto visit) const { upto(of.facecount, visit); }
    void billboards(auto visit) const { upto(of.billboards.count(), visit); }
    static bool reachesfaces() { return true; }
    static bool namesfaces() { return true; }

    static void upto(int count, auto visit) {
        for (int i = 0; i < count; ++i) {
            visit(i);
        }
    }
};

// The members of some groups, as often as they are listed.
struct listedgroups {
    // A vertex in two listed groups, or in one group listed twice, is visited twice, so a
    // translation by 10 moves it by 20.
    const model& of;
    std::span<const i32> labels;
    std::optional<u32> mask; // passes over the elements whose own mask has none of its bits

    void vertices(auto visit) const { members(of.vertexgroups, of.vertexmasks.data(), visit); }
    void faces(auto visit) const { members(of.facegroups, of.facemasks.data(), visit); }
    // Billboards have no masks of their own, so a mask never holds one back.
    void billboards(auto visit) const { members(of.billboardgroups, nullptr, visit); }
    // Asks whether the model has face groups at all, not whether a label matches one.
    bool reachesfaces() const { return !of.facegroups.isnull(); }
    bool namesfaces() const {
        // Looks at labels only: a group counts even if the mask then passes over all its faces.
        return std::any_of(labels.begin(), labels.end(),
                           [&](i32 label) { return of.facegroups.has(label); });
    }

    void members(const grouptable& table, const u16* masks, auto visit) const {
        for (const i32 label : labels) {
            for (const u16 element : table.members(label)) {
                // With a mask of 6, an element whose mask is 4 is visited and one whose mask is 9
                // is not. A mask of 0 lets no masked element through, unlike an absent mask, which
                // lets all through.
                if (!mask || masks == nullptr || (masks[element] & *mask) != 0) {
                    visit(element);
                }
            }
        }
    }
};

// ---- Operations

// The three turns of a step, of which those by 0 are left out.
class eulerturn {
public:
    // Takes the sines and cosines once, so that each vertex costs only the rotations.
    explicit eulerturn(const animationstep& step)
        : step(step), x(sincosof(step.a)), y(sincosof(step.b)), z(sincosof(step.c)) {}

    void operator()(vector4& v) const {
        // The order is x, z, y when xfirst is set and z, x, y otherwise. Turns do not commute, so
        // the order changes the result.
        turnif(step.xfirst && step.a != 0, axis::x, x, v);
        turnif(step.c != 0, axis::z, z, v);
        turnif(!step.xfirst && step.a != 0, axis::x, x, v);
        turnif(step.b != 0, axis::y, y, v);
    }

private:
    static void turnif(bool wanted, axis about, sinecosine by, vector4& v) {
        if (wanted) {
            rotateabout(about, by, v);
        }
    }

    animationstep step;
    sinecosine x, y, z;
};

// The sum is formed in 64 bits and then clamped, so it cannot overflow: 250 plus 40 with a limit
// of 255 gives 255, and 10 minus 40 gives 0. The limit must not be negative.
i32 addwithin(i32 value, i64 change, i32 most) {
    return static_cast<i32>(std::clamp<i64>(value + change, 0, most));
}

// The hue goes round; saturation and lightness stop at their ends.
u16 shifthsl(u16 hsl, const animationstep& by) {
    // The mask both cuts the field out and serves as its largest value, so a change cannot spill
    // into the neighbouring field.
    const auto shifted = [&](int shift, u32 mask, int change) {
        return addwithin(static_cast<i32>(hsl >> shift & mask), change, static_cast<i32>(mask));
    };
    // Masking after the addition makes the hue wrap. If the mask were 63, 60 plus 10 would give 6
    // and 2 minus 5 would give 61.
    const u32 hue = wrapadd(hsl >> hueshift, by.a) & huemask;
    const u32 saturation = shifted(saturationshift, saturationmask, by.b);
    const u32 lightness = shifted(0, lightnessmask, by.c);
    return static_cast<u16>(hue << hueshift | saturation << saturationshift | lightness);
}

// Applies one step to one selection of a model. It copies the selection and the step, so both may
// be temporaries, but the model and the caller's list of labels must outlive it. Turning and
// scaling read the pivot that an earlier step left in the model.
template <class selection>
class animator {
public:
    animator(model& mesh, const selection& selected, const animationstep& step)
        : mesh(mesh), selected(selected), step(step), amount(vector3::of(step.a, step.b, step.c)) {}

    void run() {
        switch (step.op) {
        // The answer is dropped here; animate2 calls setpivot itself because it needs it.
        case animationop::pivot: setpivot(); return;
        case animationop::translate: return translate(amount);
        case animationop::turn: return turn();
        case animationop::scale: return scale();
        case animationop::fade: return fade();
        case animationop::shiftcolour: return shiftcolour();
        case animationop::movebillboards:
            return eachbillboard([&](billboardparams& params) {
                params.offsetx += amount.x;
                params.offsety += amount.y;
            });
        case animationop::turnbillboards:
            return eachbillboard([&](billboardparams& params) {
                // Keeps the angle from 0 to fullturn - 1, also for negative steps, which relies on
                // fullturn being a power of two.
                params.angle = wrapadd(params.angle, step.a) & (fullturn - 1);
            });
        case animationop::scalebillboards:
            return eachbillboard([&](billboardparams& params) {
                // Scales the current size, so steps multiply: two steps of 64 leave a quarter.
                params.scalex = amount.x * params.scalex * scaleunit;
                params.scaley = amount.y * params.scaley * scaleunit;
            });
        }
    }

    // Answers whether any vertex took part.
    bool setpivot() {
        vector3 sum;
        i64 count = 0;
        selected.vertices([&](int vertex) {
            sum = sum + mesh.positions[vertex].xyz();
            ++count;
        });
        // The pivot is the mean of the visited vertices plus the step: x of 10 and 30 with a step
        // of 5 gives 25. A vertex visited twice weighs double. With no vertices the step alone is
        // the pivot, which also avoids dividing by zero.
        mesh.pivot = count > 0 ? sum * (1 / static_cast<float>(count)) + amount : amount;
        return count > 0;
    }

    // Takes the offset as an argument because animate2 passes one that a frame has turned.
    void translate(vector3 offset) {
        moveeach([=](vector3 p) { return p + offset; });
    }

    void moveeach(auto to) {
        vector4* const positions = mesh.positions.data();
        selected.vertices([&](int i) { positions[i].setxyz(to(positions[i].xyz())); });
    }

private:
    void turn() {
        const eulerturn turned(step);
        // Rotation is about the origin, so the pivot is subtracted first and added back
        // afterwards.
        moveeach([&, pivot = mesh.pivot](vector3 p) {
            vector4 arm;
            arm.setxyz(p - pivot);
            turned(arm);
            return arm.xyz() + pivot;
        });
        if (!step.normals) {
            return;
        }
        mesh.require(FM_ANIMATE_NORMALS, "Attempted to animate normals when function mask doesn't "
                                         "contain FM_ANIMATE_NORMALS: ");
        // Normals exist only for the first drawnvertexcount vertices. With a count of 100, vertex
        // 104 is moved but has no normal to turn, and without normals the limit is 0.
        const int withnormals = mesh.vertexnormals.isnull() ? 0 : mesh.drawnvertexcount;
        selected.vertices([&](int vertex) {
            if (vertex < withnormals) {
                // A normal is a direction, so it turns without the pivot.
                turned(mesh.vertexnormals[vertex]);
            }
        });
    }

    void scale() {
        moveeach([by = amount, pivot = mesh.pivot](vector3 p) {
            const vector3 arm = p - pivot;
            // With the pivot at 10, a vertex at 30 and a step of 192, the arm of 20 becomes 30 and
            // the vertex lands at 40.
            return vector3{arm.x * by.x, arm.y * by.y, arm.z * by.z} * scaleunit + pivot;
        });
    }

    void fade() {
        if (!selected.reachesfaces() || mesh.facealpha.isnull()) {
            return;
        }
        selected.faces([&](int face) {
            u8& alpha = mesh.facealpha[face];
            // Alpha stays between 0 and invisiblealpha: 100 with a step of -20 would be -60 and
            // becomes 0.
            alpha = static_cast<u8>(addwithin(alpha, i64{fadeunit} * step.a, invisiblealpha));
        });
        followfaces(alphamask, [&](int face) { return mesh.opacity(face); });
    }

    void shiftcolour() {
        if (!selected.reachesfaces() || mesh.fhsl.isnull()) {
            return;
        }
        selected.faces([&](int face) { mesh.fhsl[face] = shifthsl(mesh.fhsl[face], step); });
        // Once set, the flag stays set; nothing here clears it.
        mesh.colourschanged = mesh.colourschanged || selected.namesfaces();
        // Must follow the shift, since it looks up the new face colours.
        followfaces(rgbmask, [&](int face) { return hsltable[mesh.fhsl[face]]; });
    }

    // Every billboard takes some bits of its colour from its face again.
    void followfaces(pixel bits, auto offace) {
        // Goes through the whole model, not the selection, because a changed face may carry a
        // billboard that no listed group contains.
        wholemodel{mesh}.billboards([&](int i) {
            pixel& colour = mesh.billboardparams[i].colour;
            // The new value is not masked, so offace must return no bits outside those asked for.
            colour = (colour & ~bits) | offace(mesh.billboards[i].face);
        });
    }

    void eachbillboard(auto change) {
        selected.billboards([&](int i) { change(mesh.billboardparams[i]); });
    }

    model& mesh;
    selection selected;
    animationstep step;
    vector3 amount; // (a, b, c)
};

// ---- Frames

matrix fromrows(const std::array<vector3, 3>& rows) {
    matrix made;
    for (int i = 0; i < 3; ++i) {
        made.setrow(i, rows[i]);
    }
    return made;
}

// The space in which a step is meant, as Java gives it in 17.15 fixed point: a 3 x 3 matrix row by
// row, then, for turning and scaling, a translation and the x and y of an offset.
class animationframe {
public:
    // Nine numbers for the matrix, then three for the translation and two for the offset make 14.
    static constexpr int intstotranslate = 9;
    static constexpr int intstotransform = 14;

    animationframe(std::span<const i32> ints, int needed) : ints(ints) {
        // The accessors index without a check, so the length asked for must cover those the caller
        // uses. After intstotranslate, only the matrix may be read.
        checklength("frame", static_cast<i64>(ints.size()), needed);
    }

    matrix outward() const { return fromrows({vectorat(0, 1), vectorat(3, 1), vectorat(6, 1)}); }
    // Reads with a stride of 3, so row 0 is numbers 0, 3 and 6. This is the transpose, which
    // undoes outward when the matrix is a pure rotation.
    matrix inward() const { return fromrows({vectorat(0, 3), vectorat(1, 3), vectorat(2, 3)}); }
    vector3 translation() const { return vectorat(9, 1); }
    vector3 offset() const { return {at(12), at(13), 0}; }

private:
    // 32768 stands for 1 and 16384 for 0.5.
    float at(int i) const { return static_cast<float>(ints[i]) / 32768; }
    vector3 vectorat(int i, int stride) const {
        return {at(i), at(i + stride), at(i + 2 * stride)};
    }

    std::span<const i32> ints;
};

// About z, then x, then y, where z turns as in a matrix and not as in the other steps.
matrix framedturn(const animationstep& step) {
    const auto [sa, ca] = sincosof(step.a);
    const auto [sb, cb] = sincosof(step.b);
    const auto [sc, cc] = sincosof(step.c);
    // The product of the y, x and z rotations, multiplied out. With a and b at 0 only the z turn
    // is left: (cc, -sc, 0), (sc, cc, 0), (0, 0, 1). The xfirst flag plays no part.
    return fromrows({{{cc * cb + sc * sa * sb, cc * sa * sb - sc * cb, ca * sb},
                      {sc * ca, cc * ca, -sa},
                      {sc * sa * cb - cc * sb, sc * sb + cc * sa * cb, ca * cb}}});
}

// The factors are whole numbers here, not 128ths.
matrix framedscale(const animationstep& step) {
    const auto [x, y, z] = vector3::of(step.a, step.b, step.c);
    return fromrows({{{x, 0, 0}, {0, y, 0}, {0, 0, z}}});
}

// Takes each vertex into the frame, turns or scales it about the pivot there, and takes it out.
void transforminframe(model& mesh, animator<listedgroups>& selected, const animationstep& step,
                      const animationframe& frame) {
    // A pivot averaged from vertices is in model space and is taken into the frame once. Clearing
    // the flag keeps a second step on the same pivot from converting it again.
    if (std::exchange(mesh.pivotcentroid, false)) {
        mesh.pivot = frame.inward().transformdirection(mesh.pivot) + frame.offset();
    }
    const bool turning = step.op == animationop::turn;
    const matrix change = turning ? framedturn(step) : framedscale(step);
    const vector3 newoffset = change.transformdirection(frame.offset());
    const vector3 newpivot = change.transformdirection(mesh.pivot);
    // Gathers everything that does not depend on the vertex: the changed offset, plus the pivot,
    // minus the changed pivot. Both branches add the same terms, but in a different order, which
    // can round differently in floating point.
    const vector3 shift = frame.outward().transformdirection(
        turning ? newoffset + mesh.pivot - newpivot : mesh.pivot - newpivot + newoffset);
    // Into the frame, change, and out again become one matrix, so each vertex needs a single
    // transform.
    const matrix whole =
        matrix::multiply(matrix::multiply(frame.outward(), change), frame.inward());
    const vector3 translation = frame.translation();
    // The translation is added last and is not turned by the frame. Only positions are moved here.
    selected.moveeach([&](vector3 p) { return whole.transformdirection(p) + shift + translation; });
}

} // namespace

void model::animate(const animationstep& step, std::span<const i32> groups) {
    // Without a mask, every member of a listed group takes part.
    animator(*this, listedgroups{*this, groups, std::nullopt}, step).run();
}

void model::animate2(const animationstep& step, std::span<const i32> groups, u32 mask,
                     std::optional<std::span<const i32>> frame) {
    animator selected(*this, listedgroups{*this, groups, mask}, step);
    if (step.op == animationop::pivot) {
        // The call stands on the left of the ||, or a flag already set would skip it and leave the
        // old pivot. A step that finds no vertices leaves the flag as it was.
        pivotcentroid = selected.setpivot() || pivotcentroid;
    } else if (frame && step.op == animationop::translate) {
        // The step is meant along the frame's axes, so it is turned into model space; the frame's
        // own translation is not used.
        const matrix outward = animationframe(*frame, animationframe::intstotranslate).outward();
        selected.translate(outward.transformdirection(vector3::of(step.a, step.b, step.c)));
    } else if (frame && (step.op == animationop::turn || step.op == animationop::scale)) {
        transforminframe(*this, selected, step, {*frame, animationframe::intstotransform});
    } else {
        // Reached without a frame, and for fades, colours and billboards even with one.
        selected.run();
    }
}

void model::animatemodel(const animationstep& step) {
    // Needs no labels or masks: each element takes part exactly once.
    animator(*this, wholemodel{*this}, step).run();
}

} // namespace nuvo

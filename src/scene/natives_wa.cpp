// Java class wa: the renderer.
#include "jni/wa.h"

#include "ground/groundmap.h"
#include "ground/topview.h"
#include "native/arrays.h"
#include "native/peers.h"
#include "scene/model.h"
#include "scene/renderer.h"

#include <vector>

using namespace nuvo;

namespace {

using modellist = std::span<model* const>;

// Passes over null elements and those without a peer.
std::vector<model*> gathermodels(JNIEnv* env, jobjectArray jmodels) {
    const javaarray array(env, jmodels);
    std::vector<model*> models;
    // The full length is an upper bound, as elements may be passed over, so the vector never grows
    // inside the loop.
    models.reserve(array.nonnull().length);
    for (jsize i = 0; i < array.length; ++i) {
        // The reference ends with each pass, so a long list does not pile up JNI local references.
        const localref<> element = array.at(i);
        if (element && getnativeid<model>(env, element.get()) != nullptr) {
            models.push_back(&exclusivelivepeer<model>(env, element.get()));
        }
    }
    return models;
}

// Runs draw on the only model of a list, or on a merger of them all that lasts for the call.
template <class function>
void asonemodel(toolkit& kit, modellist models, function draw) {
    // Asked for before the models are counted, so the demand on the toolkit is the same for none,
    // one or many.
    memorymanager& fallback = kit.needpool();
    // A single model is drawn itself, without the cost of a merger, so whatever drawing changes in
    // it stays. For an empty list draw never runs.
    if (models.size() == 1) {
        draw(*models.front());
    } else if (!models.empty()) {
        // Declared before the merger and so released after it, which keeps the pool referenced
        // while the merger uses it.
        const poolref pool = models.back()->memorymanager; // an empty model has none
        model merged(kit, pool != nullptr ? *pool : fallback, models);
        draw(merged);
    }
}

// Java's screen box, which may be null. It gets the outline even if the draw fails after that.
class boxarray {
public:
    // A null array is accepted and means no box is wanted. One that is too short is refused here,
    // before anything is drawn.
    boxarray(JNIEnv* env, jintArray jbox) : target(env, jbox) {
        if (target) {
            target.atleast(length, "box");
        }
    }
    // A copy would write the same Java array a second time when it is destroyed.
    boxarray(const boxarray&) = delete;
    boxarray& operator=(const boxarray&) = delete;
    // Writes the outline back, also while an exception unwinds. If the draw never set a box, the
    // Java array keeps its old contents; otherwise its sixth int becomes 1. No null test is
    // needed, since without an array wanted gives the draw nothing to fill.
    ~boxarray() {
        if (box) {
            const std::array<jint, length> values{box->x0, box->y0,     box->x1,
                                                  box->y1, box->radius, 1};
            target.env->SetIntArrayRegion(target.array, 0, length, values.data());
        }
    }

    // Points into this object, so the boxarray must outlive the draw that fills it.
    std::optional<screenbox>* wanted() { return target ? &box : nullptr; }

private:
    static constexpr jsize length = 6;

    javaarray<jintArray> target;
    std::optional<screenbox> box;
};

// Java's world points. A count of 0 or less needs no arrays.
struct javapoints {
    jintArray coordinates, colours, sizes;
    jshortArray textureids;
    jbyteArray priorities; // may be null
    jint count;

    // Copes with three cases: no points, points with priorities and points without. For a count of
    // 100 it asks for 300 coordinates and 100 elements in each of the other arrays.
    void loadinto(JNIEnv* env, worldpoints& points) const {
        if (count <= 0) {
            // An empty set is loaded rather than nothing done, because the points object belongs
            // to the renderer and could still hold those of an earlier call.
            points.load({});
            return;
        }
        // Comes before the lengths are worked out, so 3 * count is only formed from a count within
        // capacity.
        checkrange("count", count, 0, worldpoints::capacity);
        const auto measured = [&](auto array, int needed, const char* name) {
            return javaarray(env, array).atleast(needed, name);
        };
        const auto xyz = measured(coordinates, 3 * count, "points");
        const auto argb = measured(colours, count, "colours");
        const auto extents = measured(sizes, count, "sizes");
        const auto ids = measured(textureids, count, "textureIds");
        // A null array is passed on unmeasured, as a length test makes sense only where there is
        // an array.
        const auto ranks = priorities != nullptr ? measured(priorities, count, "priorities")
                                                 : javaarray(env, priorities);
        // Every length has been tested by now, so no array is pinned while another is still being
        // measured. The pins are temporaries that last until load has returned.
        points.load({count, criticalarray<const i32>(xyz), criticalarray<const pixel>(argb),
                     criticalarray<const i32>(extents), criticalarray<const u16>(ids),
                     criticalarray<const u8>(ranks)});
    }
};

// Java's array for the exported vertices of some models, one model after the other.
class exportarray {
public:
    // It may be null if they have none.
    exportarray(JNIEnv* env, jintArray jout, std::span<const model* const> models)
        : target(env, jout), models(models) {
        // Summed in 64 bits so that many large models cannot wrap the total. Models with 10 and 6
        // exported vertices need 48 ints.
        i64 needed = 0;
        for (const model* mesh : models) {
            needed += intspervertex * i64{mesh->exportedvertices()};
        }
        if (needed > 0) {
            target.atleast(needed, "export");
        }
    }

    // Each model writes at the front of what is left, then the span moves on by its share: after a
    // model with 10 vertices the next starts at int 30. The counts must still be those measured by
    // the constructor, as nothing is tested again here.
    void fill(const matrix& transform) const {
        const criticalarray<i32> pinned(target);
        std::span<i32> rest = pinned;
        for (const model* mesh : models) {
            mesh->exporttriangles(transform, rest);
            rest = rest.subspan(intspervertex * mesh->exportedvertices());
        }
    }

private:
    static constexpr int intspervertex = 3;

    javaarray<jintArray> target;
    // Only a view, so the caller's array or vector of models must outlive this object.
    std::span<const model* const> models;
};

void drawwithpoints(JNIEnv* env, renderer& with, model& mesh, const matrix& instance,
                    jintArray jbox, const javapoints& points) {
    // A model with face priorities needs them for its points too. This is tested before the
    // renderer's points are replaced, so a refused call leaves them alone.
    if (points.count > 0 && points.priorities == nullptr && !mesh.facepriorities.isnull()) {
        throw NullPointerException();
    }
    // Must come before drawmodel, which takes the points from the renderer and is only told to
    // include them.
    points.loadinto(env, with.worldpoints);
    boxarray box(env, jbox);
    with.drawmodel(mesh, {.instance = instance, .box = box.wanted(), .withpoints = true});
}

// A copy of the marks of an area's tiles, since drawing them may call Java.
SIA<u8> copymarks(JNIEnv* env, jobjectArray jmarks, int width, int depth) {
    const auto rows = javaarray(env, jmarks).atleast(width, "marks");
    // One row of depth bytes for each x, so tile (x, z) is at x * depth + z. In an area 2 wide and
    // 3 deep, tile (1, 2) is at 5.
    SIA<u8> marks(width * depth);
    for (int x = 0; x < width; ++x) {
        const auto row = rows.at<jbyteArray>(x);
        // Each row is measured on its own, since the rows of a Java array of arrays can differ in
        // length or be null.
        javaarray(env, row.get()).atleast(depth, "marks[x]");
        env->GetByteArrayRegion(row.get(), 0, depth, reinterpret_cast<jbyte*>(&marks[x * depth]));
    }
    return marks;
}

} // namespace

// ---- Life

JNIEXPORT void JNICALL Java_wa_j(JNIEnv* env, jobject self, jobject jtoolkit, jint facecapacity,
                                 jint pointcapacity) {
    nativeframe(env, [&] {
        auto& kit = peer<toolkit>(env, jtoolkit);
        checkrange("faceCapacity", facecapacity, 0, renderer::maxfacecapacity);
        checkrange("pointCapacity", pointcapacity, 0);
        // A failed allocation comes back as null instead of an exception, so that it can be
        // reported to Java under its own name below.
        std::unique_ptr<renderer> made(new (std::nothrow)
                                           renderer(kit, facecapacity, pointcapacity));
        if (made == nullptr) {
            throw OutOfMemory("native(renderer)");
        }
        // Ownership passes to the peer, and Java_wa_pa ends it.
        bindpeer(env, self, std::move(made));
    });
}

JNIEXPORT void JNICALL Java_wa_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<renderer>(env, self); });
}

// Gives 0 for an object without a peer, because getnativeid returns null there.
JNIEXPORT jint JNICALL Java_wa_na(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] {
        return static_cast<jint>(reinterpret_cast<std::intptr_t>(getnativeid<renderer>(env, self)));
    });
}

JNIEXPORT jint JNICALL Java_wa_q(JNIEnv* env, jobject self) {
    return Java_wa_na(env, self);
}

// ---- Drawing models

JNIEXPORT void JNICALL Java_wa_VA(JNIEnv* env, jobject self, jobject jmodel, jobject jinstance,
                                  jintArray jbox, jint) {
    // Java_wa_k opens the nativeframe, so none is needed here.
    Java_wa_k(env, self, jmodel, jinstance, jbox, perspective, 0);
}

JNIEXPORT void JNICALL Java_wa_k(JNIEnv* env, jobject self, jobject jmodel, jobject jinstance,
                                 jintArray jbox, jint divisor, jint) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        model& mesh = exclusivelivepeer<model>(env, jmodel);
        // Lives inside the frame's lambda, so its destructor writes to Java before the frame ends.
        boxarray box(env, jbox);
        with.drawmodel(mesh, {peer<matrix>(env, jinstance), divisor, box.wanted()});
    });
}

JNIEXPORT void JNICALL Java_wa_T(JNIEnv* env, jobject self, jobject jtoolkit, jobjectArray jmodels,
                                 jobject jinstance, jintArray jbox, jint divisor, jint) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        const auto& instance = peer<matrix>(env, jinstance);
        boxarray box(env, jbox);
        // The gathered vector is a temporary that lasts for the whole call, so the span taken of
        // it stays valid while drawing.
        asonemodel(peer<toolkit>(env, jtoolkit), gathermodels(env, jmodels), [&](model& mesh) {
            with.drawmodel(mesh, {instance, divisor, box.wanted()});
        });
    });
}

JNIEXPORT void JNICALL Java_wa_FA(JNIEnv* env, jobject self, jobject jtoolkit, jobject jmodel,
                                  jobject jinstance, jintArray jbox, jint, jintArray jpoints,
                                  jintArray jcolours, jintArray jsizes, jshortArray jids,
                                  jbyteArray jpriorities, jint count, jintArray jexport) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        getnativeid<toolkit>(env, jtoolkit);
        const std::array only{&exclusivelivepeer<model>(env, jmodel)};
        const auto& instance = peer<matrix>(env, jinstance);
        // Made before the draw so that a short export array is refused with nothing drawn. It is
        // filled only afterwards.
        const exportarray out(env, jexport, only);
        drawwithpoints(env, with, *only.front(), instance, jbox,
                       {jpoints, jcolours, jsizes, jids, jpriorities, count});
        out.fill(instance);
    });
}

JNIEXPORT void JNICALL Java_wa_a(JNIEnv* env, jobject self, jobject jtoolkit, jobjectArray jmodels,
                                 jobject jinstance, jintArray jbox, jint, jintArray jpoints,
                                 jintArray jcolours, jintArray jsizes, jshortArray jids,
                                 jbyteArray jpriorities, jint count, jintArray jexport) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        const auto& instance = peer<matrix>(env, jinstance);
        const std::vector<model*> models = gathermodels(env, jmodels);
        // Measured on the separate models and not on the merger, so Java gets the vertices of each
        // in list order, those passed over left out.
        const exportarray out(env, jexport, models);
        // With no models left, drawwithpoints does not run, so the points are neither loaded nor
        // drawn.
        asonemodel(peer<toolkit>(env, jtoolkit), models, [&](model& mesh) {
            drawwithpoints(env, with, mesh, instance, jbox,
                           {jpoints, jcolours, jsizes, jids, jpriorities, count});
        });
        out.fill(instance);
    });
}

// ---- Queries about models

JNIEXPORT void JNICALL Java_wa_K(JNIEnv* env, jobject self, jobject jfirst, jobject jsecond,
                                 jint dx, jint dy, jint dz, jint) {
    nativeframe(env, [&] {
        // The reference is dropped: the lookup serves as a check on self, while sharelight works
        // on the two models alone.
        peer<renderer>(env, self);
        model& first = exclusivelivepeer<model>(env, jfirst);
        first.sharelight(exclusivelivepeer<model>(env, jsecond), vector3::of(dx, dy, dz));
    });
}

JNIEXPORT jboolean JNICALL Java_wa_G(JNIEnv* env, jobject self, jobject jmodel, jint x, jint y,
                                     jobject jinstance, jboolean boxonly) {
    return nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        return exclusivelivepeer<model>(env, jmodel)
            .hittest(peer<matrix>(env, jinstance), with, x, y, boxonly != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_wa_ia(JNIEnv* env, jobject, jobject jmodel, jintArray jout,
                                  jobject jtransform) {
    nativeframe(env, [&] {
        // Exporting only reads the model, so livepeer is enough where the drawing calls take
        // exclusivelivepeer.
        const std::array only{&livepeer<model>(env, jmodel)};
        exportarray(env, jout, only).fill(peer<matrix>(env, jtransform));
    });
}

// ---- Points, lines and triangles

JNIEXPORT void JNICALL Java_wa_ha(JNIEnv* env, jobject self, jobject jtoolkit, jintArray jpoints,
                                  jintArray jcolours, jintArray jsizes, jshortArray jids,
                                  jint count) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        const auto& viewer = peer<toolkit>(env, jtoolkit);
        // No priorities are passed, as these points are drawn without a model to be sorted among.
        javapoints{jpoints, jcolours, jsizes, jids, nullptr, count}.loadinto(env, with.worldpoints);
        with.worldpoints.drawpointbatch(viewer, with.toolkit);
    });
}

JNIEXPORT void JNICALL Java_wa_U(JNIEnv* env, jobject self, jobject jtoolkit, jint x0, jint y0,
                                 jint x1, jint y1, jint colour, jint width, jint) {
    nativeframe(env, [&] {
        exclusivepeer<renderer>(env, self).drawthickline(peer<toolkit>(env, jtoolkit),
                                                         {x0, y0, x1, y1}, colour, width);
    });
}

JNIEXPORT void JNICALL Java_wa_EA(JNIEnv* env, jobject self, jfloat x0, jfloat y0, jfloat x1,
                                  jfloat y1, jfloat x2, jfloat y2, jint colour0, jint colour1,
                                  jint colour2) {
    nativeframe(env, [&] {
        // The row goes into the first lane and the column into the second, the same order as the
        // screen field that cliptonear fills.
        exclusivepeer<renderer>(env, self).drawtriangle(
            {floats4::of(y0, x0, 0, 0), floats4::of(y1, x1, 0, 0), floats4::of(y2, x2, 0, 0)},
            {static_cast<pixel>(colour0), static_cast<pixel>(colour1),
             static_cast<pixel>(colour2)});
    });
}

JNIEXPORT void JNICALL Java_wa_ka(JNIEnv* env, jobject self, jobject jmap, jint x, jint z) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        groundmap& map = exclusivelivepeer<groundmap>(env, jmap);
        // The position is checked before the lookup. A valid tile may still have no complexground,
        // and then nothing is drawn.
        map.checktile({x, z});
        if (complexground* tile = map.tileat({x, z})) {
            tile->draw(with, map, {x, z});
        }
    });
}

JNIEXPORT void JNICALL Java_wa_S(JNIEnv* env, jobject self, jobject jmap, jint left, jint top,
                                 jint scale, jint x0, jint z0, jint x1, jint z1,
                                 jobjectArray jmarks) {
    nativeframe(env, [&] {
        auto& with = exclusivepeer<renderer>(env, self);
        const groundmap& map = livepeer<groundmap>(env, jmap);
        // An empty or reversed area ends here, before the corners and marks are looked at, so the
        // marks may then be null.
        if (x1 <= x0 || z1 <= z0) {
            return;
        }
        map.checkcorner({x0, z0});
        // This corner is one past the last tile. From (10, 5) to (12, 8) the area is 2 wide and 3
        // deep, so 2 rows of at least 3 marks are needed.
        map.checkcorner({x1, z1});
        const SIA<u8> marks = copymarks(env, jmarks, x1 - x0, z1 - z0);
        drawgroundarea(with, map, {{x0, z0}, {x1, z1}, left, top, scale, marks.span()});
    });
}

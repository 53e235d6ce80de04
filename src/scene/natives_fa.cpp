// Java class fa: the model.
#include "jni/fa.h"

#include "ground/fitting.h"
#include "ground/footprintnatives.h"
#include "native/arrays.h"
#include "native/peers.h"
#include "scene/animation.h"
#include "scene/model.h"
#include "scene/modelsource.h"
#include "toolkit/toolkit.h"
#include "util/memorymanager/memorypool.h"

#include <tuple>
#include <vector>

using namespace nuvo;

namespace {

// Keeps any number of arrays pinned for its own lifetime.
class sourcepins {
public:
    explicit sourcepins(JNIEnv* env) : env(env) {}

    // The Java type of the array picks the element. Shorts and bytes are read as unsigned, so a
    // short of -1 arrives as 65535.
    sourcearray<i32> operator()(jintArray array) { return pin<i32>(array); }
    sourcearray<u16> operator()(jshortArray array) { return pin<u16>(array); }
    sourcearray<u8> operator()(jbyteArray array) { return pin<u8>(array); }

private:
    // Adding a guard may move the earlier ones to new storage. The spans already handed out must
    // outlive that, so a guard's elements have to keep their address when the guard moves.
    template <class element>
    using guards = std::vector<arrayelements<const element>>;

    template <class element>
    sourcearray<element> pin(auto array) {
        // Null leaves given false, which checkrequired and checkoptional tell apart from an empty
        // array: a missing optional array passes, while an empty one must match the expected
        // length.
        if (array == nullptr) {
            return {};
        }
        return {std::get<guards<element>>(pinned).emplace_back(env, array)};
    }

    JNIEnv* env;
    // One list for each element type, found by that type, which works only as long as the three
    // types differ.
    std::tuple<guards<i32>, guards<u16>, guards<u8>> pinned;
};

} // namespace

// ---- Making and destroying

JNIEXPORT void JNICALL
Java_fa_m(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool, jint vertexcount,
          jint drawnvertexcount, jintArray x, jintArray y, jintArray z, jintArray vertexlabels,
          jshortArray vertexmasks, jint facecount, jshortArray a, jshortArray b, jshortArray c,
          jbyteArray types, jbyteArray priorities, jbyteArray alpha, jbyteArray facemappings,
          jshortArray colours, jshortArray textureids, jintArray facelabels, jbyte priority,
          jshortArray facemasks, jint mappingcount, jbyteArray kinds, jshortArray p, jshortArray m,
          jshortArray n, jintArray scales1, jintArray scales2, jintArray scales3, jbyteArray angles,
          jbyteArray orientations, jintArray offsets1, jintArray offsets2, jintArray offsets3,
          jintArray exportindices, jint exporttriangles, jint exportpoints, jint functionmask,
          jint flags, jint lightnessscale, jint lightdivisor, jintArray billboards) {
    nativeframe(env, [&] {
        auto& owner = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // Must outlive the source, which holds only spans into the pinned arrays. Being declared
        // first, it is also destroyed after it.
        sourcepins pin(env);
        // The inner lists are filled by position and must follow the order of the structs in
        // modelsource.h. Swapping two neighbours of the same type, such as pin(x) and pin(y),
        // would still compile. The order differs from that of the parameters in places: priority
        // stands between facelabels and facemasks there but belongs to the whole model.
        const modelsource source{.vertices = {vertexcount, drawnvertexcount, pin(x), pin(y), pin(z),
                                              pin(vertexlabels), pin(vertexmasks)},
                                 .faces = {facecount, pin(a), pin(b), pin(c), pin(types),
                                           pin(priorities), pin(alpha), pin(facemappings),
                                           pin(colours), pin(textureids), pin(facelabels),
                                           pin(facemasks)},
                                 .mappings = {mappingcount,
                                              pin(kinds),
                                              pin(p),
                                              pin(m),
                                              pin(n),
                                              {pin(scales1), pin(scales2), pin(scales3)},
                                              pin(angles),
                                              pin(orientations),
                                              {pin(offsets1), pin(offsets2), pin(offsets3)}},
                                 .exports = {pin(exportindices), exporttriangles, exportpoints},
                                 .billboards = pin(billboards),
                                 .priority = static_cast<u8>(priority),
                                 .functionmask = static_cast<u32>(functionmask),
                                 .flags = static_cast<u32>(flags),
                                 .lightnessscale = lightnessscale,
                                 .lightdivisor = lightdivisor};
        // The model is built completely before it is bound, so a constructor that throws leaves
        // self without a new peer.
        bindpeer(env, self, std::make_unique<model>(owner, pool, source));
    });
}

JNIEXPORT void JNICALL Java_fa_va(JNIEnv* env, jobject self, jobject jtoolkit) {
    nativeframe(env, [&] {
        auto made = std::make_unique<model>();
        // The toolkit is the only thing set here; such a model gets neither a pool nor arrays from
        // this call.
        made->toolkit = &peer<toolkit>(env, jtoolkit);
        bindpeer(env, self, std::move(made));
    });
}

JNIEXPORT void JNICALL Java_fa_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<model>(env, self); });
}

JNIEXPORT void JNICALL Java_fa_k(JNIEnv* env, jobject self, jobject jdestination, jobject jcache,
                                 jint mask, jboolean facetypeslack, jboolean preparesource) {
    nativeframe(env, [&] {
        auto& destination = exclusivepeer<model>(env, jdestination);
        auto& cache = exclusivepeer<model>(env, jcache);
        // The flags are compared with JNI_TRUE, so any other value than 1 counts as false. They
        // are filled in by position, facetypeslack before preparesource.
        exclusivelivepeer<model>(env, self).copywithmask(
            destination, cache, mask, {facetypeslack == JNI_TRUE, preparesource == JNI_TRUE});
    });
}

// ---- Settings

JNIEXPORT jint JNICALL Java_fa_ma(JNIEnv* env, jobject self) {
    // The mask is unsigned natively; if its top bit is set, Java sees a negative number with the
    // same bits.
    return nativeframe(env, [&] { return static_cast<jint>(peer<model>(env, self).functionmask); });
}

JNIEXPORT void JNICALL Java_fa_B(JNIEnv* env, jobject self, jint mask) {
    // Goes through a method, unlike the lightness scale and the light divisor below, which are
    // assigned directly.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).setfunctionmask(mask); });
}

JNIEXPORT jint JNICALL Java_fa_wa(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return peer<model>(env, self).lightnessscale; });
}

JNIEXPORT void JNICALL Java_fa_q(JNIEnv* env, jobject self, jint scale) {
    // Only stores the number. light() reads it when it bakes the colours, so litcolours that
    // already exist keep the old scale until they are released and made again.
    nativeframe(env, [&] { peer<model>(env, self).lightnessscale = scale; });
}

JNIEXPORT jint JNICALL Java_fa_D(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return peer<model>(env, self).lightdivisor; });
}

JNIEXPORT void JNICALL Java_fa_IA(JNIEnv* env, jobject self, jint divisor) {
    // Takes effect at the next light(), like the lightness scale. The directional light goes by
    // the inverse: for smooth faces 768 gives a scale of 1, 1536 gives a half, and 0 leaves only
    // the ambient light.
    nativeframe(env, [&] { peer<model>(env, self).lightdivisor = divisor; });
}

// ---- Edits

JNIEXPORT void JNICALL Java_fa_R(JNIEnv* env, jobject self, jint dx, jint dy, jint dz) {
    // Translating and scaling leave the arrays themselves in place and use livepeer. The edits
    // after them can release or swap whole arrays and use exclusivelivepeer.
    nativeframe(env, [&] { livepeer<model>(env, self).translate(dx, dy, dz); });
}

JNIEXPORT void JNICALL Java_fa_Z(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    // Factors are in 128ths, so 128 leaves an axis alone. A factor of 64 takes 5 to 2 and -5 to
    // -3, because the result is rounded down, not towards zero; scaling back up does not restore
    // what was lost.
    nativeframe(env, [&] { livepeer<model>(env, self).scale(x, y, z); });
}

JNIEXPORT void JNICALL Java_fa_YA(JNIEnv* env, jobject self) {
    // A second call restores the positions and the order of the corners, but each call releases
    // litcolours.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).mirror(); });
}

JNIEXPORT void JNICALL Java_fa_E(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotatex(angle); });
}

JNIEXPORT void JNICALL Java_fa_l(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotatey(angle); });
}

JNIEXPORT void JNICALL Java_fa_S(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotatez(angle); });
}

JNIEXPORT void JNICALL Java_fa_ua(JNIEnv* env, jobject self, jint angle) {
    // model::rotatenormals turns the existing vertex normals along with the positions, where
    // model::rotate discards all normals. Without vertex normals it falls back on rotate.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotatexnormals(angle); });
}

JNIEXPORT void JNICALL Java_fa_Q(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotateynormals(angle); });
}

JNIEXPORT void JNICALL Java_fa_SA(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).rotateznormals(angle); });
}

JNIEXPORT void JNICALL Java_fa_i(JNIEnv* env, jobject self, jint find, jint replace) {
    // The ints narrow to u16 in the call, so only the low 16 bits count: 65537 finds colour 1, and
    // -1 finds 65535.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).recolour(find, replace); });
}

JNIEXPORT void JNICALL Java_fa_G(JNIEnv* env, jobject self, jint find, jint replace) {
    // The ids narrow in the same way as the colours above. A model without textureids is left
    // unchanged.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).retexture(find, replace); });
}

// ---- Animation

JNIEXPORT jboolean JNICALL Java_fa_AA(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] {
        model& animated = livepeer<model>(env, self);
        // Without vertex groups the answer is false and nothing is changed, so Java can tell that
        // there is nothing to animate by group.
        if (animated.vertexgroups.isnull()) {
            return false;
        }
        // The pivot is a field of the model and outlasts the call that set it, so it is cleared
        // before a new series of steps.
        animated.pivot = {};
        return true;
    });
}

JNIEXPORT void JNICALL Java_fa_e(JNIEnv* env, jobject self, jint op, jintArray jgroups, jint a,
                                 jint b, jint c, jint order, jboolean normals) {
    nativeframe(env, [&] {
        // The peer is fetched before the array, because JNI forbids other calls of its own while a
        // critical array is held.
        model& animated = livepeer<model>(env, self);
        const criticalarray<const i32> groups(env, jgroups);
        // Only the lowest bit of order is used. The op is converted without a check, so an unknown
        // number gets as far as animate.
        animated.animate({animationop{op}, a, b, c, normals == JNI_TRUE, (order & 1) != 0}, groups);
    });
}

JNIEXPORT void JNICALL Java_fa_W(JNIEnv* env, jobject self, jint op, jintArray jgroups, jint a,
                                 jint b, jint c, jboolean normals, jint mask, jintArray jframe) {
    nativeframe(env, [&] {
        model& animated = livepeer<model>(env, self);
        // Asking for an array's length is a JNI call, which is not allowed once groups is held.
        // The frame is therefore measured first and only then opened; holding two critical arrays
        // at once is permitted.
        const javaarray measuredframe(env, jframe);
        const criticalarray<const i32> groups(env, jgroups);
        const criticalarray<const i32> frame(measuredframe);
        // A null frame is passed on as no frame at all, which is not the same as an empty one.
        animated.animate2({animationop{op}, a, b, c, normals == JNI_TRUE}, groups, mask,
                          frame.isnull() ? std::nullopt
                                         : std::optional<std::span<const i32>>(frame));
    });
}

JNIEXPORT void JNICALL Java_fa_la(JNIEnv* env, jobject self, jint op, jint a, jint b, jint c) {
    // Takes no groups, and the remaining members of the step keep their defaults.
    nativeframe(env, [&] { livepeer<model>(env, self).animatemodel({animationop{op}, a, b, c}); });
}

JNIEXPORT void JNICALL Java_fa_ha(JNIEnv* env, jobject self) {
    // Always outdates the bounds, but releases litcolours only if colourschanged was set, and
    // clears that mark. A model whose colours have not changed is thus spared being lit again.
    nativeframe(env, [&] { exclusivelivepeer<model>(env, self).unlight(); });
}

// ---- Bounds

JNIEXPORT jint JNICALL Java_fa_H(JNIEnv* env, jobject self) {
    // This query and the seven after it read the same bounds, kept in the model with boundsvalid
    // as their mark. translate() does not clear that mark, so a query after Java_fa_R can still
    // answer for the old place.
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().radiusxz; });
}

JNIEXPORT jint JNICALL Java_fa_BA(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().radiusxyz; });
}

JNIEXPORT jint JNICALL Java_fa_da(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().minx; });
}

JNIEXPORT jint JNICALL Java_fa_J(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().maxx; });
}

JNIEXPORT jint JNICALL Java_fa_ja(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().miny; });
}

JNIEXPORT jint JNICALL Java_fa_F(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().maxy; });
}

JNIEXPORT jint JNICALL Java_fa_K(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().minz; });
}

JNIEXPORT jint JNICALL Java_fa_ia(JNIEnv* env, jobject self) {
    return nativeframe(env, [&] { return livepeer<model>(env, self).needbounds().maxz; });
}

JNIEXPORT jintArray JNICALL Java_fa_u(JNIEnv* env, jobject self, jobject jinstance, jint divisor) {
    return nativeframe(env, [&] {
        const auto box =
            livepeer<model>(env, self).screenbounds(peer<matrix>(env, jinstance), divisor);
        // Java gets null if there is no box on the screen, so its callers must test for that.
        return box ? newintarray(env, *box) : nullptr;
    });
}

JNIEXPORT void JNICALL Java_fa_g(JNIEnv* env, jobject self, jint mode, jint parameter,
                                 jobject jground, jobject jsecond, jint x, jint y, jint z) {
    nativeframe(env, [&] {
        // Without a first map this does nothing and does not even look up the model.
        if (jground == nullptr) {
            return;
        }
        // A second map that has been destroyed counts as none.
        const bool hassecond =
            jsecond != nullptr && getnativeid<groundmap>(env, jsecond) != nullptr;
        // The test above has to come first, since livepeer is meant for a map that still exists.
        // The first map gets no such leniency: it goes straight to livepeer.
        const groundmap* second = hassecond ? &livepeer<groundmap>(env, jsecond) : nullptr;
        // The mode is cast without a check of its range, so fittoground receives whatever number
        // Java sent.
        exclusivelivepeer<model>(env, self).fittoground({static_cast<fitmode>(mode),
                                                         parameter,
                                                         livepeer<groundmap>(env, jground),
                                                         second,
                                                         {x, y, z}});
    });
}

JNIEXPORT jobject JNICALL Java_fa_LA(JNIEnv* env, jobject self, jobject jreuse) {
    return nativeframe(env, [&] {
        model& caster = livepeer<model>(env, self);
        // The object to reuse is passed twice: to getshadow as its native mask, or null, and to
        // footprintobject as the Java object. Both must come from the same jreuse.
        return footprintobject(env, *caster.toolkit, caster.getshadow(maskornull(env, jreuse)),
                               jreuse);
    });
}

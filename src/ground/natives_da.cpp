// Java class da: the ground map.
#include "jni/da.h"

#include "ground/footprintnatives.h"
#include "native/arrays.h"

using namespace nuvo;

namespace {

// Java's rows of corners, one after another.
SIA<i32> copygrid(JNIEnv* env, jobjectArray jgrid, int width, int depth, const char* name,
                  const char* rowname) {
    // There is one more corner than tiles each way: 3 by 2 tiles take 4 rows of 3 heights.
    const auto grid = javaarray(env, jgrid).atleast(i64{width} + 1, name);
    const i64 rowlength = i64{depth} + 1;
    SIA<i32> corners;
    for (int x = 0; x <= width; ++x) {
        const auto row = grid.at<jintArray>(x);
        // Each row is checked by itself, since a Java array of arrays may have rows of different
        // lengths.
        javaarray(env, row.get()).atleast(rowlength, rowname);
        if (x == 0) {
            // Only now, so that a size that Java's arrays don't bear out is refused as such.
            corners = SIA<i32>((width + 1) * rowlength);
        }
        // Corner (x, z) lands at x * (depth + 1) + z: with a depth of 2, row 3 starts at entry 9.
        // Whatever a row holds beyond depth + 1 entries is ignored.
        env->GetIntArrayRegion(row.get(), 0, depth + 1, &corners[x * (depth + 1)]);
    }
    return corners;
}

// One of a tile's arrays, which have an entry for each corner of its triangles.
class cornerarray {
public:
    enum presence { required, optional };

    // An optional array that is null skips the length check and becomes an empty span. Any other
    // array must have at least as many entries as there are corners, and the span leaves out those
    // beyond that.
    cornerarray(JNIEnv* env, jintArray array, jsize corners, const char* name, presence needed)
        : pinned(array == nullptr && needed == optional
                     ? javaarray(env, array)
                     : javaarray(env, array).atleast(corners, name)),
          entries(pinned.first(pinned.isnull() ? 0 : corners)) {}

    // The span points into the pinned elements, so it must not outlive this object.
    operator std::span<const i32>() const { return entries; }

private:
    // Stays declared before entries, whose initializer reads it: members are initialized in the
    // order of their declaration.
    arrayelements<const jint> pinned;
    std::span<const i32> entries;
};

using stamping = void (groundmap::*)(const footprintmask&, worldpoint);

// Shared by adding and subtracting, which differ only in the member function passed as stamp.
void stampfootprint(JNIEnv* env, jobject self, jobject jmask, worldpoint from, stamping stamp) {
    groundmap& map = livepeer<groundmap>(env, self);
    // On a map without shadows the mask is not even looked up, and the call does nothing; nor does
    // it for a null mask.
    const footprintmask* mask = map.shadowmap ? maskornull(env, jmask) : nullptr;
    if (mask == nullptr) {
        return;
    }
    // Such a mask still has its size but no bytes to read, so this must come before the stamp.
    if (mask->bytes.iscleared()) {
        throw IllegalStateException("the footprint's pool has been emptied");
    }
    (map.*stamp)(*mask, from);
}

} // namespace

// The unnamed jint between tilesize and flags is ignored.
JNIEXPORT void JNICALL Java_da_GA(JNIEnv* env, jobject self, jobject jtoolkit, jobject jpool,
                                  jint width, jint depth, jobjectArray jheights,
                                  jobjectArray jlightingheights, jint tilesize, jint, jint flags) {
    nativeframe(env, [&] {
        auto& owner = peer<toolkit>(env, jtoolkit);
        auto& pool = peer<memorypool>(env, jpool);
        // Both sizes are checked before copygrid, which loops and computes its lengths from them.
        checkrange("width", width, 1);
        checkrange("depth", depth, 1);
        const SIA<i32> heights = copygrid(env, jheights, width, depth, "heights", "heights[x]");
        const SIA<i32> lightingheights =
            copygrid(env, jlightingheights, width, depth, "lightingHeights", "lightingHeights[x]");
        // The spans point into the two local copies, which end with this call.
        const groundshape shape{width, depth, tilesize, heights.span(), lightingheights.span()};
        bindpeer(env, self, std::make_unique<groundmap>(owner, pool, shape, flags));
    });
}

JNIEXPORT void JNICALL Java_da_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<groundmap>(env, self); });
}

// Takes a tile's triangles as parallel arrays with one entry per corner. The length of jx sets the
// number of corners that the other arrays must match or exceed. The unnamed jint is ignored.
JNIEXPORT void JNICALL Java_da_ta(JNIEnv* env, jobject self, jint tilex, jint tilez, jintArray jx,
                                  jintArray jyoffsets, jintArray jz, jintArray jsinkweights,
                                  jintArray jcolours, jintArray jmapcolours, jintArray jtextureids,
                                  jintArray jtexturescales, jint weightcolour, jint weightscale,
                                  jint, jboolean footprint) {
    nativeframe(env, [&] {
        groundmap& map = exclusivelivepeer<groundmap>(env, self);
        const jsize corners = javaarray(env, jx).length;
        // A tile without triangles is left unbuilt, and the other arrays are not looked at.
        if (corners == 0) {
            return;
        }
        const auto required = [&](jintArray array, const char* name) {
            return cornerarray(env, array, corners, name, cornerarray::required);
        };
        const auto optional = [&](jintArray array, const char* name) {
            return cornerarray(env, array, corners, name, cornerarray::optional);
        };
        // The cornerarray temporaries live until this whole statement ends, so the arrays stay
        // pinned while buildtile runs and are let go as soon as it returns.
        map.buildtile({tilex, tilez}, {.x = required(jx, "x"),
                                       .yoffsets = optional(jyoffsets, "yOffsets"),
                                       .z = required(jz, "z"),
                                       .sinkweights = optional(jsinkweights, "sinkWeights"),
                                       .colours = required(jcolours, "colours"),
                                       .mapcolours = optional(jmapcolours, "mapColours"),
                                       .textureids = required(jtextureids, "textureIds"),
                                       .texturescales = optional(jtexturescales, "textureScales"),
                                       .weightscale = weightscale,
                                       .weightcolour = static_cast<pixel>(weightcolour),
                                       .footprint = footprint == JNI_TRUE});
    });
}

JNIEXPORT void JNICALL Java_da_U(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { exclusivepeer<groundmap>(env, self).freebuilddata(); });
}

JNIEXPORT jint JNICALL Java_da_R(JNIEnv* env, jobject self, jint x, jint z) {
    return nativeframe(env, [&] { return groundheight(livepeer<groundmap>(env, self), x, z); });
}

JNIEXPORT jint JNICALL Java_da_oa(JNIEnv* env, jobject self, jint x, jint z) {
    return nativeframe(env, [&] {
        const groundmap& map = livepeer<groundmap>(env, self);
        // Comes before the lookup, because the index is used on heights directly. Corners run one
        // further than tiles each way, hence not checktile.
        map.checkcorner({x, z});
        return map.heights[map.cornerindex({x, z})];
    });
}

JNIEXPORT void JNICALL Java_da_m(JNIEnv* env, jobject self, jint x, jint z, jint shade) {
    nativeframe(env, [&] { livepeer<groundmap>(env, self).raiseshade({x, z}, shade); });
}

JNIEXPORT void JNICALL Java_da_H(JNIEnv* env, jobject self, jobject jmask, jint x, jint y, jint z,
                                 jint, jint) {
    nativeframe(env, [&] {
        stampfootprint(env, self, jmask, {x, y, z}, &groundmap::addfootprint);
    });
}

// Takes back what Java_da_H stamped, for which the mask and the point must be the same as they
// were then. The last two arguments are ignored here as well.
JNIEXPORT void JNICALL Java_da_ia(JNIEnv* env, jobject self, jobject jmask, jint x, jint y, jint z,
                                  jint, jint) {
    nativeframe(env, [&] {
        stampfootprint(env, self, jmask, {x, y, z}, &groundmap::subtractfootprint);
    });
}

JNIEXPORT jobject JNICALL Java_da_q(JNIEnv* env, jobject self, jint x, jint z, jobject jreuse) {
    return nativeframe(env, [&]() -> jobject {
        const groundmap& map = livepeer<groundmap>(env, self);
        map.checktile({x, z});
        const complexground* tile = map.tileat({x, z});
        // A place within the map may have no tile, for which Java gets null.
        if (tile == nullptr) {
            return nullptr;
        }
        // The reused object is needed twice: its mask, if any, goes to makefootprint, and the Java
        // object itself goes to footprintobject.
        return footprintobject(env, map.toolkit,
                               tile->makefootprint(map, {x, z}, maskornull(env, jreuse)), jreuse);
    });
}

JNIEXPORT void JNICALL Java_da_la(JNIEnv* env, jobject self, jint key, jint x, jint y, jint z,
                                  jint radius, jint colour, jintArray jmask) {
    nativeframe(env, [&] {
        groundmap& map = exclusivelivepeer<groundmap>(env, self);
        // A named local, so that the elements stay pinned until addview has returned.
        const arrayelements<const jint> mask(javaarray(env, jmask).nonnull());
        map.addview({key, {x, y, z}, radius, static_cast<pixel>(colour), mask});
    });
}

JNIEXPORT void JNICALL Java_da_DA(JNIEnv* env, jobject self, jfloatArray jintensities) {
    nativeframe(env, [&] {
        auto& map = peer<groundmap>(env, self);
        // Without views the array is not looked at, whatever Java passes.
        if (const int count = map.viewcount(); count > 0) {
            // The length is checked before the array is held, and the hold ends with this
            // statement. A longer array is accepted.
            map.setviewintensities(criticalarray<const jfloat>(
                javaarray(env, jintensities).atleast(count, "intensities")));
        }
    });
}

// The key is the one that the view was given in Java_da_la.
JNIEXPORT void JNICALL Java_da_VA(JNIEnv* env, jobject self, jint key) {
    nativeframe(env, [&] { exclusivelivepeer<groundmap>(env, self).removeview(key); });
}

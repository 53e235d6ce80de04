// Java class ja: the matrix.
#include "jni/ja.h"

#include "native/arrays.h"
#include "native/peers.h"
#include "scene/matrix.h"
#include "toolkit/tables.h"

using namespace nuvo;

namespace {

// A Java int[3] that is read or written as a point.
class javapoint {
public:
    // The length is tested on the plain handle before the elements are pinned, so a short array is
    // refused before anything is read or written.
    javapoint(JNIEnv* env, jintArray array) : xyz(javaarray(env, array).atleast(3, "point")) {}

    vector3 get() const { return vector3::of(xyz[0], xyz[1], xyz[2]); }

    // Fractions are cut off, not rounded, so 2.9 is stored as 2. It can be const because the Java
    // array changes, not this object.
    void set(vector3 point) const {
        xyz[0] = truncatetoint(point.x);
        xyz[1] = truncatetoint(point.y);
        xyz[2] = truncatetoint(point.z);
    }

private:
    criticalarray<jint> xyz;
};

} // namespace

JNIEXPORT void JNICALL Java_ja_Y(JNIEnv* env, jobject self) {
    nativeframe(env, [&] {
        buildsincostables(); // a matrix may come before the first toolkit
        // The unique_ptr hands the matrix over here. It lives until Java_ja_pa destroys it, and
        // the other functions find it through peer.
        bindpeer(env, self, std::make_unique<matrix>());
    });
}

JNIEXPORT void JNICALL Java_ja_pa(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { destroypeer<matrix>(env, self); });
}

// Assigns over the existing matrix, so the peer stays bound and keeps its address.
JNIEXPORT void JNICALL Java_ja_K(JNIEnv* env, jobject self) {
    nativeframe(env, [&] { peer<matrix>(env, self) = matrix(); });
}

// Replaces the whole matrix, so an earlier rotation or translation is lost. Java_ja_ba adds a turn
// to what is there instead.
JNIEXPORT void JNICALL Java_ja_SA(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self) = matrix::makerotation(axis::x, angle); });
}

JNIEXPORT void JNICALL Java_ja_s(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self) = matrix::makerotation(axis::y, angle); });
}

JNIEXPORT void JNICALL Java_ja_WA(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self) = matrix::makerotation(axis::z, angle); });
}

JNIEXPORT void JNICALL Java_ja_C(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    nativeframe(env,
                [&] { peer<matrix>(env, self) = matrix::maketranslation(vector3::of(x, y, z)); });
}

// Changes the matrix in place. The order of such calls counts: a turn followed by Java_ja_J
// generally differs from the same two the other way round.
JNIEXPORT void JNICALL Java_ja_ba(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self).rotate(axis::x, angle); });
}

JNIEXPORT void JNICALL Java_ja_CA(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self).rotate(axis::y, angle); });
}

JNIEXPORT void JNICALL Java_ja_JA(JNIEnv* env, jobject self, jint angle) {
    nativeframe(env, [&] { peer<matrix>(env, self).rotate(axis::z, angle); });
}

JNIEXPORT void JNICALL Java_ja_J(JNIEnv* env, jobject self, jint x, jint y, jint z) {
    nativeframe(env, [&] { peer<matrix>(env, self).translate(vector3::of(x, y, z)); });
}

JNIEXPORT void JNICALL Java_ja_IA(JNIEnv* env, jobject self, jint x, jint y, jint z, jint pitch,
                                  jint yaw, jint roll) {
    nativeframe(env,
                [&] { peer<matrix>(env, self) = matrix::makecamera(x, y, z, pitch, yaw, roll); });
}

JNIEXPORT void JNICALL Java_ja_w(JNIEnv* env, jobject self, jint eyex, jint eyey, jint eyez,
                                 jint targetx, jint targety, jint targetz, jint upx, jint upy,
                                 jint upz) {
    nativeframe(env, [&] {
        peer<matrix>(env, self) =
            matrix::makelookat(vector3::of(eyex, eyey, eyez),
                               vector3::of(targetx, targety, targetz), vector3::of(upx, upy, upz));
    });
}

JNIEXPORT void JNICALL Java_ja_TA(JNIEnv* env, jobject self, jobject outer, jobject inner) {
    nativeframe(env, [&] {
        // The product is complete before it is assigned, so self may also be outer or inner.
        peer<matrix>(env, self) =
            matrix::multiply(peer<matrix>(env, outer), peer<matrix>(env, inner));
    });
}

JNIEXPORT void JNICALL Java_ja_ya(JNIEnv* env, jobject self, jobject other) {
    nativeframe(env, [&] { peer<matrix>(env, self) = peer<matrix>(env, other); });
}

JNIEXPORT void JNICALL Java_ja_oa(JNIEnv* env, jobject self, jintArray jpoint) {
    nativeframe(env, [&] {
        const auto& m = peer<matrix>(env, self);
        // The peer is looked up before the array is pinned, because JNI restricts calls while a
        // critical array is held.
        const javapoint point(env, jpoint);
        // All three coordinates are read before the first is written, as the result goes back into
        // the same array.
        point.set(m.transform(point.get()));
    });
}

// Undoes Java_ja_oa only up to the fractions cut off on storing, so a point sent through both may
// come back slightly changed.
JNIEXPORT void JNICALL Java_ja_M(JNIEnv* env, jobject self, jintArray jpoint) {
    nativeframe(env, [&] {
        const auto& m = peer<matrix>(env, self);
        const javapoint point(env, jpoint);
        point.set(m.untransform(point.get()));
    });
}

JNIEXPORT void JNICALL Java_ja_KA(JNIEnv* env, jobject self, jint x, jint y, jint z,
                                  jintArray out) {
    nativeframe(env, [&] {
        const auto& m = peer<matrix>(env, self);
        javapoint(env, out).set(m.transform(vector3::of(x, y, z)));
    });
}

JNIEXPORT void JNICALL Java_ja_N(JNIEnv* env, jobject self, jint x, jint y, jint z, jintArray out) {
    nativeframe(env, [&] {
        const auto& m = peer<matrix>(env, self);
        // Components are truncated here too: 0.7 is stored as 0, so a direction needs a length
        // well above 1 to keep its meaning.
        javapoint(env, out).set(m.transformdirection(vector3::of(x, y, z)));
    });
}

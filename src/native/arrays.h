// Java arrays: measured and checked first, then pinned by a guard that is a span over the elements.
//
//     const criticalarray<jint> out(javaarray(env, jout).atleast(4, "out"));
//
// A guard's element type is the array's, signed or unsigned. If it is const, nothing is copied
// back.
#pragma once

#include "native/checks.h"
#include "native/references.h"

#include <span>
#include <type_traits>

namespace nuvo {

// A Java array, or null, with its length.
template <class reference>
struct javaarray {
    JNIEnv* env;
    reference array;
    jsize length;

    javaarray(JNIEnv* env, reference array)
        : env(env), array(array), length(array != nullptr ? env->GetArrayLength(array) : 0) {}

    explicit operator bool() const { return array != nullptr; }

    const javaarray& nonnull() const {
        if (array == nullptr) {
            throw NullPointerException();
        }
        return *this;
    }

    const javaarray& atleast(std::int64_t count, const char* name) const {
        checklength(name, nonnull().length, count);
        return *this;
    }

    // An element of an array of objects or arrays.
    template <class element = jobject>
    localref<element> at(jsize index) const {
        return {env, env->GetObjectArrayElement(array, index)};
    }
};

// JNI's names for the arrays of each element type.
template <class element>
struct jniarray;

template <>
struct jniarray<jint> {
    using reference = jintArray;
    static constexpr auto pin = &JNIEnv::GetIntArrayElements;
    static constexpr auto unpin = &JNIEnv::ReleaseIntArrayElements;
};

template <>
struct jniarray<jshort> {
    using reference = jshortArray;
    static constexpr auto pin = &JNIEnv::GetShortArrayElements;
    static constexpr auto unpin = &JNIEnv::ReleaseShortArrayElements;
};

template <>
struct jniarray<jbyte> {
    using reference = jbyteArray;
    static constexpr auto pin = &JNIEnv::GetByteArrayElements;
    static constexpr auto unpin = &JNIEnv::ReleaseByteArrayElements;
};

template <>
struct jniarray<jfloat> {
    using reference = jfloatArray;
    static constexpr auto pin = &JNIEnv::GetFloatArrayElements;
    static constexpr auto unpin = &JNIEnv::ReleaseFloatArrayElements;
};

enum class pinkind { elements, critical };

// Pins an array for its own lifetime. A null array pins nothing and is empty.
template <class element, pinkind kind>
class arrayguard : public std::span<element> {
    using plain = std::remove_const_t<element>;
    using primitive =
        typename std::conditional_t<std::is_integral_v<plain>, std::make_signed<plain>,
                                    std::type_identity<plain>>::type;
    using jni = jniarray<primitive>;
    using source = javaarray<typename jni::reference>;

public:
    explicit arrayguard(const source& from)
        : std::span<element>(from ? pin(from) : nullptr, static_cast<std::size_t>(from.length)),
          guardenv(from.env), array(from.array) {}
    arrayguard(JNIEnv* env, typename jni::reference array) : arrayguard(source(env, array)) {}
    arrayguard(arrayguard&& other) noexcept
        : std::span<element>(other), guardenv(other.guardenv),
          array(std::exchange(other.array, nullptr)) {}
    arrayguard& operator=(arrayguard&&) = delete;
    ~arrayguard() { release(); }

    bool isnull() const { return array == nullptr; }

    void release() {
        if (isnull()) {
            return;
        }
        auto* pinned = reinterpret_cast<primitive*>(const_cast<plain*>(this->data()));
        constexpr jint mode = std::is_const_v<element> ? JNI_ABORT : 0;
        if constexpr (kind == pinkind::critical) {
            guardenv->ReleasePrimitiveArrayCritical(array, pinned, mode);
            nativecall::current().releasedcritical();
        } else {
            (guardenv->*jni::unpin)(array, pinned, mode);
        }
        array = nullptr;
        std::span<element>::operator=({});
    }

private:
    static element* pin(const source& from) {
        void* pinned = kind == pinkind::critical
                           ? from.env->GetPrimitiveArrayCritical(from.array, nullptr)
                           : (from.env->*jni::pin)(from.array, nullptr);
        if (pinned == nullptr) {
            nativecall::current().pinrefused();
            throw OutOfMemory("native(pin)");
        }
        if constexpr (kind == pinkind::critical) {
            nativecall::current().pinnedcritical();
        }
        return static_cast<element*>(pinned);
    }

    JNIEnv* guardenv;
    typename jni::reference array;
};

// May be a copy; the native is free to allocate and to call Java meanwhile.
template <class element>
using arrayelements = arrayguard<element, pinkind::elements>;

// The array itself, at no cost for its size. While one is held there must be no JNI call (so
// measure every array before pinning the first), no use of a pool's lock and no callback.
template <class element>
using criticalarray = arrayguard<element, pinkind::critical>;

inline jintArray newintarray(JNIEnv* env, jsize length) {
    return checkedjni(env->NewIntArray(length));
}

// A new Java array with the given values.
inline jintArray newintarray(JNIEnv* env, std::span<const jint> values) {
    jintArray array = newintarray(env, static_cast<jsize>(values.size()));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    return array;
}

} // namespace nuvo

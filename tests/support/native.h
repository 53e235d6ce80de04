// What is known of a native. The generated "support/nativelist.h" has one constant for each, named
// <class>_<method> (c_M is Java_c_M), and the array allnatives.
#pragma once

#include <jni.h>

#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace standin {

template <class type>
jvalue tojvalue(type value) {
    jvalue packed{.j = 0};
    std::memcpy(&packed, &value, sizeof(type));
    return packed;
}

template <class type>
type fromjvalue(jvalue packed) {
    if constexpr (!std::is_void_v<type>) {
        type value;
        std::memcpy(&value, &packed, sizeof(type));
        return value;
    }
}

struct native {
    const char* name;           // "Java_c_GA"
    std::string_view javaclass; // "c"
    std::string_view signature; // "(ILg;II)V"

    // Calls the code at the address as a function of this native's type.
    jvalue (*invoke)(void* address, JNIEnv* env, jobject self, std::span<const jvalue> arguments);

    // The pieces of the signature: {"I", "Lg;", "I", "I"} and "V".
    std::vector<std::string_view> parameters() const;
    std::string_view result() const { return signature.substr(signature.find(')') + 1); }
};

template <class function>
struct typednative;

template <class returned, class... parameter>
struct typednative<returned(JNICALL*)(JNIEnv*, jobject, parameter...)> : native {
    constexpr typednative(const char* name, std::string_view javaclass, std::string_view signature)
        : native{name, javaclass, signature, unpack} {}

private:
    static jvalue unpack(void* address, JNIEnv* env, jobject self,
                         std::span<const jvalue> arguments) {
        const auto function =
            reinterpret_cast<returned(JNICALL*)(JNIEnv*, jobject, parameter...)>(address);
        const auto call = [&]<std::size_t... index>(std::index_sequence<index...>) {
            return function(env, self, fromjvalue<parameter>(arguments[index])...);
        };
        if constexpr (std::is_void_v<returned>) {
            call(std::index_sequence_for<parameter...>());
            return {.j = 0};
        } else {
            return tojvalue(call(std::index_sequence_for<parameter...>()));
        }
    }
};

} // namespace standin

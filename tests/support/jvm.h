// A stand-in for the Java VM: enough of JNI to drive the library from C++, and stricter than a real
// one about how it is used.
//
//     jvm vm;
//     const jobject matrix = vm.newobject("ja");
//     vm.call(ja_Y, matrix);
//     const jintArray out = vm.newarray<jint>(3);
//     vm.call(ja_KA, matrix, 1, 2, 3, out);
//     vm.elements<jint>(out)[0] ...
//     vm.call(ja_pa, matrix);
#pragma once

#include "support/library.h"
#include "support/nativelist.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace standin {

// A Java exception. A call throws the one its native left pending, and a callback may throw one.
struct javaexception {
    std::string type; // "java/lang/RuntimeException"
    std::string message;

    bool operator==(const javaexception&) const = default;
};

template <class function>
std::optional<javaexception> thrownby(function&& body) {
    try {
        body();
        return std::nullopt;
    } catch (const javaexception& thrown) {
        return thrown;
    }
}

// The JNI type and the Java class of an array of each primitive type.
template <class element>
struct arrayof;

template <>
struct arrayof<jbyte> {
    using type = jbyteArray;
    static constexpr std::string_view name = "[B";
};

template <>
struct arrayof<jshort> {
    using type = jshortArray;
    static constexpr std::string_view name = "[S";
};

template <>
struct arrayof<jint> {
    using type = jintArray;
    static constexpr std::string_view name = "[I";
};

template <>
struct arrayof<jfloat> {
    using type = jfloatArray;
    static constexpr std::string_view name = "[F";
};

// The handles it gives out stay valid, and their objects alive, for as long as it lives itself.
class jvm {
public:
    // On the natives linked into this program.
    jvm();
    explicit jvm(const library& natives);
    jvm(const jvm&) = delete;
    jvm& operator=(const jvm&) = delete;
    virtual ~jvm();

    // ---- Objects

    // One of the 14 classes, or any other, such as "java/awt/Canvas".
    jobject newobject(std::string_view javaclass);
    jlong& nativeid(jobject handle) { return target(handle).nativeid; }

    // From now on weak references to the object are null.
    void collect(jobject handle) { target(handle).collected = true; }

    template <class element>
    typename arrayof<element>::type newarray(std::size_t length) {
        object& array = create(arrayof<element>::name);
        array.length = length;
        array.bytes.resize(length * sizeof(element));
        return static_cast<typename arrayof<element>::type>(array.handle());
    }

    template <class element>
    typename arrayof<element>::type arraywith(const std::vector<element>& values) {
        const auto array = newarray<element>(values.size());
        std::copy(values.begin(), values.end(), elements<element>(array).begin());
        return array;
    }

    // An array of objects or arrays, any of which may be null.
    jobjectArray objectarray(const std::vector<jobject>& members);

    template <class element>
    std::span<element> elements(typename arrayof<element>::type array) {
        object& found = target(array);
        return {reinterpret_cast<element*>(found.bytes.data()), found.length};
    }

    // ---- Calls, which may nest inside callbacks

    template <class result, class... parameter>
    result call(const typednative<result(JNICALL*)(JNIEnv*, jobject, parameter...)>& method,
                jobject self, std::type_identity_t<parameter>... arguments) {
        const std::array<jvalue, sizeof...(parameter)> packed{tojvalue(arguments)...};
        return fromjvalue<result>(callwith(method, self, packed));
    }

    virtual jvalue callwith(const native& method, jobject self, std::span<const jvalue> arguments);

    // Calls the method pa of the object's class, if the object has a peer.
    void destroy(jobject handle);

    // The methods of class c that the library calls.
    std::function<bool(jshort id)> definerecord = [](jshort) { return false; };  // k
    std::function<bool(jshort id)> definetexture = [](jshort) { return false; }; // wa
    std::function<void()> freememory = [] {};                                    // ZA
    std::function<jobject()> newfootprint = [this] { return newobject("d"); };   // j

    // ---- Failures and checks

    // Asked by every JNI function that needs memory, pins included. If it says true, the function
    // gives null and raises an OutOfMemoryError whose message is the function's name.
    std::function<bool(std::string_view function)> refuse = [](std::string_view) { return false; };

    // Told of each misuse of JNI: a call under a critical pin or with an exception pending, a bad
    // reference, pins, monitors or local references that outlast their native, and weak references
    // that outlast the jvm. Unless replaced, it prints the text and aborts.
    std::function<void(const std::string&)> complain;

    // True while the library's own code runs, false in the test, in JNI functions and in callbacks.
    // A replaced operator new can tell from it whose allocation it is making.
    static bool inlibrary() { return libraryrunning; }

private:
    friend struct jnifunctions;
    struct object;

    // What a jobject points to.
    struct reference {
        object* target;
    };

    struct object {
        std::string javaclass; // "fa", "[I"; of a class object, "java/lang/Class"
        std::string text;      // a class object's name; an exception's message
        jlong nativeid = 0;
        std::size_t length = 0;
        std::vector<std::byte> bytes;
        std::vector<object*> members;
        bool collected = false;
        reference permanent{this};

        jobject handle() { return reinterpret_cast<jobject>(&permanent); }
    };

    // A pinned array is always a copy of its exact size, so that a sanitizer sees any overrun.
    struct pin {
        object* array;
        bool critical;
        std::unique_ptr<std::byte[]> copy;
    };

    // What one running native holds.
    struct frame {
        const char* name;
        std::list<reference> locals{};
        std::list<pin> pins{};
        std::vector<object*> monitors{};
    };

    template <class interface>
    struct owned : interface {
        jvm* owner;
    };

    static object& target(jobject handle) { return *reinterpret_cast<reference*>(handle)->target; }
    static const JNINativeInterface_* envfunctions();
    static const JNIInvokeInterface_* vmfunctions();

    object& create(std::string_view javaclass, std::string_view text = "");
    jobject takeresult(jobject returned);
    void checkleftovers();
    void report(const std::string& misuse);

    static inline bool libraryrunning = false;

    const library& natives;
    owned<JNIEnv> env{{envfunctions()}, this};
    owned<JavaVM> javavm{{vmfunctions()}, this};
    std::deque<object> objects;
    std::list<reference> weakreferences;
    std::list<frame> frames; // the innermost last
    object* pending = nullptr;
};

} // namespace standin

// The stand-in's JNI function tables.
#include "support/jvm.h"

#include <bit>
#include <cstdarg>
#include <cstdlib>
#include <tuple>

namespace standin {
namespace {

// When a JNI function may be called, apart from the ordinary state.
enum allowance { ordinary = 0, whilepending = 1, whilecritical = 2 };

// JNI promises a native room for at least 16 local references, so local reports the 17th that is
// held at once.
constexpr std::size_t guaranteedlocals = 16;

// IDs point into these tables, so they hold for every jvm of the process, as the library expects.
constexpr std::array<std::string_view, 14> peerclasses{"b", "c",  "ca", "d",  "da", "fa", "g",
                                                       "h", "ja", "k",  "na", "q",  "va", "wa"};
// The order must match that of the table below, because the function is() uses these values as
// indexes into it. Each entry there is a method's name followed directly by its signature.
enum callback { recordcallback, texturecallback, freecallback, footprintcallback };
constexpr std::array<std::string_view, 4> callbacks{"k(S)Z", "wa(S)Z", "ZA()V",
                                                    "j()Ljava/lang/Object;"};

// An ID is the address of the matching entry, so two IDs are equal exactly when they stand for the
// same text of the same table. An unknown name gives null.
template <class id>
id findid(std::span<const std::string_view> table, std::string_view name) {
    const auto found = std::find(table.begin(), table.end(), name);
    return found != table.end() ? reinterpret_cast<id>(const_cast<std::string_view*>(&*found))
                                : nullptr;
}

} // namespace

// An object of this type lasts for one JNI call, and has checked that the call is allowed.
struct jnifunctions {
    using object = jvm::object;
    using reference = jvm::reference;

    jvm& vm;
    std::string_view name;
    // Lowered while the JNI function runs, so that inlibrary() doesn't count its allocations as
    // the library's. The destructor puts back the former value, which is false if a callback made
    // the call.
    bool fromlibrary = std::exchange(jvm::libraryrunning, false);

    // The env that a native receives is the base of an owned<JNIEnv>, so the cast leads back to
    // the jvm that entered the native.
    jnifunctions(JNIEnv* env, std::string_view name, int allowed = ordinary)
        : vm(*static_cast<jvm::owned<JNIEnv>*>(env)->owner), name(name) {
        // This one aborts because frame() would have nothing to give. The two checks below only
        // report, and the call goes on if complain returns.
        require(!vm.frames.empty(), "with no native running");
        if (vm.pending != nullptr && (allowed & whilepending) == 0) {
            misuse("with an exception pending");
        }
        const auto critical = [](const jvm::pin& held) { return held.critical; };
        // Looks at the innermost native's pins alone; those of an outer native, waiting in a
        // callback, don't count.
        if ((allowed & whilecritical) == 0 &&
            std::any_of(frame().pins.begin(), frame().pins.end(), critical)) {
            misuse("under a critical pin");
        }
    }
    jnifunctions(const jnifunctions&) = delete;
    ~jnifunctions() { jvm::libraryrunning = fromlibrary; }

    jvm::frame& frame() const { return vm.frames.back(); }

    void misuse(const char* how) const { vm.report("called " + std::string(name) + " " + how); }

    // For what would crash a real JVM.
    void require(bool condition, const char* how) const {
        // Aborts even if a replaced complain returns, so code after a require may rely on its
        // condition.
        if (!condition) {
            misuse(how);
            std::abort();
        }
    }

    // The empty prefix accepts any class, "[" any array, "[L" any array of objects, and "[I" an
    // int array.
    object& target(jobject handle, std::string_view classprefix = "") const {
        require(handle != nullptr, "on null");
        require(jvm::target(handle).javaclass.starts_with(classprefix), "on the wrong type");
        return jvm::target(handle);
    }

    // Null passes through as null and takes up no room, so callers needn't check for it.
    template <class handle = jobject>
    handle local(object* found) const {
        if (found == nullptr) {
            return nullptr;
        }
        // Tested for equality, so a native that goes on past the limit is reported when it crosses
        // it and not again for each further reference.
        if (frame().locals.size() == guaranteedlocals) {
            misuse("with no room for another local reference");
        }
        // The handle is the address of the list's element, which stays put while others come and
        // go, until remove erases it.
        return reinterpret_cast<handle>(&frame().locals.emplace_back(reference{found}));
    }

    // Compares addresses and not targets: two references to one object are separate and each must
    // be deleted. Null is ignored, and a second deletion of the same handle is reported.
    void remove(std::list<reference>& list, jobject handle) const {
        const auto same = [&](reference& held) {
            return reinterpret_cast<jobject>(&held) == handle;
        };
        if (handle != nullptr && list.remove_if(same) == 0) {
            misuse("on a reference that it does not hold");
        }
    }

    // The exception is an ordinary object with the type as its class and the message as its text.
    // It replaces any that was pending.
    void raise(std::string_view type, std::string_view message = "") const {
        vm.pending = &vm.create(type, message);
    }

    // The exception is already raised when this returns true, so the caller has only to return
    // null.
    bool refused() const {
        const bool refusal = vm.refuse(name);
        if (refusal) {
            raise("java/lang/OutOfMemoryError", name);
        }
        return refusal;
    }

    // Calculates in jlong, so that the sum of two large jsize values can't overflow. With length
    // 3, first 3 and count 0 is inside, while first 2 and count 2 reaches 4 and raises the
    // exception.
    bool inbounds(const object& array, jlong first, jlong count) const {
        const bool inside =
            first >= 0 && count >= 0 && first + count <= static_cast<jlong>(array.length);
        if (!inside) {
            raise("java/lang/ArrayIndexOutOfBoundsException");
        }
        return inside;
    }

    // ---- Classes and fields

    static jclass JNICALL findclass(JNIEnv* env, const char* name) {
        const jnifunctions call(env, "FindClass");
        // Each call makes a new class object, and any name is found. Classes must therefore be
        // compared by their text, never by identity.
        return call.refused() ? nullptr
                              : call.local<jclass>(&call.vm.create("java/lang/Class", name));
    }

    static jclass JNICALL getobjectclass(JNIEnv* env, jobject of) {
        const jnifunctions call(env, "GetObjectClass");
        return call.local<jclass>(&call.vm.create("java/lang/Class", call.target(of).javaclass));
    }

    static jboolean JNICALL isinstanceof(JNIEnv* env, jobject handle, jclass type) {
        const jnifunctions call(env, "IsInstanceOf");
        // Null is an instance of every class, as JNI has it. Otherwise the names must be equal:
        // superclasses aren't known here, so a "ja" is no "java/lang/Object".
        return handle == nullptr || call.target(handle).javaclass == call.target(type).text;
    }

    static jfieldID JNICALL getfieldid(JNIEnv* env, jclass type, const char* name,
                                       const char* signature) {
        const jnifunctions call(env, "GetFieldID");
        // Each peer class has one known field, the long nativeid, so the entry of the class can
        // serve as the field's ID.
        const auto id = findid<jfieldID>(peerclasses, call.target(type).text);
        call.require(id != nullptr && std::string(name) + signature == "nativeidJ",
                     "for a field that does not exist");
        return call.refused() ? nullptr : id;
    }

    jlong& field(jobject of, jfieldID id) const {
        // The test for null must stay: findid gives null for a class outside the table, which a
        // null ID would otherwise match.
        require(id != nullptr && id == findid<jfieldID>(peerclasses, target(of).javaclass),
                "with the field of another class");
        return target(of).nativeid;
    }

    static jlong JNICALL getlongfield(JNIEnv* env, jobject of, jfieldID id) {
        return jnifunctions(env, "GetLongField").field(of, id);
    }

    static void JNICALL setlongfield(JNIEnv* env, jobject of, jfieldID id, jlong value) {
        // The temporary lives until the end of the statement, so the value is stored before its
        // destructor restores the flag.
        jnifunctions(env, "SetLongField").field(of, id) = value;
    }

    // ---- Callbacks

    static jmethodID JNICALL getmethodid(JNIEnv* env, jclass type, const char* name,
                                         const char* signature) {
        const jnifunctions call(env, "GetMethodID");
        const auto id = findid<jmethodID>(callbacks, std::string(name) + signature);
        // Class c alone has callbacks, so asking another class for one aborts even if the name and
        // signature are right.
        call.require(id != nullptr && call.target(type).text == "c",
                     "for a method that does not exist");
        return call.refused() ? nullptr : id;
    }

    static bool is(jmethodID id, callback which) {
        return id == findid<jmethodID>(callbacks, callbacks[which]);
    }

    // Runs a test's callback in place of a Java method. A javaexception that it throws is caught
    // here and becomes the pending exception, so it doesn't unwind through the library's frames.
    template <class function>
    void runjava(jobject on, bool rightmethod, function&& method) const {
        require(target(on).javaclass == "c" && rightmethod, "with the wrong method");
        if (const auto thrown = thrownby(method)) {
            raise(thrown->type, thrown->message);
        }
    }

    static jboolean JNICALL callboolean(JNIEnv* env, jobject on, jmethodID id, va_list arguments) {
        const jnifunctions call(env, "CallBooleanMethod");
        // A jshort is promoted to int when it is passed as a variable argument, so it must be read
        // as int and narrowed again.
        const auto texture = static_cast<jshort>(va_arg(arguments, int));
        // An ID that is neither of the two also selects definetexture, but runjava aborts before
        // that could be called.
        const auto& define = is(id, recordcallback) ? call.vm.definerecord : call.vm.definetexture;
        bool answer = false;
        call.runjava(on, is(id, recordcallback) || is(id, texturecallback),
                     [&] { answer = define(texture); });
        return answer;
    }

    static void JNICALL callvoid(JNIEnv* env, jobject on, jmethodID id, va_list) {
        const jnifunctions call(env, "CallVoidMethod");
        call.runjava(on, is(id, freecallback), call.vm.freememory);
    }

    static jobject JNICALL callobject(JNIEnv* env, jobject on, jmethodID id, va_list) {
        const jnifunctions call(env, "CallObjectMethod");
        jobject answer = nullptr;
        call.runjava(on, is(id, footprintcallback), [&] { answer = call.vm.newfootprint(); });
        // The callback gives a lasting handle. The native gets a local reference instead, which
        // counts towards its limit and must be deleted or returned. If the callback threw, answer
        // is still null.
        return answer != nullptr ? call.local(&call.target(answer)) : nullptr;
    }

    // ---- Exceptions

    static jint JNICALL throwobject(JNIEnv* env, jthrowable thrown) {
        const jnifunctions call(env, "Throw");
        // Keeps the very object, so an exception that was caught, cleared and thrown again has the
        // same type and message.
        call.vm.pending = &call.target(thrown);
        return JNI_OK;
    }

    static jint JNICALL thrownew(JNIEnv* env, jclass type, const char* message) {
        const jnifunctions call(env, "ThrowNew");
        call.raise(call.target(type).text, message);
        return JNI_OK;
    }

    static jboolean JNICALL exceptioncheck(JNIEnv* env) {
        return jnifunctions(env, "ExceptionCheck", whilepending).vm.pending != nullptr;
    }

    static jthrowable JNICALL exceptionoccurred(JNIEnv* env) {
        const jnifunctions call(env, "ExceptionOccurred", whilepending);
        // Gives null if nothing is pending. Otherwise the native owns one more local reference,
        // and the exception stays pending until ExceptionClear.
        return call.local<jthrowable>(call.vm.pending);
    }

    static void JNICALL exceptionclear(JNIEnv* env) {
        jnifunctions(env, "ExceptionClear", whilepending).vm.pending = nullptr;
    }

    // ---- References and monitors

    object* living(jobject handle) const {
        // After collect, every reference to the object except its permanent handle reads as null,
        // local ones included. The test can thus still use its own handle while the library sees
        // the object gone.
        const bool gone =
            handle == nullptr || (target(handle).collected && handle != target(handle).handle());
        return gone ? nullptr : &target(handle);
    }

    static jobject JNICALL newlocalref(JNIEnv* env, jobject handle) {
        const jnifunctions call(env, "NewLocalRef");
        // For a weak reference this gives a local one, or null without an exception once the
        // object is collected.
        return call.local(call.living(handle));
    }

    static jboolean JNICALL issameobject(JNIEnv* env, jobject one, jobject other) {
        const jnifunctions call(env, "IsSameObject");
        // Two references that are null or gone count as the same, so comparing a weak reference
        // with null tells whether its object was collected.
        return call.living(one) == call.living(other);
    }

    static void JNICALL deletelocalref(JNIEnv* env, jobject handle) {
        const jnifunctions call(env, "DeleteLocalRef", whilepending);
        // Searches the innermost native's references alone, so deleting one that belongs to an
        // outer native is reported.
        call.remove(call.frame().locals, handle);
    }

    static jweak JNICALL newweakref(JNIEnv* env, jobject handle) {
        const jnifunctions call(env, "NewWeakGlobalRef");
        if (handle == nullptr || call.refused()) {
            return nullptr;
        }
        // Kept by the jvm and not by the frame, because a weak reference may outlast the native
        // that made it. The destructor of jvm looks for those left over.
        return reinterpret_cast<jweak>(
            &call.vm.weakreferences.emplace_back(reference{&call.target(handle)}));
    }

    static void JNICALL deleteweakref(JNIEnv* env, jweak handle) {
        const jnifunctions call(env, "DeleteWeakGlobalRef", whilepending);
        call.remove(call.vm.weakreferences, handle);
    }

    static jint JNICALL monitorenter(JNIEnv* env, jobject of) {
        const jnifunctions call(env, "MonitorEnter");
        // Nothing is locked; the entry only records the hold. Entering twice adds two entries, and
        // each MonitorExit takes one away.
        call.frame().monitors.push_back(&call.target(of));
        return JNI_OK;
    }

    static jint JNICALL monitorexit(JNIEnv* env, jobject of) {
        const jnifunctions call(env, "MonitorExit", whilepending);
        auto& held = call.frame().monitors;
        const auto found = std::find(held.begin(), held.end(), &call.target(of));
        call.require(found != held.end(), "without holding the monitor");
        held.erase(found);
        return JNI_OK;
    }

    // ---- Arrays

    static jsize JNICALL getarraylength(JNIEnv* env, jarray array) {
        return static_cast<jsize>(jnifunctions(env, "GetArrayLength").target(array, "[").length);
    }

    static jobject JNICALL getmember(JNIEnv* env, jobjectArray handle, jsize index) {
        const jnifunctions call(env, "GetObjectArrayElement");
        const object& array = call.target(handle, "[L");
        // A null member gives null with no exception, while an index outside the array gives null
        // with one pending.
        return call.inbounds(array, index, 1) ? call.local(array.members[index]) : nullptr;
    }

    static jintArray JNICALL newintarray(JNIEnv* env, jsize length) {
        // 16,777,216 elements, or 64 MiB of jint. A longer array counts as an exhausted heap,
        // without asking refuse.
        constexpr jsize longest = 1 << 24;
        const jnifunctions call(env, "NewIntArray");
        if (length < 0) {
            call.raise("java/lang/NegativeArraySizeException");
        } else if (length > longest) {
            call.raise("java/lang/OutOfMemoryError", "Java heap space");
        } else if (!call.refused()) {
            return call.local<jintArray>(&call.target(call.vm.newarray<jint>(length)));
        }
        return nullptr;
    }

    // The frame owns the copy until unpinarray drops it, so the pointer given out is good until
    // then. An empty array also gets a pointer that isn't null, so it can't be mistaken for a
    // failure.
    void* pinarray(object& array, bool critical, jboolean* iscopy) const {
        if (refused()) {
            return nullptr;
        }
        if (iscopy != nullptr) {
            *iscopy = JNI_TRUE;
        }
        auto copy = std::make_unique<std::byte[]>(array.bytes.size());
        std::copy(array.bytes.begin(), array.bytes.end(), copy.get());
        return frame().pins.emplace_back(jvm::pin{&array, critical, std::move(copy)}).copy.get();
    }

    // Finds the pin by array, kind and address together, so releasing a critical pin with the
    // ordinary function, or passing a shifted pointer, aborts. Mode 0 copies back and unpins,
    // JNI_COMMIT copies back but keeps the pin, which must still be released, and JNI_ABORT unpins
    // and drops the changes.
    void unpinarray(object& array, bool critical, const void* copy, jint mode) const {
        auto& pins = frame().pins;
        const auto held = std::find_if(pins.begin(), pins.end(), [&](const jvm::pin& pin) {
            return pin.array == &array && pin.critical == critical && pin.copy.get() == copy;
        });
        require(held != pins.end(), "on something that is not pinned");
        if (mode != JNI_ABORT) {
            std::copy_n(held->copy.get(), array.bytes.size(), array.bytes.begin());
        }
        if (mode != JNI_COMMIT) {
            pins.erase(held);
        }
    }

    static void* JNICALL getcritical(JNIEnv* env, jarray array, jboolean* iscopy) {
        // Critical pins may overlap, so another may be taken while one is held, though not with an
        // exception pending.
        const jnifunctions call(env, "GetPrimitiveArrayCritical", whilecritical);
        return call.pinarray(call.target(array, "["), true, iscopy);
    }

    static void JNICALL releasecritical(JNIEnv* env, jarray array, void* copy, jint mode) {
        const jnifunctions call(env, "ReleasePrimitiveArrayCritical", whilepending | whilecritical);
        call.unpinarray(call.target(array), true, copy, mode);
    }

    // The array functions of one element type. Their names hold the literal text "<type>", which
    // is also what refuse is asked with and what the OutOfMemoryError says.
    template <class element, class array = typename arrayof<element>::type>
    struct primitive {
        static constexpr std::string_view javaclass = arrayof<element>::name;

        static element* JNICALL get(JNIEnv* env, array handle, jboolean* iscopy) {
            const jnifunctions call(env, "Get<type>ArrayElements");
            return static_cast<element*>(
                call.pinarray(call.target(handle, javaclass), false, iscopy));
        }

        static void JNICALL release(JNIEnv* env, array handle, element* copy, jint mode) {
            const jnifunctions call(env, "Release<type>ArrayElements", whilepending);
            call.unpinarray(call.target(handle, javaclass), false, copy, mode);
        }

        static void JNICALL read(JNIEnv* env, array handle, jsize first, jsize count, element* to) {
            const jnifunctions call(env, "Get<type>ArrayRegion");
            // Outside the bounds nothing is copied at all, not even the part that would fit, and
            // the buffer is left as it was.
            if (call.inbounds(call.target(handle, javaclass), first, count)) {
                std::copy_n(call.vm.elements<element>(handle).begin() + first, count, to);
            }
        }

        static void JNICALL write(JNIEnv* env, array handle, jsize first, jsize count,
                                  const element* from) {
            const jnifunctions call(env, "Set<type>ArrayRegion");
            if (call.inbounds(call.target(handle, javaclass), first, count)) {
                std::copy_n(from, count, call.vm.elements<element>(handle).begin() + first);
            }
        }

        template <class... slot>
        static void fill(slot&... slots) {
            // The slots must come in this order. Assigning through the tuple lets the compiler
            // reject a function whose type doesn't fit its slot.
            std::tie(slots...) = std::tuple(&get, &release, &read, &write);
        }
    };

    // ---- The VM

    static jint JNICALL getjavavm(JNIEnv* env, JavaVM** javavm) {
        *javavm = &jnifunctions(env, "GetJavaVM").vm.javavm;
        return JNI_OK;
    }

    // Makes no jnifunctions object, so it works with no native running, with an exception pending
    // and under a critical pin. The version asked for is ignored.
    static jint JNICALL getenv(JavaVM* javavm, void** env, jint) {
        *env = static_cast<JNIEnv*>(&static_cast<jvm::owned<JavaVM>*>(javavm)->owner->env);
        return JNI_OK;
    }

    // Fills every slot that table() doesn't set. It reads nothing but env, whatever the arguments
    // of the function that was meant, and then aborts with a message instead of jumping through a
    // null pointer.
    static void JNICALL missing(JNIEnv* env) {
        jnifunctions(env, "a JNI function").require(false, "that the stand-in lacks");
    }

    static JNINativeInterface_ table() {
        // The interface is treated as a plain row of pointers: an array of the same size is filled
        // with missing and reinterpreted, and the known functions then replace their entries.
        std::array<decltype(&missing), sizeof(JNINativeInterface_) / sizeof(&missing)> slots;
        slots.fill(missing);
        auto t = std::bit_cast<JNINativeInterface_>(slots);
        t.FindClass = findclass;
        t.GetObjectClass = getobjectclass;
        t.IsInstanceOf = isinstanceof;
        t.GetFieldID = getfieldid;
        t.GetLongField = getlongfield;
        t.SetLongField = setlongfield;
        t.GetMethodID = getmethodid;
        // The C++ wrappers in jni.h, such as CallBooleanMethod, gather their arguments into a
        // va_list and call these V slots, so the other variants stay missing.
        t.CallBooleanMethodV = callboolean;
        t.CallVoidMethodV = callvoid;
        t.CallObjectMethodV = callobject;
        t.Throw = throwobject;
        t.ThrowNew = thrownew;
        t.ExceptionCheck = exceptioncheck;
        t.ExceptionOccurred = exceptionoccurred;
        t.ExceptionClear = exceptionclear;
        t.NewLocalRef = newlocalref;
        t.IsSameObject = issameobject;
        t.DeleteLocalRef = deletelocalref;
        t.NewWeakGlobalRef = newweakref;
        t.DeleteWeakGlobalRef = deleteweakref;
        t.MonitorEnter = monitorenter;
        t.MonitorExit = monitorexit;
        t.GetArrayLength = getarraylength;
        t.GetObjectArrayElement = getmember;
        t.NewIntArray = newintarray;
        t.GetPrimitiveArrayCritical = getcritical;
        t.ReleasePrimitiveArrayCritical = releasecritical;
        // Four element types are covered; the array functions of the others, such as jlong, stay
        // missing.
        primitive<jbyte>::fill(t.GetByteArrayElements, t.ReleaseByteArrayElements,
                               t.GetByteArrayRegion, t.SetByteArrayRegion);
        primitive<jshort>::fill(t.GetShortArrayElements, t.ReleaseShortArrayElements,
                                t.GetShortArrayRegion, t.SetShortArrayRegion);
        primitive<jint>::fill(t.GetIntArrayElements, t.ReleaseIntArrayElements, t.GetIntArrayRegion,
                              t.SetIntArrayRegion);
        primitive<jfloat>::fill(t.GetFloatArrayElements, t.ReleaseFloatArrayElements,
                                t.GetFloatArrayRegion, t.SetFloatArrayRegion);
        t.GetJavaVM = getjavavm;
        return t;
    }
};

const JNINativeInterface_* jvm::envfunctions() {
    // One table serves every jvm, because each function finds its own through env.
    static const JNINativeInterface_ functions = jnifunctions::table();
    return &functions;
}

const JNIInvokeInterface_* jvm::vmfunctions() {
    static const JNIInvokeInterface_ functions = [] {
        // Cleared to null and not filled with missing, so GetEnv is the one function here that can
        // be called.
        JNIInvokeInterface_ table{};
        table.GetEnv = jnifunctions::getenv;
        return table;
    }();
    return &functions;
}

} // namespace standin

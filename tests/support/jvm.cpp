/*
 * Runs natives for a test and checks what they leave behind. callwith opens a frame, enters the
 * native, exchanges a returned reference for a lasting one and has checkleftovers report what the
 * frame still holds. Only then does it close the frame and throw the pending exception as a C++
 * one.
 */
#include "support/jvm.h"

#include <cstdio>
#include <cstdlib>

namespace standin {
namespace {

const library& linkednatives() {
    static const library linked;
    return linked;
}

void printandabort(const std::string& complaint) {
    std::fprintf(stderr, "Misuse of JNI: %s\n", complaint.c_str());
    std::abort();
}

} // namespace

jvm::jvm() : jvm(linkednatives()) {}

jvm::jvm(const library& natives) : complain(printandabort), natives(natives) {}

jvm::~jvm() {
    for (const reference& weak : weakreferences) {
        // The library keeps its classes for good.
        if (weak.target->javaclass != "java/lang/Class") {
            complain("a weak reference to a " + weak.target->javaclass + " was never deleted");
        }
    }
}

jvm::object& jvm::create(std::string_view javaclass, std::string_view text) {
    // A deque that grows at its end doesn't move its elements, so handles, which point into the
    // objects, stay valid.
    object& created = objects.emplace_back();
    created.javaclass = javaclass;
    created.text = text;
    return created;
}

jobject jvm::newobject(std::string_view javaclass) {
    return create(javaclass).handle();
}

jobjectArray jvm::objectarray(const std::vector<jobject>& members) {
    object& array = create("[Ljava/lang/Object;");
    array.length = members.size();
    for (const jobject member : members) {
        array.members.push_back(member != nullptr ? &target(member) : nullptr);
    }
    return static_cast<jobjectArray>(array.handle());
}

jvalue jvm::callwith(const native& method, jobject self, std::span<const jvalue> arguments) {
    void* address = natives.find(method.name);
    if (address == nullptr) {
        throw javaexception{"java/lang/UnsatisfiedLinkError", method.name};
    }

    frames.push_back({method.name});
    libraryrunning = true;
    jvalue result = natives.enter(method, address, &env, self, arguments);
    // Right for a nested call too: it comes from a callback, and the JNI function around that
    // restores true on its return.
    libraryrunning = false;
    // A result type longer than one character, such as "[I", is a reference.
    if (method.result().size() > 1) {
        result.l = takeresult(result.l);
    }
    checkleftovers();
    frames.pop_back();

    // Cleared before the throw, so that the jvm can be used for further calls.
    if (const object* thrown = std::exchange(pending, nullptr)) {
        throw javaexception{thrown->javaclass, thrown->text};
    }
    return result;
}

void jvm::destroy(jobject handle) {
    // For a "ja" this is "Java_ja_pa". With a nativeid of 0 nothing is called.
    const std::string name = "Java_" + target(handle).javaclass + "_pa";
    for (const native& method : allnatives) {
        if (method.name == name && nativeid(handle) != 0) {
            callwith(method, handle, {});
        }
    }
}

// Exchanges the reference that a native returned for a lasting one.
jobject jvm::takeresult(jobject returned) {
    if (returned == nullptr) {
        return nullptr;
    }
    // Read before the removal below, which frees what returned points to and keeps checkleftovers
    // from reporting the result.
    const jobject lasting = target(returned).handle();
    frames.back().locals.remove_if(
        [&](reference& local) { return reinterpret_cast<jobject>(&local) == returned; });
    return lasting;
}

void jvm::checkleftovers() {
    const frame& ended = frames.back();
    for (const pin& left : ended.pins) {
        report("left a " + left.array->javaclass + " pinned");
    }
    for (const object* left : ended.monitors) {
        report("kept the monitor of a " + left->javaclass);
    }
    // With an exception pending, a lone "[I" passes, but two are both reported.
    for (const reference& left : ended.locals) {
        // A result that was made before the native failed is the JVM's to drop.
        if (pending == nullptr || left.target->javaclass != arrayof<jint>::name ||
            ended.locals.size() > 1) {
            report("left a local reference to a " + left.target->javaclass);
        }
    }
}

void jvm::report(const std::string& misuse) {
    complain(std::string(frames.empty() ? "code outside any native" : frames.back().name) + " " +
             misuse);
}

} // namespace standin

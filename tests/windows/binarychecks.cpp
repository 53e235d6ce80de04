// The DLL as the loader and a JVM see it.
#include "windows/checks.h"

#include <windows.h>

#include <set>

namespace standin {
namespace {

// Turns an offset from the start of the loaded image, as the PE headers use, into a pointer. The
// DLL must already be loaded, or the handle is null and the offset alone becomes the address.
template <class type>
const type* inlibrary(DWORD offset) {
    return reinterpret_cast<const type*>(reinterpret_cast<char*>(GetModuleHandleA("nuvo.dll")) +
                                         offset);
}

// Goes from the DOS header at offset 0 through e_lfanew to the NT headers, whose table gives the
// offset of the directory.
template <class type>
const type* directory(int which) {
    const auto* headers = inlibrary<IMAGE_NT_HEADERS>(inlibrary<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return inlibrary<type>(headers->OptionalHeader.DataDirectory[which].VirtualAddress);
}

} // namespace

void checkexports(const stdcalllibrary& nuvo) {
    // Stops the build when the list of natives changes in length, so that the number is changed on
    // purpose.
    static_assert(allnatives.size() == 209);
    std::string missing;
    for (const native& method : allnatives) {
        if (nuvo.find(method.name) == nullptr) {
            missing += std::string(" ") + method.name;
        }
    }
    expect(missing.empty(), "missing:" + missing);
    const DWORD count =
        directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions;
    // With every name found above, an equal count means that nothing else is exported.
    expect(count == allnatives.size(), "there are " + std::to_string(count) + " exports");
}

void checkimports() {
    const std::set<std::string> partofwindows{"GDI32.dll", "KERNEL32.dll", "msvcrt.dll"};
    const auto* import = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    // The import table has no count; a descriptor without a name ends it.
    for (; import->Name != 0; ++import) {
        const std::string name = inlibrary<char>(import->Name);
        expect(partofwindows.contains(name), "it needs " + name);
    }
}

// With nothing but zeros most natives refuse, which is as good a way out as any.
void checkconvention(const stdcalllibrary& nuvo) {
    jvm vm(nuvo);
    for (const native& method : allnatives) {
        const jobject self = vm.newobject(method.javaclass);
        // The jlong member fills the whole union, so a parameter of any type reads as zero or
        // null.
        const std::vector<jvalue> zeros(method.parameters().size(), jvalue{.j = 0});
        const auto thrown = thrownby([&] { vm.callwith(method, self, zeros); });
        // An ordinary Java exception passes; only a message that begins like a translated hardware
        // fault fails.
        expect(!thrown || !thrown->message.starts_with("EXCEPTION_"),
               std::string(method.name) + " faulted");
        vm.destroy(self);
    }

    // A float comes back in an x87 register, unlike anything else.
    const jobject toolkit = vm.newobject("c");
    vm.call(c_OA, toolkit, nullptr, 0, 0);
    vm.call(c_PA, toolkit, 0, 0.1F);
    // Exact comparison is right, because a float survives the wider register unchanged.
    expect(vm.call(c_s, toolkit) == 0.1F, "a float did not come back");
    vm.call(c_pa, toolkit);
}

} // namespace standin

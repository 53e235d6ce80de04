// Hardware faults. The jvm itself complains if one leaves an array pinned.
#include "windows/checks.h"
#include "windows/faulty.h"

#include <windows.h>

#include <cstdio>

namespace standin {
namespace {

// The signature takes an int array and an int and returns nothing, which has to agree with
// provokefunction.
constexpr typednative<provokefunction> provoking{"provoke", "c", "([II)V"};

// The calling thread makes a toolkit, which is what gets its faults translated.
void translatefaults(jvm& vm) {
    const jobject toolkit = vm.newobject("c");
    vm.call(c_OA, toolkit, nullptr, 0, 0);
    vm.call(c_pa, toolkit);
}

std::string faulttext(const std::optional<javaexception>& thrown) {
    // Also guards the next line, which reads the optional.
    expect(thrown && thrown->type == "java/lang/RuntimeException", "there was no RuntimeException");
    return thrown->message;
}

std::string faulttext(jvm& vm, mishap what) {
    const jintArray array = vm.newarray<jint>(1);
    const auto thrown =
        thrownby([&] { vm.call(provoking, nullptr, array, static_cast<jint>(what)); });
    // The native stores 1 before it faults, so finding it here shows that the array was released
    // with its changes even though the call was cut short.
    expect(vm.elements<jint>(array)[0] == 1, "the change to the pinned array was lost");
    return faulttext(thrown);
}

// A # in the pattern stands for an upper-case hexadecimal digit.
void expecttext(const std::string& text, std::string_view pattern) {
    const auto matches = [](char found, char wanted) {
        return wanted == '#' ? std::strchr("0123456789ABCDEF", found) != nullptr : found == wanted;
    };
    // This form of std::equal compares the lengths as well, so text left over at either end fails.
    expect(std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), matches),
           "\"" + text + "\" is not \"" + std::string(pattern) + "\"");
}

// Loads the library and makes a jvm of its own, but no toolkit, and leaves the message in the
// caller's string.
DWORD WINAPI dividewithouttoolkit(void* text) {
    const stdcalllibrary faulty("faulty.dll");
    jvm vm(faulty);
    *static_cast<std::string*>(text) = faulttext(vm, mishap::divide);
    return 0;
}

// Stands in for the JVM's own handler, which is asked after the library's.
int foreignfaults = 0;

LONG CALLBACK skipforeignfault(EXCEPTION_POINTERS* exception) {
    constexpr DWORD ud2length = 2;
    ++foreignfaults;
    // Execution resumes at Eip, so without the step over the two bytes of ud2 the same fault would
    // come again without end.
    exception->ContextRecord->Eip += ud2length;
    return EXCEPTION_CONTINUE_EXECUTION;
}

void faulthere() {
    // FALSE puts the handler at the end of the chain, so the count rises only for faults that the
    // handlers before it passed on.
    void* registration = AddVectoredExceptionHandler(FALSE, skipforeignfault);
    asm volatile("ud2" ::: "memory");
    RemoveVectoredExceptionHandler(registration);
}

} // namespace

void checkwildpeer(const stdcalllibrary& nuvo) {
    jvm vm(nuvo);
    const jobject toolkit = vm.newobject("c");
    const jobject pool = vm.newobject("k");
    vm.call(c_OA, toolkit, nullptr, 0, 0);
    vm.call(k_ta, pool, toolkit, 0x4000);

    const jobject matrix = vm.newobject("ja");
    // Replaces the matrix's native pointer with an unmapped address, so that the native faults
    // when it follows it.
    vm.nativeid(matrix) = nowhere;
    const std::string text =
        faulttext(thrownby([&] { vm.call(ja_KA, matrix, 1, 2, 3, vm.newarray<jint>(3)); }));
    // The message is already copied, so both peers can be released before a check throws.
    vm.call(k_pa, pool);
    vm.call(c_pa, toolkit);

    // The fault is at a field some way into the matrix, so the last two digits after 0x1230's page
    // offset are left open; the 0 means a read.
    expecttext(text, "EXCEPTION_ACCESS_VIOLATION (0x########, 0, 0x000012##, 0x########, "
                     "0x########)");
    void* instruction = nullptr;
    unsigned poolstart = 0;
    unsigned poolend = 0;
    // Skips the exception's name and the faulting address, and keeps the instruction and the two
    // ends of the pool.
    std::sscanf(text.c_str(), "%*s (%p, 0, %*x, %x, %x)", &instruction, &poolstart, &poolend);
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(instruction, &region, sizeof(region));
    // For code in a loaded image the allocation base is the module's handle, so this shows that
    // the faulting instruction is in nuvo.dll.
    expect(region.AllocationBase == GetModuleHandleA("nuvo.dll"), text + " blames other code");
    // The same size as was given to k_ta above.
    expect(poolend - poolstart == 0x4000, text + " does not show the pool");
}

void checkfaulttexts() {
    // Here the address is exact, because provoke uses it without an offset, and the pool's two
    // ends are zero because no pool is made.
    constexpr auto reading =
        "EXCEPTION_ACCESS_VIOLATION (0x########, 0, 0x00001230, 0x00000000, 0x00000000)";
    constexpr auto writing =
        "EXCEPTION_ACCESS_VIOLATION (0x########, 1, 0x00001230, 0x00000000, 0x00000000)";
    // A copy reads from the bad address and a fill writes to it, so each shares its text with the
    // plain access of that kind.
    const std::pair<mishap, const char*> cases[] = {
        {mishap::write, writing},
        {mishap::read, reading},
        {mishap::copy, reading},
        {mishap::fill, writing},
        {mishap::divide, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {mishap::illegal, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {mishap::privileged, "EXCEPTION_PRIV_INSTRUCTION"},
        {mishap::breakpoint, "EXCEPTION_BREAKPOINT"},
    };
    // Unlike nuvo.dll, this copy comes after some other library has brought GCC's shared runtime.
    const library runtime("libgcc_s_dw2-1.dll");
    const stdcalllibrary faulty("faulty.dll");
    jvm vm(faulty);
    translatefaults(vm);
    for (const auto& [what, text] : cases) {
        expecttext(faulttext(vm, what), text);
    }
}

void checkfaultsofotherthreads() {
    std::string text;
    const HANDLE thread = CreateThread(nullptr, 0, dividewithouttoolkit, &text, 0, nullptr);
    // The thread writes into the local string, so it must have ended before the string is read or
    // goes out of scope.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    expecttext(text, "System exception occured");
}

void checkfaultsofothercode() {
    // In a JNI function, with the library's own code further up the stack.
    const stdcalllibrary faulty("faulty.dll");
    jvm vm(faulty);
    // Used as a hook, not to refuse: it faults inside the one JNI function that pins the array,
    // then returns false so that the call goes on to the division.
    vm.refuse = [](std::string_view function) {
        if (function == "GetPrimitiveArrayCritical") {
            faulthere();
        }
        return false;
    };
    expecttext(faulttext(vm, mishap::divide), "EXCEPTION_INT_DIVIDE_BY_ZERO");
    // One call of the handler means that the ud2 passed through the library's handler and the
    // division did not.
    expect(foreignfaults == 1, "the library took a fault that was not its own");

    // Each load adds to the module's count, so one FreeLibrary may not unload it; the loop ends
    // once the handle is gone.
    while (const HMODULE loaded = GetModuleHandleA("faulty.dll")) {
        FreeLibrary(loaded);
    }
    // Faults again with the library unloaded; a handler it had left registered would now point
    // into unmapped memory.
    faulthere();
    expect(foreignfaults == 2, "the hook outlived its library");
}

} // namespace standin

// Structured exceptions as faults. The JVM raises the same ones on purpose, for null checks,
// safepoints and stack overflows, so one is taken only when its instruction is in this library.
#include "platform/faults.h"

#include <windows.h>

#include <cstdlib>

// The linker's mark for the start of this library.
extern "C" const IMAGE_DOS_HEADER librarystart asm("___ImageBase");

namespace nuvo {
namespace {

faulthandler installedhandler = nullptr;

// On its way to the handler. One is enough, because natives run one at a time.
fault latest;

bool isours(const EXCEPTION_RECORD& record) {
    const auto start = reinterpret_cast<std::uintptr_t>(&librarystart);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(start + librarystart.e_lfanew);
    const auto instruction = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
    // A stack overflow has used up a guard page, which only the JVM can put back.
    return instruction - start < headers->OptionalHeader.SizeOfImage &&
           record.ExceptionCode != EXCEPTION_STACK_OVERFLOW;
}

[[noreturn]] void deliver() {
    installedhandler(latest);
    std::abort();
}

// Calls the function in edx with the return address in eax. The hook can't push that address
// itself: Windows keeps the thread's saved registers just below its stack pointer.
[[gnu::naked]] void callfrom() {
    asm("push %eax\n"
        "jmp *%edx");
}

// Makes the thread resume as if the faulting instruction had called deliver.
LONG CALLBACK onexception(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!isours(record)) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    latest = {static_cast<faultcode>(record.ExceptionCode),
              reinterpret_cast<std::uintptr_t>(record.ExceptionAddress),
              static_cast<faultaccess>(record.ExceptionInformation[0]),
              record.ExceptionInformation[1]};

    CONTEXT& registers = *exception->ContextRecord;
    registers.Eax = latest.instruction + 1; // the unwinder looks up the byte before it
    registers.Edx = reinterpret_cast<DWORD>(&deliver);
    registers.Eip = reinterpret_cast<DWORD>(&callfrom);
    return EXCEPTION_CONTINUE_EXECUTION;
}

// A JVM unloads the library with its class loader, and the hook must not outlive the code.
struct hook {
    void* registration = AddVectoredExceptionHandler(TRUE, onexception);
    ~hook() { RemoveVectoredExceptionHandler(registration); }
};

} // namespace

void hookfaults(faulthandler handler) {
    installedhandler = handler;
    static const hook installed;
}

} // namespace nuvo

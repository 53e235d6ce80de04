/*
 * Turns hardware faults into C++ exceptions. The handler hooked at load looks at a flag of the
 * current thread: where installfaulttranslator has set it, the fault becomes a RuntimeException
 * with a readable name, and elsewhere the bare fault is thrown for nativeframe's catch-all to
 * report. Each thread that wants named faults must therefore install the translator itself.
 */
#include "native/faulttranslator.h"

#include "native/exceptions.h"

#include <cinttypes>

namespace nuvo {
namespace {

// Nothing here clears it, so one call lasts for the thread's life.
thread_local bool translating = false;

// Access violations have no case, because translatesystemexception handles them before it asks for
// a name.
const char* nameof(faultcode code) {
    switch (code) {
    case faultcode::guardpage: return "EXCEPTION_GUARD_PAGE";
    case faultcode::misalignment: return "EXCEPTION_DATATYPE_MISALIGNMENT";
    case faultcode::breakpoint: return "EXCEPTION_BREAKPOINT";
    case faultcode::singlestep: return "EXCEPTION_SINGLE_STEP";
    case faultcode::inpageerror: return "EXCEPTION_IN_PAGE_ERROR";
    case faultcode::invalidhandle: return "EXCEPTION_INVALID_HANDLE";
    case faultcode::illegalinstruction: return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case faultcode::noncontinuable: return "EXCEPTION_NONCONTINUABLE_EXCEPTION";
    case faultcode::invaliddisposition: return "EXCEPTION_INVALID_DISPOSITION";
    case faultcode::arraybounds: return "EXCEPTION_ARRAY_BOUNDS_EXCEEDED";
    case faultcode::floatdenormal: return "EXCEPTION_FLT_DENORMAL_OPERAND";
    case faultcode::floatdividebyzero: return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    case faultcode::floatinexact: return "EXCEPTION_FLT_INEXACT_RESULT";
    case faultcode::floatinvalid: return "EXCEPTION_FLT_INVALID_OPERATION";
    case faultcode::floatoverflow: return "EXCEPTION_FLT_OVERFLOW";
    case faultcode::floatstackcheck: return "EXCEPTION_FLT_STACK_CHECK";
    case faultcode::floatunderflow: return "EXCEPTION_FLT_UNDERFLOW";
    case faultcode::intdividebyzero: return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case faultcode::intoverflow: return "EXCEPTION_INT_OVERFLOW";
    case faultcode::privilegedinstruction: return "EXCEPTION_PRIV_INSTRUCTION";
    case faultcode::stackoverflow: return "EXCEPTION_STACK_OVERFLOW";
    default: return "Unknown system exception";
    }
}

message describeaccessviolation(const fault& what) {
    // Two hex digits a byte: addresses are padded to 8 digits in a 32-bit build and 16 in a 64-bit
    // one. The pool's bounds come last, to compare with the faulting address.
    constexpr int digits = 2 * sizeof(void*);
    return message::format("EXCEPTION_ACCESS_VIOLATION (0x%0*" PRIXPTR ", %d, 0x%0*" PRIXPTR
                           ", 0x%0*" PRIXPTR ", 0x%0*" PRIXPTR ")",
                           digits, what.instruction, static_cast<int>(what.access), digits,
                           what.address, digits, poolbufferstart, digits, poolbufferend);
}

void onfault(const fault& what) {
    if (translating) {
        translatesystemexception(what);
    }
    // Reached only without the flag, since translatesystemexception never returns.
    throw fault(what);
}

// Hooked at load, because matrices work without a toolkit and their faults must reach Java too.
[[maybe_unused]] const bool hooked = (hookfaults(onfault), true);

} // namespace

void translatesystemexception(const fault& what) {
    if (what.code == faultcode::accessviolation) {
        throw RuntimeException(describeaccessviolation(what));
    }
    throw RuntimeException(nameof(what.code));
}

void installfaulttranslator() {
    translating = true;
}

} // namespace nuvo

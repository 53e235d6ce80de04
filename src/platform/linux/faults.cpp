// Signals as faults. The JVM relies on the same signals for null checks, safepoints and stack
// overflows, so a signal is taken only when it is provably ours.
#include "platform/faults.h"
#include "platform/bulk.h"

#include <ucontext.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

// The linker's marks for the start of this library and the end of its code.
extern "C" [[gnu::visibility("hidden")]] const char librarystart[] asm("__ehdr_start");
extern "C" [[gnu::visibility("hidden")]] const char librarycodeend[] asm("etext");

namespace nuvo {
namespace {

faulthandler installedhandler = nullptr;
std::array<struct sigaction, NSIG> previousactions;

// Set while the C library copies or fills for us. The initial-exec model makes reading it safe in a
// signal handler, on a thread that has never been in this library.
[[gnu::tls_model("initial-exec")]] thread_local volatile bool inbulkoperation = false;

bool isours(const siginfo_t& info, const greg_t* registers) {
    const auto* instruction = reinterpret_cast<const char*>(registers[REG_RIP]);
    const bool ourcode = instruction >= librarystart && instruction < librarycodeend;
    const bool sentbyprocess = info.si_code <= 0;

    constexpr greg_t stackreach = 64 * 1024; // more than any stack frame of ours
    const auto fromstack = reinterpret_cast<std::uintptr_t>(info.si_addr) - registers[REG_RSP];
    const bool stackoverflow = info.si_signo == SIGSEGV && fromstack + stackreach < 2 * stackreach;

    return (ourcode || inbulkoperation) && !sentbyprocess && !stackoverflow;
}

faultcode arithmeticcode(int reason) {
    switch (reason) {
    case FPE_INTDIV: return faultcode::intdividebyzero;
    case FPE_INTOVF: return faultcode::intoverflow;
    case FPE_FLTDIV: return faultcode::floatdividebyzero;
    case FPE_FLTOVF: return faultcode::floatoverflow;
    case FPE_FLTUND: return faultcode::floatunderflow;
    case FPE_FLTRES: return faultcode::floatinexact;
    case FPE_FLTSUB: return faultcode::arraybounds;
    default: return faultcode::floatinvalid;
    }
}

faultcode codeof(const siginfo_t& info) {
    switch (info.si_signo) {
    case SIGFPE: return arithmeticcode(info.si_code);
    case SIGBUS:
        return info.si_code == BUS_ADRALN ? faultcode::misalignment : faultcode::inpageerror;
    case SIGILL:
        return info.si_code == ILL_PRVOPC ? faultcode::privilegedinstruction
                                          : faultcode::illegalinstruction;
    default: return faultcode::accessviolation;
    }
}

faultaccess accessof(greg_t pagefaulterror) {
    constexpr greg_t writebit = 0x2;
    constexpr greg_t fetchbit = 0x10;
    if ((pagefaulterror & fetchbit) != 0) {
        return faultaccess::execute;
    }
    return (pagefaulterror & writebit) != 0 ? faultaccess::write : faultaccess::read;
}

// Entered in place of the faulting instruction, so the stack may have any alignment.
[[noreturn, gnu::force_align_arg_pointer]] void
deliver(faultcode code, std::uintptr_t instruction, faultaccess access, std::uintptr_t address) {
    inbulkoperation = false;
    installedhandler({code, instruction, access, address});
    std::abort();
}

// Makes the thread resume as if the faulting instruction had called deliver. Throwing from there,
// not from the signal handler, lets the kernel and any chained handler restore the signal mask.
void redirect(const siginfo_t& info, greg_t* registers) {
    const greg_t instruction = registers[REG_RIP];
    registers[REG_RSP] -= sizeof(greg_t);
    // The unwinder looks up the byte before a return address.
    *reinterpret_cast<greg_t*>(registers[REG_RSP]) = instruction + 1;
    registers[REG_RDI] = static_cast<greg_t>(codeof(info));
    registers[REG_RSI] = instruction;
    registers[REG_RDX] = static_cast<greg_t>(accessof(registers[REG_ERR]));
    registers[REG_RCX] = reinterpret_cast<greg_t>(info.si_addr);
    registers[REG_RIP] = reinterpret_cast<greg_t>(&deliver);
}

void passon(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = previousactions[signal];
    if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
        // Step aside: a fault repeats by itself on return, a sent signal is sent again.
        sigaction(signal, &previous, nullptr);
        if (info->si_code <= 0) {
            raise(signal);
        }
    } else if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signal, info, context);
    } else {
        previous.sa_handler(signal);
    }
}

void onsignal(int signal, siginfo_t* info, void* context) {
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    if (isours(*info, registers)) {
        redirect(*info, registers);
    } else {
        passon(signal, info, context);
    }
}

} // namespace

void hookfaults(faulthandler handler) {
    installedhandler = handler;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        sigaction(signal, nullptr, &previousactions[signal]);
        // The previous handler runs inside ours, so it gets the mask and the stack it asked for.
        struct sigaction action = previousactions[signal];
        action.sa_sigaction = onsignal;
        action.sa_flags = (action.sa_flags & (SA_ONSTACK | SA_NODEFER)) | SA_SIGINFO | SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

// These two have nothing to clean up, so a fault unwinds straight through them to their callers,
// which see functions that may throw.
void copybytes(void* to, const void* from, std::size_t count) {
    if (count != 0) {
        inbulkoperation = true;
        std::memmove(to, from, count);
        inbulkoperation = false;
    }
}

void fillbytes(void* to, unsigned char value, std::size_t count) {
    if (count != 0) {
        inbulkoperation = true;
        std::memset(to, value, count);
        inbulkoperation = false;
    }
}

} // namespace nuvo

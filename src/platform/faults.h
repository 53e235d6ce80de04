// Hardware faults in this library's own code, delivered as calls that can throw.
#pragma once

#include <cstdint>

namespace nuvo {

// Faults go by their Windows exception codes on every platform.
enum class faultcode : std::uint32_t {
    guardpage = 0x80000001,
    misalignment = 0x80000002,
    breakpoint = 0x80000003,
    singlestep = 0x80000004,
    accessviolation = 0xC0000005,
    inpageerror = 0xC0000006,
    invalidhandle = 0xC0000008,
    illegalinstruction = 0xC000001D,
    noncontinuable = 0xC0000025,
    invaliddisposition = 0xC0000026,
    arraybounds = 0xC000008C,
    floatdenormal = 0xC000008D,
    floatdividebyzero = 0xC000008E,
    floatinexact = 0xC000008F,
    floatinvalid = 0xC0000090,
    floatoverflow = 0xC0000091,
    floatstackcheck = 0xC0000092,
    floatunderflow = 0xC0000093,
    intdividebyzero = 0xC0000094,
    intoverflow = 0xC0000095,
    privilegedinstruction = 0xC0000096,
    stackoverflow = 0xC00000FD,
};

enum class faultaccess { read = 0, write = 1, execute = 8 };

struct fault {
    faultcode code;
    std::uintptr_t instruction;
    faultaccess access;     // of an access violation
    std::uintptr_t address; // of an access violation
};

// Runs on the faulting thread as though the faulting instruction had called it, and must throw.
using faulthandler = void (*)(const fault&);

// Sends this library's faults, on every thread, to the handler. Faults anywhere else (the JVM
// causes many on purpose) and stack overflows go where they went before. Call it once.
void hookfaults(faulthandler handler);

} // namespace nuvo

// Turns hardware faults into exceptions: the last net under the argument checks.
#pragma once

#include "platform/faults.h"

#include <cstdint>

namespace nuvo {

// The buffer of the memory manager made or grown last, shown in an access violation's text.
inline std::uintptr_t poolbufferstart = 0;
inline std::uintptr_t poolbufferend = 0;

// Throws a RuntimeException that names the fault.
[[noreturn]] void translatesystemexception(const fault& what);

// From now on the calling thread's faults are translated. Those of other threads reach Java too,
// but only as "System exception occured".
void installfaulttranslator();

} // namespace nuvo

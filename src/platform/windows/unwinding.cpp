// If another library has already brought GCC's shared runtime into the process, MinGW's start-up
// code gives our unwind tables to that. The unwinder linked into this library would then find none,
// and the first exception would end the JVM.
#include <array>

// The linker's mark for the start of the tables, and three functions of libgcc that no installed
// header declares.
extern "C" const char unwindtables[] asm(".startof..eh_frame");
extern "C" const void* findunwindentry(void* code, void* bases) asm("__Unwind_Find_FDE");
extern "C" void registertables(const void* tables) asm("___register_frame");
extern "C" void deregistertables(const void* tables) asm("___deregister_frame");

namespace nuvo {
namespace {

bool canunwind() {
    std::array<void*, 3> bases{};
    return findunwindentry(reinterpret_cast<void*>(&canunwind), bases.data()) != nullptr;
}

const struct owntables {
    bool needed = !canunwind();

    owntables() {
        if (needed) {
            registertables(unwindtables);
        }
    }

    ~owntables() {
        if (needed) {
            deregistertables(unwindtables);
        }
    }
} registration;

} // namespace
} // namespace nuvo

// If another library has already brought GCC's shared runtime into the process, MinGW's start-up
// code gives our unwind tables to that. The unwinder linked into this library would then find none,
// and the first exception would end the JVM.
#include <array>

extern "C" {

// The linker's mark for the start of the tables.
extern const char unwindtables[] asm(".startof..eh_frame");

// libgcc declares these in no installed header.
const void* _Unwind_Find_FDE(void* code, void* bases);
void __register_frame(const void* tables);
void __deregister_frame(const void* tables);
}

namespace nuvo {
namespace {

bool canunwind() {
    std::array<void*, 3> bases{};
    return _Unwind_Find_FDE(reinterpret_cast<void*>(&canunwind), bases.data()) != nullptr;
}

const struct owntables {
    bool needed = !canunwind();

    owntables() {
        if (needed) {
            __register_frame(unwindtables);
        }
    }

    ~owntables() {
        if (needed) {
            __deregister_frame(unwindtables);
        }
    }
} registration;

} // namespace
} // namespace nuvo

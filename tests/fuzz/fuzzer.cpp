/*
 * Runs each input from libFuzzer as one program; returning 0 accepts it.
 */
#include "fuzz/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    standin::program::run({data, size});
    return 0;
}

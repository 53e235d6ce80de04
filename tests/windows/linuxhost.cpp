// Draws with ./libnuvo.so what the Windows host draws with nuvo.dll.
#include "support/jvm.h"
#include "windows/results.h"

#include <cstdio>

using namespace standin;

int main() {
    const auto thrown = thrownby([] { saveresults("linux", drawscene(library("./libnuvo.so"))); });
    if (thrown) {
        std::printf("FAILED on Linux: %s: %s\n", thrown->type.c_str(), thrown->message.c_str());
    }
    return thrown ? 1 : 0;
}

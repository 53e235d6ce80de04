// Loads nuvo.dll as a 32-bit JVM would, and checks all that is particular to Windows.
#include "windows/checks.h"
#include "windows/results.h"

#include <cstdio>

namespace standin {
namespace {

int failures = 0;

// Turns an exception into a printed line and a count, so the checks after it still run. The flush
// keeps finished lines visible if a later check ends the process.
template <class function>
void check(const char* title, function&& body) {
    std::string failure;
    try {
        body();
    } catch (const javaexception& thrown) {
        failure = thrown.type + ": " + thrown.message;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    failures += failure.empty() ? 0 : 1;
    std::printf("%-6s %s %s\n", failure.empty() ? "ok" : "FAILED", title, failure.c_str());
    std::fflush(stdout);
}

// A JVM's threads round x87 results to 53 bits; MinGW's start-up code has chosen 64.
void usejvmprecision() {
    // Bits 8 and 9 hold 2, which selects 53 bits; the low six bits mask the x87 exceptions.
    const std::uint16_t control = 0x027F;
    asm volatile("fldcw %0" : : "m"(control));
}

void checkscene(stdcalllibrary& nuvo) {
    const std::vector<jint> frame = drawscene(nuvo);
    saveresults("windows", frame);
    // The first frame uses the skew nuvo arrives with, 4 by default, so these three complete the
    // word-aligned offsets within 16 bytes. The last, 12, stays set afterwards.
    for (const unsigned skew : {0, 8, 12}) {
        nuvo.skew = skew;
        expect(drawscene(nuvo) == frame, "another frame at skew " + std::to_string(skew));
    }
}

void checkall() {
    // Must precede the reading of the state: if the precision were already 64 bits, a library that
    // chose 64 while loading would go unnoticed.
    usejvmprecision();
    const auto beforeloading = floatingpointstate();
    stdcalllibrary nuvo("nuvo.dll");
    expect(floatingpointstate() == beforeloading, "loading changed the floating-point state");

    check("the exports are the 209 natives", [&] { checkexports(nuvo); });
    check("the imports are part of Windows", checkimports);
    check("every native keeps to stdcall", [&] { checkconvention(nuvo); });
    check("the scene is drawn at every stack alignment", [&] { checkscene(nuvo); });
    check("JAWT is found at the first flip", [&] { checkfindingjawt(nuvo); });
    check("flips reach the window", [&] { checkflips(nuvo); });
    check("bulk copies and fills are right", checkbulkmoves);
    check("a wild peer is reported", [&] { checkwildpeer(nuvo); });
    check("faults reach Java by name", checkfaulttexts);
    check("faults of other threads reach Java", checkfaultsofotherthreads);
    check("faults of other code are left alone", checkfaultsofothercode);
}

} // namespace
} // namespace standin

int main() {
    // Failures of the inner checks are counted there and don't reach this one, which catches what
    // is thrown between them, as by loading.
    standin::check("the library loads and every check is reached", standin::checkall);
    return standin::failures == 0 ? 0 : 1;
}

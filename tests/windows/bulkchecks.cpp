// The Windows build has copy and fill loops of its own.
#include "platform/bulk.h"
#include "windows/checks.h"

#include <numeric>

namespace standin {

void checkbulkmoves() {
    constexpr std::size_t from = 20;
    std::array<unsigned char, 96> start{};
    std::iota(start.begin(), start.end(), 0);
    // Targets from 0 to 40 lie on both sides of the source at 20, so overlaps run both ways, and
    // at 20 the copy is onto itself.
    for (std::size_t to = 0; to <= 2 * from; ++to) {
        // Keeps the source inside too: at most 76 bytes from 20 end exactly at 96.
        for (std::size_t count = 0; to + count <= start.size() - from; ++count) {
            auto ours = start;
            auto theirs = start;
            nuvo::copybytes(&ours[to], &ours[from], count);
            std::memmove(&theirs[to], &theirs[from], count);
            // Comparing whole arrays also catches bytes written outside the range.
            expect(ours == theirs, "a copy went wrong");
            nuvo::fillbytes(&ours[to], 0xAB, count);
            std::memset(&theirs[to], 0xAB, count);
            expect(ours == theirs, "a fill went wrong");
        }
    }
}

} // namespace standin

#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace standin {

// Seeded random choices, the same with every compiler and standard library.
class dice {
public:
    explicit dice(std::uint64_t seed) : state(seed) { bits(); }

    // The high half of a 64-bit linear congruential generator, stirred with the low half.
    std::uint32_t bits() {
        state = state * 6364136223846793005U + 1442695040888963407U;
        return static_cast<std::uint32_t>(((state ^ (state >> 29)) * 0x9e3779b97f4a7c15U) >> 32);
    }

    int anyint() { return static_cast<int>(bits()); }
    int below(std::size_t count) { return static_cast<int>(bits() % count); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool onein(int count) { return below(count) == 0; }

    template <class list>
    auto among(const list& choices) {
        return *(std::begin(choices) + below(std::size(choices)));
    }
    int among(std::initializer_list<int> choices) { return among<decltype(choices)>(choices); }

private:
    std::uint64_t state;
};

} // namespace standin

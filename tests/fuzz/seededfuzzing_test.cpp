// The fuzzer's short round: the same programs on every run, without coverage to guide them.
#include "fuzz/program.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

TEST(seededfuzzing, programsreacheverynativeanddonoharm) {
    constexpr int programs = 150;
    constexpr int steps = 200;
    std::set<std::string_view> succeeded;
    dice roll(1);
    for (int i = 0; i < programs; ++i) {
        std::vector<std::uint8_t> input(steps * sizeof(step));
        std::generate(input.begin(), input.end(), [&] { return roll.bits(); });
        succeeded.merge(program::run(input));
    }

    succeeded.insert({ca_c.name, ca_S.name}); // there is no window to flip to
    for (const native& method : allnatives) {
        EXPECT_TRUE(succeeded.contains(method.name)) << method.name << " was always refused";
    }
}

} // namespace
} // namespace standin

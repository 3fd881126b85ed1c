/*
 * Pins down the results of the shared generator and of `RandomPick` under a fixed seed, clock or
 * script of draws.
 */
#include "model/base/random.h"

#include <gtest/gtest.h>

#include "support/chance.h"

namespace dunmarch {
namespace {

TEST(Random, RepeatsItsSequenceFromASeedOrTheClock) {
    reseedRandom(0);
    EXPECT_EQ(randomUniform(), 12345 / 2147483648.0);
    EXPECT_EQ(randomUniform(), 1406932606 / 2147483648.0);

    const FixedClock clock(0x92345678);
    // The clock loses its top bit, giving 0x12345678, and its 16-bit halves are swapped.
    EXPECT_EQ(Random().seed, 0x56781234U);
}

TEST(Random, WholeNumbersRunFromOneToN) {
    const ScriptedDraws draws{0.0, 0.5, 0.999999};
    // Half of 6 is 3, and counting from one makes it 4.
    for (int expected : {1, 4, 6}) EXPECT_EQ(randomInt(6), expected);
}

TEST(RandomPick, ChoosesEvenlyWithoutTheGlobalGenerator) {
    const ScriptedDraws draws{0.5};
    std::array<int, 4> timesChosen{};
    for (int second = 0; second < 4000; ++second) {
        const FixedClock clock(1'700'000'000 + second);
        RandomPick pick;
        int choice = -1;
        for (int candidate = 0; candidate < 4; ++candidate) {
            // The pick is not told how many candidates follow, so the last one accepted stands.
            // The first must be accepted, or `at(-1)` would throw.
            if (pick.accept()) choice = candidate;
        }
        ++timesChosen.at(choice);
    }
    for (int times : timesChosen) EXPECT_NEAR(times, 1000, 100);
    EXPECT_EQ(draws.count(), 0);
}

}  // namespace
}  // namespace dunmarch

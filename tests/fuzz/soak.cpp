// Battles that the computer plays against itself: SOAK_COUNT of them for scripts/soak, or else a handful, quick and
// unlike each other. A battle's number decides all about it, so --gtest_filter='*/17' repeats number 17.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <vector>

#include "ai/sound_battle.h"
#include "model/base/data_file.h"
#include "support/chance.h"

namespace dunmarch {
namespace {

/// The short battles have more turns in the round than the long ones.
const char* scenarioOf(int number) {
    switch (number % 20) {
        case 4:
        case 14: return "data/02_Sarn_Crossing.scn";
        case 9: return "data/03_Amber_Coast.scn";
        case 19: return "bench/battles/medium.scn";
        default: return number % 2 == 0 ? "data/01_Orchard_Road.scn" : "bench/battles/small.scn";
    }
}

/// Each of the five battles once, with the rules and fog that their numbers give.
std::vector<int> battleNumbers() {
    const char* count = std::getenv("SOAK_COUNT");
    if (count == nullptr) return {2, 3, 19, 24, 49};
    std::vector<int> numbers(std::max(0, std::atoi(count)));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

using Soak = testing::TestWithParam<int>;

TEST_P(Soak, StaysSoundToTheEnd) {
    const auto scenario = std::filesystem::path(DUNMARCH_SOURCE_DIR) / scenarioOf(GetParam());
    std::filesystem::current_path(scenario.parent_path());
    applyStartupSettings();

    std::mt19937 random(GetParam());
    const auto rules = OptionalRules::fromBits(random() & everyRule.bits());
    const PerSide<bool> fogs{random() % 2 == 0, random() % 2 == 0};
    const FixedClock clock(GetParam());
    reseedRandom(random());
    SCOPED_TRACE(scenario.filename().string() + " with rules " + std::to_string(rules.bits()));

    GameState battle;
    std::ifstream in(scenario, std::ios::binary);
    HeapString report;
    ASSERT_TRUE(battle.startScenario(in, {Control::Automatic, Control::Automatic}, fogs, report, rules));
    expectSoundToTheEnd(battle);
}

INSTANTIATE_TEST_SUITE_P(Battle, Soak, testing::ValuesIn(battleNumbers()),
                         [](const testing::TestParamInfo<int>& battle) { return std::to_string(battle.param); });

}  // namespace
}  // namespace dunmarch

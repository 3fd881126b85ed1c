/*
 * Lets the computer play the small sample battle against itself under several sets of rules, with
 * and without fog. One test plays to the end, checking the battle after each phase, and the other
 * plays two turns twice and compares the saved texts.
 */
#include <gtest/gtest.h>

#include "ai/sound_battle.h"
#include "model/base/data_file.h"
#include "support/chance.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

// Each hex counts by its stack size: two units at column 3 and one at column 9 give 5. A side
// without units gives NaN, which fails the comparison below.
double meanColumn(const GameState& battle, Side side) {
    double sum = 0;
    int count = 0;
    for (HexCoord hex : battle.occupiedHexes()) {
        if (battle.occupyingSide(hex) != side) continue;
        sum += hex.x * battle.stackSize(hex);
        count += battle.stackSize(hex);
    }
    return sum / count;
}

struct Conditions {
    const char* name;
    std::uint32_t seed;
    OptionalRules rules;
    bool fog;
};

class WholeBattle : public testing::TestWithParam<Conditions> {
protected:
    WholeBattle() {
        applyStartupSettings();
        folder.copySampleBattle("small");
    }

    static void start(GameState& battle) {
        const auto& [name, seed, rules, fog] = GetParam();
        // Reseeding comes before the scenario is loaded, so that each run draws the same numbers
        // from the start, even the second within one test.
        reseedRandom(seed);
        std::ifstream scenario = openDataFile("small.scn");
        HeapString report;
        ASSERT_TRUE(
            battle.startScenario(scenario, {Control::Automatic, Control::Automatic}, {fog, fog}, report, rules));
    }

    ScratchFolder folder;
    FixedClock clock{GetParam().seed};
};

TEST_P(WholeBattle, StaysSoundToTheEnd) {
    GameState battle;
    // A failed `ASSERT` inside `start` leaves only `start`, so the test has to stop here itself.
    ASSERT_NO_FATAL_FAILURE(start(battle));
    const double startColumn = meanColumn(battle, 0);

    expectSoundToTheEnd(battle);

    EXPECT_GT(meanColumn(battle, 0), startColumn + 1) << "the attacker advances";
    for (Side side : bothSides) EXPECT_GT(battle.lossTallies.losses[StrengthCategory::Men][side], 0);
}

TEST_P(WholeBattle, RepeatsFromTheSameSeed) {
    const auto afterTwoTurns = [] {
        GameState battle;
        start(battle);
        BattleDriver driver(battle);
        driver.playTurn();
        driver.playTurn();
        return savedText(battle);
    };
    EXPECT_EQ(afterTwoTurns(), afterTwoTurns());
}

// The names become part of the test names, so they must differ and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Small, WholeBattle,
                         testing::Values(Conditions{"Plain", 1, {}, false}, Conditions{"Fog", 2, {}, true},
                                         Conditions{"Phased", 3, Rule::ManualDefensiveFire, false},
                                         Conditions{"EveryRuleInFog", 4, everyRule, true},
                                         Conditions{"EveryRuleUnphased", 5,
                                                    everyRule.without(Rule::ManualDefensiveFire), false}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace dunmarch

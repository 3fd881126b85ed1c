#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

#include "ai/play/battle_driver.h"
#include "model/base/data_file.h"
#include "support/chance.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using Progress = BattleDriver::Progress;

constexpr OptionalRules everyRule = OptionalRules::fromBits((1U << optionalRuleCount) - 1);

std::string savedText(const GameState& battle) {
    std::ostringstream out;
    battle.writeState(out);
    return out.str();
}

void expectSoundStacks(const GameState& battle) {
    std::unordered_set<const OobUnit*> met;
    for (HexCoord hex : battle.map.allHexes()) {
        for (const HexUnit& unit : battle.stackAt(hex)) {
            SCOPED_TRACE(unit.unit->name + hexAtText(hex));
            EXPECT_EQ(unit.side(), battle.occupyingSide(hex));
            EXPECT_GE(unit.strength, 1);
            EXPECT_LE(unit.strength, unit.fullStrength());
            EXPECT_TRUE(met.insert(unit.unit).second) << "is in two places";
            for (const OobUnit* part : unit.attached) EXPECT_TRUE(met.insert(part).second) << "is in two places";
        }
    }
}

void expectTextReadsBack(const GameState& battle) {
    const std::string text = savedText(battle);
    std::istringstream in(text);
    GameState copy;
    ASSERT_TRUE(copy.readState(in, true));
    // The one thing that loading drops: mines that artillery has thrown into a fortified hex.
    for (HexCoord hex : battle.map.allHexes())
        if (battle.testHexFlag(hex, anyFortification)) copy.setHexFlag(hex, battle.hexFlags[hex] & anyMines);
    EXPECT_EQ(savedText(copy), text);
}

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
    ASSERT_NO_FATAL_FAILURE(start(battle));
    const double startColumn = meanColumn(battle, 0);

    BattleDriver driver(battle);
    for (Progress progress = Progress::GoesOn; progress == Progress::GoesOn && !HasFailure();) {
        SCOPED_TRACE(battle.statusCaption());
        progress = driver.playPhase();
        ASSERT_NE(progress, Progress::Stuck);
        expectSoundStacks(battle);
        expectTextReadsBack(battle);
    }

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

INSTANTIATE_TEST_SUITE_P(Small, WholeBattle,
                         testing::Values(Conditions{"Plain", 1, {}, false}, Conditions{"Fog", 2, {}, true},
                                         Conditions{"Phased", 3, Rule::ManualDefensiveFire, false},
                                         Conditions{"EveryRuleInFog", 4, everyRule, true},
                                         Conditions{"EveryRuleUnphased", 5,
                                                    everyRule.without(Rule::ManualDefensiveFire), false}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace dunmarch

/*
 * Plays one short battle from a written scenario to its last phase, once with phases and once
 * without. The fixture writes the scenario into a scratch folder and starts a battle from it. The
 * test then alternates between playPhase, which gives the orders due at that moment, and the
 * ending and starting of phases. The scripted draws make both runs end in the same way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_folder.h"
#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord start{4, 2};
constexpr HexCoord approach{4, 3};
constexpr HexCoord village{4, 4};

/// Tanks close up to a village in turn 1 and fire at its guard, storm it in turn 2, and hold it in turn 3.
class ScriptedBattle : public testing::TestWithParam<OptionalRules> {
protected:
    void SetUp() override {
        std::ifstream scenario(BattleBuilder{}
                                   .turn(1, 3)
                                   .objective(village, 100, 1)
                                   .unit(start, armor().name("Tanks").quality(Quality::A))
                                   .unit(village, infantry().name("Guard").side(1).strength(60).quality(Quality::F))
                                   .unit({10, 8}, infantry().side(1))
                                   .writeScenario(folder.path()));
        HeapString report;
        ASSERT_TRUE(battle.startScenario(scenario, report, GetParam()));
    }

    // Without phases the turn alone decides, and this is true for any phase asked about.
    bool isTimeFor(int turn, Phase phase) const {
        const GameClock& now = battle.clock;
        return now.turn == turn && now.sideToMove == 0 && (!battle.isPhased() || now.phase == phase);
    }

    // In an unphased turn 1 both the move and the fire are due in a single call, so the checks
    // must stay in this order: the fire comes from `approach`, which the move has to reach first.
    void playPhase() {
        StackPositions tanks{1};
        if (isTimeFor(1, Phase::Movement)) {
            ASSERT_EQ(battle.moveUnitsCommand(start, approach, tanks), "");
        }
        if (isTimeFor(1, Phase::OffensiveFire)) {
            ASSERT_EQ(battle.prepareFire(approach, tanks, village, Munition::Ordinary), "");
            battle.resolveFire(approach, village, tanks, 1, Munition::Ordinary);
            EXPECT_LT(battle.unitAt(village).strength, 60);
        }
        if (isTimeFor(2, Phase::Assault)) {
            // An assault has to be declared on its hex before units can be added, and it is
            // resolved last.
            ASSERT_EQ(battle.beginAssault(village), "");
            ASSERT_EQ(battle.addToAssault(approach, tanks), "");
            battle.resolveAssault();
        }
    }

    ScratchFolder folder;
    // Members are built in the order of their declaration, so the fixed clock and the draws exist
    // before the battle does.
    FixedClock wallClock{1};
    ScriptedDraws draws{0.5};
    TestBattle<TurnStartLayer> battle{BattleBuilder{}};
};

TEST_P(ScriptedBattle, IsPlayedFromItsScenarioToItsEnd) {
    EXPECT_EQ(battle.victoryMargin(), 0);
    int phases = 1;
    // Orders come before each endPhase, including the last one, which returns false when the
    // battle is over. The opening phase is already counted in `phases`.
    for (playPhase(); battle.endPhase(); playPhase()) {
        PhaseStartEvents events;
        battle.startNextPhase(events);
        ++phases;
    }
    // Three turns for two sides make 6, and four phases in each make 24.
    EXPECT_EQ(phases, battle.isPhased() ? 24 : 6);
    EXPECT_EQ(battle.clock.date.hour, 16);
    EXPECT_EQ(battle.namesAt(village), "Tanks");
    EXPECT_EQ(battle.objectivePoints(), 100);
    EXPECT_NE(battle.victoryMargin(), 100) << "losses count too";
}

INSTANTIATE_TEST_SUITE_P(Turns, ScriptedBattle,
                         testing::Values(OptionalRules{}, OptionalRules{Rule::ManualDefensiveFire}),
                         [](const auto& test) { return test.param.isEmpty() ? "Unphased" : "Phased"; });

}  // namespace
}  // namespace dunmarch

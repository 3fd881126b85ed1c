/*
 * Checks the change from one phase to the next, early termination, and the search for units that
 * can still act. Ending a phase comes first and returns false when the battle is over; starting
 * the next phase then returns the text shown to the player. The unit search remembers its place
 * between calls, so repeating it walks through the candidates until none is left.
 */
#include <gtest/gtest.h>

#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord camp{2, 2};

// Suits battles that go on: if endPhase reports the end of the battle, the expectation fails here.
HeapString nextPhaseReport(TurnStartLayer& battle) {
    EXPECT_TRUE(battle.endPhase());
    PhaseStartEvents events;
    return battle.startNextPhase(events);
}

// The battle begins in side 1's assault phase, so ending it opens side 0's movement phase in turn
// 2, at night. Stocks are reported for the player of the new phase and left out when zero: first
// side 0's 2 chemical rounds, then side 1's 3 mine rounds, without the notices.
TEST(TurnStart, TheReportGivesNoticesBeforeTheStepsAndOnlyToAMovementPhase) {
    auto battle = BattleBuilder{}
                      .rules(Rule::ManualDefensiveFire)
                      .date({1973, 10, 6, 20})
                      .toMove(1, Phase::Assault)
                      .unit(camp, infantry().name("Decoys").with(Capability::DeceptionUnit).fatigue(50))
                      .unit(camp, infantry().name("Diggers").status(Status::DiggingIn))
                      .build<TurnSteps>();
    battle.chemicalAmmo = {2, 0};
    battle.artilleryMineAmmo = {0, 3};
    ScriptedDraws draws{0.3};
    EXPECT_EQ(nextPhaseReport(battle),
              "*** Night Turn ***\n*** Corps Attachments are possible ***\n*** Deception Units can be redeployed ***\n"
              "Chemical ammunition available: 2\n1 unit recovered fatigue\n"
              "1 improved position(s)\n    Diggers at (2, 2)\n");
    EXPECT_TRUE(battle.statusCaption().ends_with("Turn 2 of 10, Normal Conditions, Night"));
    EXPECT_EQ(nextPhaseReport(battle), "Artillery mine ammunition available: 3\n");
}

// Side 1 starts its first phase while turn 1 is still running, so neither its fatigue nor its
// disruption may improve.
TEST(TurnStart, NobodyRecoversInTheFirstTurn) {
    auto battle =
        BattleBuilder{}.unit(camp, infantry().side(1).fatigue(50).status(Status::Disrupted)).build<TurnSteps>();
    EXPECT_EQ(nextPhaseReport(battle), "");
    EXPECT_EQ(battle.unitAt(camp).fatigue, 50);
}

TEST(TurnStart, NuclearTerminationEndsADecidedBattleFromHalfTimeOn) {
    const auto endsEarly = [](BattleBuilder builder, int minorVictory) {
        auto battle = builder.objective(camp, 95, 0)
                          .objective({0, 0}, -1001, 0)
                          .objective({0, 1}, -600, 1)
                          .objective({5, 5}, 500, 1)
                          .unit(camp, infantry())
                          .build<TurnSteps>();
        battle.victoryThresholds = {0, 50, minorVictory, 200};
        EXPECT_EQ(battle.objectivePoints(), 100);
        return !battle.endPhase();
    };
    const auto nuclear = [](int turn, Side side) {
        return BattleBuilder{}.rules(Rule::NuclearScenarioTermination).turn(turn, 9).toMove(side);
    };
    // Points of 100 meet a threshold of 100 but not 101, and turn 5 of 9 counts as half time while
    // turn 4 does not. Each later line changes one condition of this one, and the battle must then
    // go on.
    EXPECT_TRUE(endsEarly(nuclear(5, 1), 100));
    EXPECT_FALSE(endsEarly(nuclear(5, 1), 101));
    EXPECT_FALSE(endsEarly(nuclear(4, 1), 100));
    EXPECT_FALSE(endsEarly(nuclear(5, 0), 100));
    EXPECT_FALSE(endsEarly(nuclear(5, 1).rules(Rule::ManualDefensiveFire), 100));
    EXPECT_FALSE(endsEarly(BattleBuilder{}.turn(5, 9).toMove(1), 100));
}

// Going hex by hex, the camp is offered once, through A, and B is skipped. The unit that has
// already moved is passed over in both modes. For fire the camp is too far from the enemy at (6,
// 7), and for assault only the neighbouring hex remains.
TEST(UnitFinding, TheCursorOffersWhoeverCanActInThePhase) {
    const auto offered = [](Phase phase, bool unitByUnit) {
        auto battle = BattleBuilder{}
                          .rules(Rule::ManualDefensiveFire)
                          .toMove(0, phase)
                          .unit(camp, infantry().name("A"))
                          .unit(camp, infantry().name("Moved").movementUsed(1))
                          .unit(camp, armor().name("B"))
                          .unit({4, 6}, armor().name("Near"))
                          .unit({6, 6}, infantry().name("Adjacent"))
                          .unit({6, 7}, infantry().side(1))
                          .spotted({6, 7}, 0)
                          .build<TurnSteps>();
        HeapString names;
        while (const auto next = battle.nextUnitHex(true, unitByUnit)) {
            names += battle.unitAt(next->hex, next->position).unit->name + ' ';
        }
        return names;
    };
    EXPECT_EQ(offered(Phase::Movement, true), "A B Near Adjacent ");
    EXPECT_EQ(offered(Phase::Movement, false), "A Near Adjacent ");
    EXPECT_EQ(offered(Phase::OffensiveFire, true), "Near Adjacent ");
    EXPECT_EQ(offered(Phase::Assault, true), "Adjacent ");
}

// Without a formation the result moves off the occupied camp to a free hex beside it, but a named
// formation gives the camp itself. A formation with no units on the map has no centre and gives
// noHex.
TEST(UnitFinding, TheCentreOfAllUnitsIsAFreeHex) {
    auto battle =
        BattleBuilder{}.organization("Reserve", Echelon::Brigade, 0).unit(camp, infantry()).build<TurnSteps>();
    EXPECT_EQ(battle.centreOfOwnUnits(nullptr), (HexCoord{2, 1}));
    EXPECT_EQ(battle.centreOfOwnUnits(&battle.oobEntry("Side 0 Division")), camp);
    EXPECT_EQ(battle.centreOfOwnUnits(&battle.oobEntry("Reserve")), noHex);
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks what happens around the computer player's actions: which steps a turn or phase runs, and
 * how mines, opportunity fire, deception and anti-aircraft fire follow a move, an assault or an
 * air mission. FollowUp changes the battle and reports each event to an observer; the log here
 * keeps them in order. Stack positions are the delicate part, because a unit lost to one event
 * shifts the units that the next event is meant for.
 */
#include "ai/play/follow_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/play/ai_step.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

// Turns each callback into a word, so that a test can compare the whole sequence at once. Only
// opportunity fire keeps its report text as well, for tests that need to know who was hit.
struct EventLog : FollowUpObserver {
    void afterOpportunityFire(const ReactionShot&, const HeapString& report) override {
        events.emplace_back("fire");
        fireReports.emplace_back(report);
    }
    void afterAaShot(const ReactionShot&) override { events.emplace_back("AA shot"); }
    void afterAaFire(const HeapString&) override { events.emplace_back("AA report"); }
    void afterMineAttack(HexCoord, Selection, const HeapString&) override { events.emplace_back("mines"); }
    void afterDeception(HexCoord, const HeapString&) override { events.emplace_back("deception"); }

    std::vector<std::string> events;
    // Holds one entry for each "fire" in events, in the same order.
    std::vector<std::string> fireReports;
};

// Follows the chain from the first step until there is no next one, without running any step, so
// the battle stays unchanged.
std::vector<AiStep> stepsOf(const GameState& battle) {
    std::vector<AiStep> steps;
    for (std::optional step = startStep(battle); step; step = nextStep(battle, *step)) steps.push_back(*step);
    return steps;
}

TEST(AiSteps, APhaseRunsOnlyItsShareOfTheTurn) {
    using enum AiStep;
    GameState battle;
    EXPECT_THAT(stepsOf(battle),
                ElementsAre(PreparationFire, Movement, AirMissions, SupportFire, Assaults, SecondMovement, FinalFire));
    // MovementOnly stands outside the chain and leads to no further step.
    EXPECT_FALSE(nextStep(battle, MovementOnly));
    // A whole turn is run again from its start, a run of one step again at that step.
    EXPECT_EQ(stepAfterRun(battle, FinalFire), PreparationFire);
    EXPECT_EQ(stepAfterRun(battle, MovementOnly), MovementOnly);

    // Manual defensive fire splits the turn into phases, so the same call now yields just the
    // steps of the current phase.
    battle.setGameFlags(Rule::ManualDefensiveFire);
    EXPECT_THAT(stepsOf(battle), ElementsAre(Movement));
    battle.clock.phase = Phase::OffensiveFire;
    EXPECT_THAT(stepsOf(battle), ElementsAre(AirMissions, FinalFire));
    // With phases, the last step is run again by itself, unlike in a whole turn, where the run
    // goes back to its first step.
    EXPECT_EQ(stepAfterRun(battle, FinalFire), FinalFire);
}

TEST(AiSteps, AStrategyIsDrawnAndReportedByItsPositions) {
    auto battle = BattleBuilder{}.build<GameState>();
    // The enemy's decision comes first in the list, so ours must be found by its side and still be
    // reported at position 2.
    battle.strategyDecisions.append({"The enemy's", 1, battle.clock.date, {}});
    battle.strategyDecisions.append({"Ours", 0, battle.clock.date, {{"Left"}, {"Centre"}, {"Right"}}});
    // Three strategies and a draw of 0.7 give 0.7 * 3 = 2.1, which falls on the third. Positions
    // count from 1, hence 3.
    const ScriptedDraws draws{0.7};

    const auto taken = takeDueStrategyDecision(battle);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->decisionPosition, 2);
    EXPECT_EQ(taken->strategyPosition, 3);
    // A decision is taken once; a second call on the same date finds nothing due.
    EXPECT_FALSE(takeDueStrategyDecision(battle));
}

// The stack is Lost, Mover, Bystander, and the first two have moved. When the mines remove Lost,
// Mover drops from position 2 to 1 and Bystander from 3 to 2. Deception applied to the old
// positions 1 and 2 would strike Bystander, who never moved.
TEST(FollowUp, DeceptionStrikesTheMoversThatTheMinesHaveLeft) {
    constexpr HexCoord hex{4, 4};
    auto battle = BattleBuilder{}
                      .hexFlags(hex, HexFlag::Mines3)
                      .unit(hex, infantry().strength(1).name("Lost"))
                      .unit(hex, armor().with(Capability::MineClearing).status(Status::TravelMode).name("Mover"))
                      .unit(hex, armor().status(Status::TravelMode).name("Bystander"))
                      .parameters([](ParameterData& parameters) { parameters.fireLossLow = 5000; })
                      .build<GameState>();
    // Set as though the move had run into a deception; the follow-up must clear it, or the next
    // move would be struck too.
    battle.deceptionHit = true;
    EventLog log;
    const ScriptedDraws draws{0.0};

    // The route ends at the mined hex, and the positions are those the movers hold there before
    // any losses.
    FollowUp(battle, log).afterAiMove({.route = {{4, 5}, hex}, .positions = {1, 2}});
    EXPECT_THAT(log.events, ElementsAre("mines", "deception"));
    ASSERT_EQ(battle.namesAt(hex), "Mover Bystander");
    EXPECT_TRUE(battle.unitAt(hex, 1).has(Status::Disrupted));
    EXPECT_FALSE(battle.unitAt(hex, 2).has(Status::Disrupted));
    EXPECT_FALSE(battle.deceptionHit);
}

TEST(FollowUp, FireAimedBeforeTheMinesFollowsItsTargetAndIsLostWithIt) {
    constexpr HexCoord hex{4, 4};
    constexpr HexCoord firingHex{4, 3};
    // The shot is aimed at the unit at `aimedAt` when the move ends; the mines then take the first mover away.
    const auto fireAfterMines = [&](int aimedAt, bool secondMoverSurvives) {
        BattleBuilder builder;
        builder.hexFlags(hex, HexFlag::Mines3).unit(hex, infantry().strength(1).name("Lost"));
        // With the second mover the stack is Lost, Mover, Bystander; without it, Lost and
        // Bystander.
        if (secondMoverSurvives) {
            builder.unit(hex, armor().with(Capability::MineClearing).status(Status::TravelMode).name("Mover"));
        }
        auto battle = builder.unit(hex, infantry().strength(1).name("Bystander"))
                          .unit(firingHex, infantry().side(1))
                          .parameters([](ParameterData& parameters) { parameters.fireLossLow = 5000; })
                          .build<GameState>();
        battle.reaction = {.firingHex = firingHex, .targetHex = hex, .firerPosition = 1, .targetPosition = aimedAt};
        // Sets a line of fire beforehand, so that its removal with the lost shot can be seen.
        battle.setLastFire(HexDirection::None, firingHex, HexDirection::None, hex);
        EventLog log;
        const ScriptedDraws draws{0.0};
        const StackPositions movers = secondMoverSurvives ? StackPositions{1, 2} : StackPositions{1};
        FollowUp(battle, log).afterAiMove({.route = {{4, 5}, hex}, .positions = movers});
        return std::tuple(log, std::string(battle.namesAt(hex)), battle.lastFire.firingHex);
    };

    // The unit that was aimed at is gone: the one that now has its place is not fired at.
    const auto [lostShot, leftByLostShot, lineOfLostShot] = fireAfterMines(1, false);
    EXPECT_THAT(lostShot.events, ElementsAre("mines"));
    EXPECT_EQ(leftByLostShot, "Bystander");
    // A shot that is dropped also takes its line of fire with it.
    EXPECT_EQ(lineOfLostShot, noHex);

    // The unit that was aimed at has moved up the stack, and is still the one hit; more shots may follow.
    const auto [keptShot, leftByKeptShot, lineOfKeptShot] = fireAfterMines(3, true);
    ASSERT_THAT(keptShot.events, testing::Contains("fire"));
    // The mines strike first although the shot was aimed earlier. Bystander has then gone from
    // position 3 to 2, and the shot has to follow.
    EXPECT_EQ(keptShot.events.front(), "mines");
    EXPECT_THAT(keptShot.fireReports.front(), testing::HasSubstr("Bystander"));
}

// The assault is only chosen here, not performed, so both logged shots come from the follow-up
// that runs before it.
TEST(FollowUp, TheDefendersFireAtAnAssaultBeforeItGoesIn) {
    auto battle = BattleBuilder{}
                      .unit({4, 4}, infantry())
                      .unit({4, 3}, infantry().side(1).strength(100))
                      .spotted({4, 3}, 0)
                      .spotted({4, 4}, 1)
                      .build<GameState>();
    battle.reactionBase = GameState::gameReactionBase;
    EventLog log;
    {
        // The inner block ends this script before the next one starts, so the draw that settles
        // the assault has no part in the reaction fire.
        const ScriptedDraws alwaysDown{0.55};
        ASSERT_TRUE(battle.chooseAssault());
    }
    // Below the chance of a first and a second shot from the next hex, 3/4 and 3/8, but not of a third.
    const ScriptedDraws draws{0.3};
    FollowUp(battle, log).beforeAiAssault({4, 3});
    EXPECT_THAT(log.events, ElementsAre("fire", "fire"));
}

TEST(FollowUp, AMissionIsFlownOnceAndMeetsInterceptorsOrEveryAaUnit) {
    auto battle = BattleBuilder{}
                      .airUnit(bomber().with(Capability::SingleUse))
                      .unit({4, 4}, antiAircraft().side(1))
                      .unit({4, 5}, antiAircraft().side(1))
                      .parameters([](ParameterData& parameters) { parameters.airInterception[1] = 50; })
                      .build<GameState>();
    const AirMissionChoice mission{"", {4, 4}, 1};
    EventLog log;
    const ScriptedDraws draws{0.4, 0.6};

    EXPECT_EQ(FollowUp(battle, log).launchAiAirMission(mission), Interceptor::Fighters);
    // Flying marks the aircraft as used for the turn, and its single-use capability fixes it as
    // well.
    EXPECT_TRUE(battle.airUnits.front().status.hasAll(Status::MissionFlown | Status::Fixed));
    // Fighters take the place of anti-aircraft fire, so no AA event may be logged.
    EXPECT_THAT(log.events, testing::IsEmpty());

    EXPECT_EQ(FollowUp(battle, log).launchAiAirMission(mission), std::nullopt);
    // Without fighters each of the two AA units fires, and a single report closes the series.
    EXPECT_THAT(log.events, ElementsAre("AA shot", "AA shot", "AA report"));
}

}  // namespace
}  // namespace dunmarch

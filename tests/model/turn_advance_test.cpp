/*
 * Advances dates, the clock and whole battles, and checks what a new phase or turn changes:
 * movement, the end of play, weather, visibility and supply. `advancePhase` steps the battle on
 * and tells whether it continues. `turnStartReport` applies drifting and scheduled changes and
 * returns their announcements. The weather tests write their table before the battle is built and
 * keep its folder until the reports are done.
 */
#include <gtest/gtest.h>

#include "model/base/value_limits.h"
#include "support/battle_builder.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

constexpr HexCoord camp{4, 4};
constexpr GameDate today{1973, 10, 6, 12};

TEST(Calendar, CarriesIntoMonthsAndYearsWithoutLeapDays) {
    // 1944 was a leap year, yet six hours after 20:00 on 28 February it is already 1 March.
    const std::tuple<GameDate, int, GameDate> cases[] = {
        {{1944, 12, 31, 23}, 24, {1945, 1, 1, 23}},
        {{1944, 2, 28, 20}, 6, {1944, 3, 1, 2}},
        {{1944, 1, 31, 12}, 12, {1944, 2, 1, 0}},
    };
    for (const auto& [start, hours, end] : cases) {
        GameDate date = start;
        date.addHours(hours);
        EXPECT_EQ(date, end);
        EXPECT_EQ(hoursBetween(end, start), hours);
    }
    EXPECT_EQ((GameDate{1944, 6, 5, 7}.text()), "07:00 5 June 1944");
    // A month out of range has an empty name, hence the two spaces.
    EXPECT_EQ((GameDate{1944, 99, 5, 7}.text()), "07:00 5  1944");
}

TEST(GameClock, RunsThroughBothSidesPhasesToTheLastTurn) {
    const auto sequence = [](bool phased, int lastTurn) {
        GameClock clock{.date = today, .sideToMove = 1, .lastTurn = lastTurn};
        HeapString steps;
        while (clock.advance(1, 2, phased)) steps += joinText(clock.sideToMove, *phaseName(clock.phase), ' ');
        return steps + hourText(clock.date.hour);
    };
    // The starting phase is not recorded. With a single turn the hour stays at 12; in the second
    // case the step into turn 2 adds two hours.
    EXPECT_EQ(sequence(true, 1), "0D 1O 1A 0M 1D 0O 0A 12:00");
    EXPECT_EQ(sequence(false, 2), "0M 1M 0M 14:00");
}

TEST(TurnAdvance, ANewTurnGivesMovementBackAndRemembersWhoMoved) {
    auto battle = BattleBuilder{}.unit(camp, infantry().movementUsed(3).status(Status::HasFired)).build();
    ASSERT_TRUE(battle.advancePhase(2, false));
    EXPECT_EQ(battle.unitAt(camp).movementUsed, 0);
    EXPECT_EQ(battle.unitAt(camp).status, Status::Active);
}

TEST(TurnAdvance, TheBattleEndsWhenNobodyCanReachATarget) {
    auto battle = BattleBuilder{}
                      .objective(camp, 100, 0)
                      .unit(camp, infantry())
                      .offMapUnit(armor().name("Relief").side(1))
                      .build();
    // The relief unit exists but is not scheduled, so side 1 cannot reach the objective and the
    // battle is over. One scheduled arrival is enough to keep it going.
    EXPECT_FALSE(battle.advancePhase(2, false));
    battle.scheduledReinforcements.append({}).group.units.append(HexUnit(battle.oobUnit("Relief")));
    EXPECT_TRUE(battle.advancePhase(2, false));
}

TEST(TurnAdvance, VisibilityDriftsWithinItsBounds) {
    auto battle = BattleBuilder{}.visibility(3).build();
    battle.visibilityMax = 4;
    TurnStartEvents events;
    ScriptedDraws draws{0.05, 0.4, 0.9};
    // This report lifts visibility from 3 to 4, its maximum, and the next one leaves it there.
    EXPECT_EQ(battle.turnStartReport(false, events), "*** Visibility is improving ***\n");
    EXPECT_EQ(battle.turnStartReport(false, events), "");
    EXPECT_EQ(battle.visibility, 4);
}

TEST(TurnAdvance, ProgrammedWeatherFollowsTheLatestLineOfTheTable) {
    ScratchFolder folder;
    folder.write("Weather.dat",
                 "1 10 1973 100 0 0 0 0 1 1\nnonsense\n5 10 1973 40 0 60 0 0 5 6\n7 10 1973 0 0 0 100 0 2 2\n");
    const auto weatherUnder = [](OptionalRules rules) {
        auto battle = BattleBuilder{}.rules(rules).build();
        TurnStartEvents events;
        ScriptedDraws draws{0.5};
        battle.turnStartReport(true, events);
        return std::pair(battle.groundCondition, battle.visibility);
    };
    EXPECT_EQ(weatherUnder({}), std::pair(GroundCondition::Normal, 3));
    // On the 6th the line of the 5th applies: the unreadable line is skipped, and the 7th is still
    // to come. A draw of 0.5 lies past the first 40 percent and within the following 60, which
    // gives Mud.
    EXPECT_EQ(weatherUnder(Rule::ProgrammedWeather), std::pair(GroundCondition::Mud, 5));
}

TEST(TurnAdvance, AWeatherTableKeepsVisibilityWithinDistancesThatSightCanDouble) {
    ScratchFolder folder;
    // In the second table the visibility of 4 is in range, and the last number pulls it down to 0.
    // The limits thus hold for both numbers.
    const std::pair<const char*, int> cases[] = {
        {"1 10 1973 100 0 0 0 0 2147483647 2147483647\n", maxRating},
        {"1 5 -1 95 5 0 0 0 4 -2147483648\n", 0},
        {"1 10 1973 100 0 0 0 0 -7 -2147483648\n", 0},
    };
    for (const auto& [table, visibility] : cases) {
        folder.write("Weather.dat", table);
        auto battle = BattleBuilder{}.rules(Rule::ProgrammedWeather).build();
        TurnStartEvents events;
        ScriptedDraws draws{0.5, 0.5, 0.05, 0.9};
        battle.turnStartReport(true, events);
        battle.turnStartReport(true, events);
        EXPECT_EQ(battle.visibility, visibility) << table;
    }
}

TEST(TurnAdvance, SupplyVariationsChangeTheSourcesAtMidnight) {
    auto battle = BattleBuilder{}.build();
    battle.supplyGrid[camp] = {0, 10};
    battle.supplyGrid[{5, 5}] = {0, 50};
    const SupplyVariation cut{.date = today, .percent = 100, .oneShot = true, .side = 0, .delta = -15};
    battle.supplyVariations = {cut, cut};
    TurnStartEvents events;
    ScriptedDraws draws{0.5};
    // Supply waits for a report whose first argument is true.
    EXPECT_EQ(battle.turnStartReport(false, events), "");
    EXPECT_EQ(battle.turnStartReport(true, events), "*** Supply levels have changed by -30 ***\n");
    // The first cut leaves the list at once, so the second is found at position 1 too.
    EXPECT_EQ(events.supplyChanges, (EventPositions{1, 1}));
    // 10 less 30 stops at 0, while 50 becomes 20.
    EXPECT_EQ(battle.supplyGrid[camp].value, 0);
    EXPECT_EQ((battle.supplyGrid[{5, 5}].value), 20);
    EXPECT_TRUE(battle.supplyVariations.empty());
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks where the planner sends formations and how it bends their fronts. A test lays out a small
 * map, calls `setAutomatic(0)`, which plans at once, and reads the resulting orders through
 * `orderOf`. Whatever the plan depends on, such as fog, must therefore be set before that call, or
 * `planStrategy` called again. One test skips the planning and fills the zone maps by hand to try
 * `findFrontGaps` alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/game_state.h"
#include "ai/planning/front_gaps.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

/// North and South, each three battalions abreast with an HQ behind them, and an enemy line along the left edge.
BattleBuilder twoDivisions(int column = 8) {
    // With the default column, North has battalions at {8, 3}, {8, 5} and {8, 7} and its HQ at
    // {10, 5}. South is the same around row 24.
    BattleBuilder builder(40, 30);
    for (const auto& [name, row] : {std::pair{"North", 5}, std::pair{"South", 24}}) {
        builder.organization(name, Echelon::Division, 0).unit({column + 2, row}, headquarters().in(name));
        for (int offset : {-2, 0, 2}) builder.unit({column, row + offset}, infantry().in(name));
    }
    for (int row = 0; row < 30; ++row) builder.unit({0, row}, infantry().side(1));
    return builder;
}

// Throws when there is no order, so that a test fails with the name instead of following a null
// pointer. The result points into the battle's own list, so fetch it again after new planning.
const AiOrder& orderOf(const TestBattle<GameState>& battle, const char* name) {
    const AiOrder* order = findByOrganization(battle.oobEntry(name), battle.aiOrders[0]);
    if (order == nullptr) throw std::out_of_range(joinText("no order for ", name));
    return *order;
}

TEST(Planner, ASideWithNothingButExitsMakesForThem) {
    auto battle = twoDivisions().objective({39, 15}, -1, 0).build<GameState>();
    battle.setAutomatic(0);
    EXPECT_EQ(orderOf(battle, "North").target, (HexCoord{39, 15}));
    EXPECT_EQ(orderOf(battle, "South").target, (HexCoord{39, 15}));
}

TEST(Planner, TheWayToTheEnemysExitIsBlockedHalfway) {
    auto battle = BattleBuilder(12, 20)
                      .objective({4, 19}, -1, 1)
                      .unit({4, 0}, infantry().side(1))
                      .unit({9, 9}, headquarters())
                      .build<GameState>();
    battle.setAutomatic(0);
    // The enemy at row 0 makes for its exit at row 19 in the same column, and row 9 is half of
    // that, rounded down.
    EXPECT_EQ(orderOf(battle, "Side 0 Division").target, (HexCoord{4, 9}));
}

TEST(Planner, ASmallForceGoesForTheCentralObjectiveAsFarAsItsHqCan) {
    BattleBuilder builder(12, 20);
    builder.objective({4, 9}, 50, 1).objective({4, 0}, 500, 1).unit({4, 18}, headquarters());

    auto open = builder.build<GameState>();
    open.setAutomatic(0);
    // The objective in the middle wins, although the one at the edge is worth ten times as much.
    EXPECT_EQ(orderOf(open, "Side 0 Division").target, (HexCoord{4, 9}));
    EXPECT_TRUE(open.offensivePosture);

    // Water now fills rows 11 and 12 from side to side, so the HQ, coming from row 18, gets no
    // further than row 13.
    auto cutOff = builder.fillTerrain({0, 11, 11, 12}, Terrain::Water).build<GameState>();
    cutOff.setAutomatic(0);
    EXPECT_EQ(orderOf(cutOff, "Side 0 Division").target, (HexCoord{4, 13}));
}

TEST(Planner, ADefenderHoldsTheLineThatItStandsOn) {
    auto battle = twoDivisions().objective({20, 15}, 100, 0).hexFlags({8, 5}, HexFlag::Trench).build<GameState>();
    battle.setAutomatic(0);

    const AiOrder& order = orderOf(battle, "North");
    EXPECT_FALSE(battle.offensivePosture);
    EXPECT_EQ(order.target, (HexCoord{8, 5}));
    EXPECT_EQ(order.frontEnd1, (HexCoord{8, 7}));
    EXPECT_EQ(order.frontEnd2, (HexCoord{8, 3}));
}

TEST(Planner, ADefenderFarFromTheEnemyClosesUpButIsSlowToLeaveItsTrenches) {
    auto battle = twoDivisions(30).hexFlags({30, 5}, HexFlag::Trench).build<GameState>();
    battle.setAutomatic(0);
    EXPECT_EQ(orderOf(battle, "North").target.x, 30);
    EXPECT_EQ(orderOf(battle, "South").target.x, 10);

    // On the first plan the trench keeps North at column 30 while South closes up to column 10. By
    // turn 4 North must have given up its trench for column 10 as well.
    battle.clock.turn = 4;
    battle.planStrategy();
    EXPECT_EQ(orderOf(battle, "North").target.x, 10);
}

TEST(Planner, AnAttackerSendsTheNearestFormationToAnObjectiveAndTheOthersOn) {
    auto battle = twoDivisions().objective({2, 20}, 100, 1).build<GameState>();
    battle.setAutomatic(0);
    EXPECT_TRUE(battle.offensivePosture);
    EXPECT_EQ(orderOf(battle, "South").target, (HexCoord{2, 20}));
    EXPECT_EQ(orderOf(battle, "North").target.x, 0);
}

TEST(Planner, AnObjectiveNeedsNoGarrisonWhileNoEnemyIsSeen) {
    auto battle = twoDivisions().objective({39, 0}, -1, 0).objective({12, 24}, 100, 0).build<GameState>();
    battle.setFogOfWar(1, true);
    battle.setAutomatic(0);
    EXPECT_FALSE(battle.isTargetOfOtherOrder({12, 24}));
}

TEST(FrontGaps, AGapIsFoundByTheMiddleOfItsRun) {
    auto battle = BattleBuilder{}.build<GameState>();
    // An own zone from column 6 on, with two stretches of its edge far from any unit.
    for (HexCoord hex : HexRect{6, 11, 0, 9}) battle.ownZoneReach[hex] = battle.ownZoneOrigin[hex] = 1;
    // Rows 1 to 5 form one run, whose middle is row 3, and row 8 is a run by itself. The other
    // rows keep a reach of 1 and are no gap.
    for (int row : {1, 2, 3, 4, 5, 8}) battle.ownZoneReach[{6, row}] = 3;

    EXPECT_THAT(findFrontGaps(battle), testing::ElementsAre(HexCoord{6, 3}, HexCoord{6, 8}));
}

TEST(FrontGaps, TheEndsOnEitherSideBendBackUnlessTheyAreDugIn) {
    const FixedClock clock(1);
    // North's first end and South's second are the ones that face each other across the gap. The
    // enemy stands at column 0, so a column above 2 means bent back.
    const auto innerEndColumns = [](HexFlags fortification) {
        auto battle =
            twoDivisions(2).hexFlags({2, 5}, fortification).hexFlags({2, 24}, fortification).build<GameState>();
        battle.setAutomatic(0);
        return std::array{orderOf(battle, "North").frontEnd1.x, orderOf(battle, "South").frontEnd2.x};
    };
    EXPECT_THAT(innerEndColumns({}), testing::Each(testing::Gt(2)));
    EXPECT_THAT(innerEndColumns(HexFlag::Trench), testing::Each(2));
}

}  // namespace
}  // namespace dunmarch

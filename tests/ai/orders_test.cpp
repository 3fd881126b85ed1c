/*
 * Checks the orders that side 0 gives its organizations: what an order holds, how the list is
 * sorted, which targets it refuses, and how control and orders are saved. The first tests build a
 * battle from `division` and look at `aiOrders[0]`. The tests of saving start from a scenario in a
 * scratch folder and compare or alter its saved text. Expected areas and HQ hexes follow from the
 * unit positions in `division`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "ai/game_state.h"
#include "support/battle_builder.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

/// A division with two regiments, facing a straight enemy line along the left edge.
BattleBuilder division() {
    // With 20 columns and 24 rows, column 20 and row 24 are the first off the map, which the tests
    // of bad coordinates count on. Second has infantry but no HQ, so it gets no order when the
    // side turns automatic.
    BattleBuilder builder(20, 24);
    builder.organization("Division", Echelon::Division, 0)
        .organization("First", Echelon::Regiment, 0, "Division")
        .organization("Second", Echelon::Regiment, 0, "Division")
        .unit({14, 10}, headquarters().in("Division"))
        .unit({12, 6}, headquarters().in("First"))
        .unit({10, 4}, infantry().in("First"))
        .unit({11, 15}, infantry().in("Second"));
    for (int row = 0; row < 24; ++row) builder.unit({0, row}, infantry().side(1));
    return builder;
}

std::vector<HeapString> orderedNames(const GameState& battle) {
    std::vector<HeapString> names;
    for (const AiOrder& order : battle.aiOrders[0]) names.push_back(order.organization->name);
    return names;
}

std::string savedText(const GameState& battle) {
    std::ostringstream out;
    battle.writeState(out);
    return out.str();
}

TEST(AiOrders, AnOrderKnowsItsUnitsAndLaysItsFrontAlongTheEnemyLine) {
    auto battle = division().build<GameState>();
    battle.orderOrganization(battle.oobEntry("Division"), {6, 10}, ExistingOrder::Replace);

    const AiOrder& order = battle.aiOrders[0].front();
    // The box around the division and both its regiments, columns before rows: the units at
    // columns 10 and 14 bound it sideways, those at rows 4 and 15 above and below.
    EXPECT_EQ(order.area, (HexRect{10, 14, 4, 15}));
    EXPECT_EQ(order.hqHex, (HexCoord{14, 10}));
    // The ends lie seven rows on either side of the target's row 10. Which of them comes first is
    // left open.
    EXPECT_THAT((std::array{order.frontEnd1, order.frontEnd2}),
                testing::UnorderedElementsAre(HexCoord{6, 3}, HexCoord{6, 17}));
    EXPECT_EQ(order.direction, ScanType::RowsFromTopLeft);

    battle.moveUnitsToHex({14, 10}, {9, 9}, {1});
    battle.orderUpkeep();
    EXPECT_EQ(order.area, (HexRect{9, 12, 4, 15}));
    EXPECT_EQ(order.hqHex, (HexCoord{9, 9}));
}

TEST(AiOrders, SubordinatesComeFirstAndNoOrganizationHasTwoOrders) {
    auto battle = division().build<GameState>();
    // Given in an order other than the one expected, to show the sorting: the division goes behind
    // both regiments, which stay as they came.
    for (const char* name : {"Second", "Division", "First"})
        battle.orderOrganization(battle.oobEntry(name), {6, 10}, ExistingOrder::Keep);
    EXPECT_THAT(orderedNames(battle), ElementsAre("Second", "First", "Division"));

    OobEntry& first = battle.oobEntry("First");
    battle.orderOrganization(first, {5, 5}, ExistingOrder::Keep);
    EXPECT_EQ(findByOrganization(first, battle.aiOrders[0])->target, (HexCoord{6, 10}));

    // First now belongs to Second, yet its new order must replace the old one, not stand beside
    // it.
    ASSERT_TRUE(moveEntryToParent(&first, first.parent, &battle.oobEntry("Second")));
    battle.orderOrganization(first, {5, 5}, ExistingOrder::Replace);
    EXPECT_THAT(orderedNames(battle), ElementsAre("Second", "First", "Division"));
    EXPECT_EQ(findByOrganization(first, battle.aiOrders[0])->target, (HexCoord{5, 5}));
}

TEST(AiOrders, AHalfSetHexIsNoTargetAndOneOffTheMapIsNoOrder) {
    auto battle = division().build<GameState>();
    // Both coordinates are set here, but the last column is 19, so no order arises. A column of -1
    // counts as unset, and that order is made without a target.
    battle.orderOrganization(battle.oobEntry("First"), {20, 5}, ExistingOrder::Replace);
    battle.orderOrganization(battle.oobEntry("Second"), {-1, 5}, ExistingOrder::Replace);

    ASSERT_THAT(orderedNames(battle), ElementsAre("Second"));
    EXPECT_FALSE(battle.aiOrders[0].front().hasTarget());
    EXPECT_EQ(battle.aiOrders[0].front().frontEnd1, noHex);

    // However far off its other coordinate lies.
    OobEntry& first = battle.oobEntry("First");
    // The row is unset, so the direction must come out as for `noHex`. The extreme column may not
    // enter the sum, where a subtraction could overflow.
    battle.orderOrganization(first, {std::numeric_limits<int>::min(), -1}, ExistingOrder::Replace);
    const AiOrder* order = findByOrganization(first, battle.aiOrders[0]);
    ASSERT_NE(order, nullptr);
    EXPECT_FALSE(order->hasTarget());
    EXPECT_EQ(order->direction, scanToward(centreOf(order->area), noHex));
}

TEST(AiControl, TheScenariosOrdersWaitUntilTheirSideIsAutomatic) {
    auto battle = division().toMove(1).build<GameState>();
    battle.pendingOrgOrders.append({&battle.oobEntry("Division"), noHex});
    battle.setAutomatic(1);
    EXPECT_EQ(battle.pendingOrgOrders.size(), 1U);
    EXPECT_THAT(battle.statusCaption(), testing::EndsWith(" A/I Control"));

    battle.setAutomatic(0);
    EXPECT_TRUE(battle.pendingOrgOrders.empty());
    EXPECT_THAT(orderedNames(battle), ElementsAre("First", "Division")) << "the second regiment has no HQ";

    battle.orderOrganization(battle.oobEntry("First"), {5, 5}, ExistingOrder::Replace);
    EXPECT_EQ(battle.aiOrders[0].front().flags, OrderFlags(OrderFlag::Hold));

    battle.setManual(0);
    EXPECT_TRUE(battle.aiOrders[0].empty());
}

class AiSavedState : public testing::Test {
protected:
    // Both sides start manual, and a test turns one automatic or reads orders from text. The check
    // is not an `ASSERT`, as those return from the function, which a constructor does not allow.
    AiSavedState() {
        std::ifstream scenario(division().writeScenario(folder.path()));
        HeapString report;
        EXPECT_TRUE(battle.startScenario(scenario, {Control::Manual, Control::Manual}, {}, report, {}));
    }

    bool read(const std::string& text) {
        std::istringstream in(text);
        return battle.readState(in, true);
    }

    ScratchFolder folder;
    GameState battle;
};

TEST_F(AiSavedState, ControlFogAndOrdersAreReadBack) {
    battle.setAutomaticWithFog(0);
    const std::string text = savedText(battle);
    battle.reset();

    ASSERT_TRUE(read(text));
    EXPECT_TRUE(battle.isAutomatic(0) && battle.sidePlaysUnderFog(0));
    EXPECT_FALSE(battle.isAutomatic(1) || battle.sidePlaysUnderFog(1));
    EXPECT_THAT(orderedNames(battle), ElementsAre("First", "Division"));
    EXPECT_EQ(savedText(battle), text);
}

TEST_F(AiSavedState, OrdersThatMakeNoSenseAreDropped) {
    std::ostringstream out;
    // The qualified call writes the scenario layer's part alone, so that the cases below can
    // append control lines and orders of their own.
    battle.ScenarioLayer::writeState(out);
    const std::string base = out.str();
    EXPECT_FALSE(read(base + "0 0\n")) << "one side's control is missing";

    const std::string id = std::to_string(entryNamed(battle.orderOfBattle, "First").id);
    const std::string noHq = " -1 1 1 0 0 0 0 ";
    // After the id come the target {5, 5} and the area, columns 10 to 12 and rows 4 to 6. The line
    // ends with the front ends {5, 3} and {5, 7}.
    const std::string sound = id + " 5 5 10 12 4 6" + noHq + "3 -1 -1 0 5 3 5 7\n";
    const struct {
        const char* what;
        std::string orders;
    } cases[] = {
        {"unknown organization", "2\n9999 5 5 10 12 4 6" + noHq + "3 -1 -1 0 5 3 5 7\n" + sound},
        {"target off the map", "2\n" + id + " 5 24 10 12 4 6" + noHq + "3 -1 -1 0 5 3 5 7\n" + sound},
        {"area off the map", "2\n" + id + " 5 5 10 20 4 6" + noHq + "3 -1 -1 0 5 3 5 7\n" + sound},
        {"unknown scan", "2\n" + id + " 5 5 10 12 4 6" + noHq + "8 -1 -1 0 5 3 5 7\n" + sound},
        {"front off the map", "2\n" + id + " 5 5 10 12 4 6" + noHq + "3 -1 -1 0 5 3 -5 7\n" + sound},
        {"cut off", "2000000000\n" + sound + id + " 5"},
    };
    const std::string bothControls = base + "0 0\n0 0\n";
    // The sound order follows the bad one, so a single order left means that the bad one was
    // dropped and reading went on. In the last case the text ends within the second order, and the
    // first is kept.
    for (const auto& [what, orders] : cases) {
        EXPECT_TRUE(read(bothControls + orders)) << what;
        EXPECT_EQ(battle.aiOrders[0].size(), 1U) << what;
    }
}

}  // namespace
}  // namespace dunmarch

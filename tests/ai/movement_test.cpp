/*
 * Runs the computer player's movement one action at a time on small maps and checks who moves,
 * where to and how it is told. A test builds a battle, usually gives the division an order, and
 * calls step until it returns nothing. Each action carries its text, its route from start to end
 * and the stack positions left selected. Most battles have a full column of enemies without attack
 * values, which gives the movers a front to react to while no fire disturbs them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/game_state.h"
#include "ai/movement/line_layout.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Battle = TestBattle<GameState>;

// Without attack values these units hold ground and block hexes but cannot hurt a mover, so
// results depend on movement alone.
UnitSpec enemy() {
    return infantry().side(1).hardAttack(0).softAttack(0);
}

UnitSpec bridgeEngineers() {
    return engineers().with(Capability::BridgeEngineer);
}

/// The enemy stands in a column, the left one unless told otherwise, and cannot fire.
BattleBuilder front(int column = 0) {
    // Twelve rows and twelve units: the column spans the full height of the map and leaves no gap
    // to slip through.
    BattleBuilder builder(30, 12);
    for (int row = 0; row < 12; ++row) builder.unit({column, row}, enemy());
    return builder;
}

/// Along the right side of the column.
BattleBuilder& addRiver(BattleBuilder& builder, int column) {
    for (int row = 0; row < 12; ++row)
        for (HexDirection side : {HexDirection::UpRight, HexDirection::DownRight})
            builder.hexside({column, row}, side, HexsideFeature::River);
    // Takes and returns an lvalue reference, so callers must name their builder first; the
    // temporary from front() cannot be passed directly.
    return builder;
}

// Addresses the division that own units belong to unless a test puts them elsewhere, and replaces
// any order it already has.
void order(Battle& battle, HexCoord target) {
    battle.orderOrganization(battle.oobEntry("Side 0 Division"), target, ExistingOrder::Replace);
}

// Collects actions until the side has nothing left to do. At the limit it records a failure and
// returns what it has, so a loop in the movement shows up as a failed test with the repeated text
// and not as a hang.
std::vector<MoveAction> moveAll(Battle& battle) {
    constexpr std::size_t actionLimit = 100;
    std::vector<MoveAction> actions;
    while (const auto action = battle.step()) {
        actions.push_back(*action);
        if (actions.size() == actionLimit) {
            ADD_FAILURE() << "the movement never ends: " << action->text;
            break;
        }
    }
    return actions;
}

// The unit must be on the map, because value throws when no hex was found.
HexCoord hexOf(const Battle& battle, const char* name) {
    return battle.findUnitHex(battle.oobEntry(name)).value().hex;
}

// The fixture is built anew for each test, so the fixed clock is in force before the battle is
// built and until the test ends.
class AiMovement : public testing::Test {
    FixedClock clock{1};
};

// The guns start nearest the enemy and the scouts farthest away, so the expected order of starts
// cannot come from distance or from the order of building.
TEST_F(AiMovement, ScoutsLeadTheAdvanceAndGunsFollowTheInfantry) {
    auto battle = front()
                      .unit({26, 4}, artillery().name("Guns"))
                      .unit({27, 5}, infantry().name("Rifles"))
                      .unit({28, 6}, armor().type(UnitType::Recon).name("Scouts"))
                      .build<GameState>();
    order(battle, {4, 5});

    std::vector<HexCoord> starts;
    for (const MoveAction& action : moveAll(battle)) {
        starts.push_back(action.route[0]);
        // Routes include the starting hex, and each move must lead left, toward the enemy column.
        EXPECT_LT(action.lastHex().x, action.route[0].x);
    }
    // Three starts for three units also show that none of them moved twice.
    EXPECT_THAT(starts, ElementsAre(HexCoord{28, 6}, HexCoord{27, 5}, HexCoord{26, 4}));
    EXPECT_TRUE(battle.unitAt(hexOf(battle, "Rifles")).has(Status::TravelMode));
    EXPECT_FALSE(battle.hasOrdersToCarryOut());
}

// The attacker begins three hexes from the target and must end next to it. The garrison is the
// only unit on an objective of its own side, and the same division order must not draw it away.
TEST_F(AiMovement, AttackersCloseUpButTheLastUnitKeepsAnObjective) {
    auto battle = front()
                      .objective({0, 5}, 100, 1)
                      .objective({3, 8}, 50, 0)
                      .unit({3, 5}, infantry().name("Assault"))
                      .unit({3, 8}, infantry().name("Garrison"))
                      .build<GameState>();
    order(battle, {0, 5});
    moveAll(battle);

    EXPECT_EQ(hexDistance(hexOf(battle, "Assault"), {0, 5}), 1);
    EXPECT_EQ(hexOf(battle, "Garrison"), (HexCoord{3, 8}));
}

TEST_F(AiMovement, DefendersSpreadAlongTheirLine) {
    BattleBuilder builder = front();
    for (int count = 0; count < 3; ++count) builder.unit({6, 5}, armor());
    auto battle = builder.build<GameState>();
    order(battle, {5, 5});
    // The front line belongs to the order, so it can be set only once the order exists. Three rows
    // for three units leave one for each.
    battle.ownOrders().front().setFrontLine({5, 4}, {5, 6});
    moveAll(battle);

    for (int row : {4, 5, 6}) EXPECT_EQ(battle.stackSize({5, row}), 1) << row;
}

TEST_F(AiMovement, ALineTakesInGoodGroundAndStretchesWhenItsUnitsAreFew) {
    auto battle = front().hexFlags({7, 3}, HexFlag::Trench).build<GameState>();
    battle.recomputeMaps();

    // The trench lies one column behind the line at (7, 3), and the wing bends back to use it
    // before returning to (6, 4).
    EXPECT_THAT(layWing(battle, {6, 2}, {6, 4}, 2, {UnitClass::Foot}), ElementsAre(HexCoord{7, 3}, HexCoord{6, 4}));
    // Nine rows are far too many for two units, so they stand two rows apart, leaving one hex
    // between them, and do not go to the ends of the line.
    EXPECT_THAT(layWing(battle, {12, 1}, {12, 9}, 2, {UnitClass::Foot}), ElementsAre(HexCoord{12, 3}, HexCoord{12, 5}));
}

// Runs one unit under an order without a target through a table of situations. Each row changes a
// few fields from the defaults: a division's infantry unit 11 hexes from the enemy, with no order
// flags and no objective. Just two rows move, one to the empty objective next door and one as a
// corps; the others show which flag, echelon, position or unit type keeps it in place.
TEST_F(AiMovement, AnOrderWithoutATargetFindsNowhereToGoButAboveTheDivisionAdvancesAndDoesTheWorkAboutItsArea) {
    enum class Outcome { Stays, TakesObjective, Advances };
    struct Case {
        const char* what;
        Outcome outcome = Outcome::Stays;
        Echelon echelon = Echelon::Division;
        OrderFlags flags;
        /// Too far from the enemy to deploy.
        HexCoord start{11, 5};
        UnitSpec unit = infantry();
        int enemyColumn = 0;
        bool withObjective = false;
    };
    constexpr HexCoord objective{10, 5};
    constexpr HexCoord nearEnemy{5, 5};
    const Case cases[] = {
        {.what = "takes the empty objective beside it", .outcome = Outcome::TakesObjective, .withObjective = true},
        {.what = "unless it holds", .flags = OrderFlag::Hold, .withObjective = true},
        {.what = "a corps marches toward the enemy", .outcome = Outcome::Advances, .echelon = Echelon::Corps},
        {.what = "a division does not march"},
        {.what = "nor does a scenario's order make for the corner", .flags = OrderFlag::FromScenario},
        {.what = "near the enemy there is nothing to attack", .start = nearEnemy},
        {.what = "nor scouting to do", .start = nearEnemy, .unit = armor().type(UnitType::Recon)},
        {.what = "nor ditches to breach", .start = nearEnemy, .unit = engineers()},
        // Nobody stands near the corner of the map, so it defends.
        {.what = "nor a line to defend", .start = {24, 5}, .enemyColumn = 29},
    };

    for (const Case& test : cases) {
        BattleBuilder builder = front(test.enemyColumn)
                                    .organization("Force", test.echelon, 0)
                                    .unit(test.start, UnitSpec(test.unit).name("Mover").in("Force"));
        if (test.withObjective) builder.objective(objective, 20, 0);
        auto battle = builder.build<GameState>();
        // Passing noHex creates the order without a target; the check after it guards the premise
        // of the whole table.
        battle.orderOrganization(battle.oobEntry("Force"), noHex, ExistingOrder::Replace);
        ASSERT_FALSE(battle.ownOrders().front().hasTarget());
        // Replaces the flags the new order came with, so each row runs with exactly its own.
        battle.ownOrders().front().flags = test.flags;

        const std::vector<MoveAction> moves = moveAll(battle);
        const HexCoord reached = hexOf(battle, "Mover");
        switch (test.outcome) {
            case Outcome::Stays:
                // The text after the check is evaluated only on failure, when there is at least
                // one move, so front is never called on an empty list.
                EXPECT_TRUE(moves.empty()) << test.what << ": " << moves.front().text;
                EXPECT_EQ(reached, test.start) << test.what;
                break;
            case Outcome::TakesObjective:
                // The assertion must stop the test here, since the next line reads the first move.
                ASSERT_FALSE(moves.empty()) << test.what;
                EXPECT_EQ(moves.front().lastHex(), objective) << test.what;
                break;
            case Outcome::Advances:
                ASSERT_FALSE(moves.empty()) << test.what;
                EXPECT_EQ(moves.front().route[0], test.start) << test.what;
                // The first move and the final hex are both checked, so a unit that advances and
                // then returns would fail.
                EXPECT_LT(moves.front().lastHex().x, test.start.x) << test.what;
                EXPECT_LT(reached.x, test.start.x) << test.what;
                break;
        }
    }
}

TEST_F(AiMovement, AMoveIsToldAsFarAsTheOpponentMaySeeIt) {
    // Builds the same battle for both calls, so the two texts differ by fog alone.
    const auto textOfMove = [](bool fog) {
        auto battle = front().unit({9, 5}, infantry().name("Rifles")).build<GameState>();
        battle.setFogOfWar(0, fog);
        order(battle, {8, 5});
        return battle.step().value().text;
    };
    // The dots stand for the parentheses around the coordinates, which would have a meaning of
    // their own in a regular expression.
    EXPECT_THAT(textOfMove(false), testing::MatchesRegex("Moving units at .9, 5.\n     Rifles.*\nto hex at .8, 5."));
    // With side 0 hidden the fixed text replaces the whole description, including the hexes and
    // the unit's name.
    EXPECT_EQ(textOfMove(true), hiddenMoveText);
}

TEST_F(AiMovement, AUnitThatLeavesByAnExitIsNoLongerSelected) {
    // The objective at the map's edge, with a value of -1, serves as the exit, one hex from the
    // unit.
    auto battle = front().objective({29, 5}, -1, 0).unit({28, 5}, armor()).build<GameState>();
    order(battle, {29, 5});

    const MoveAction move = battle.step().value();
    EXPECT_THAT(move.text, testing::EndsWith("\nRemoving units from map"));
    // The unit is no longer in the hex where the route ends, so a position left here would point
    // to nothing or to some other unit.
    EXPECT_THAT(move.positions, IsEmpty());
    EXPECT_EQ(battle.exitedUnits.count(), 1);
}

// The broken unit has used up its movement in front of the only bridge, so it can change between
// travel and combat mode but not cross. Each change could call for the opposite one in the next
// step; the limit on actions catches that.
TEST_F(AiMovement, ASpentUnitBeforeABridgeDoesNotChangeModeForEver) {
    // In a contaminated hex, every change of mode would also cost it losses.
    for (HexFlags hazards : {HexFlags{}, HexFlags{HexFlag::Chemicals}}) {
        BattleBuilder builder = front();
        auto battle = addRiver(builder, 2)
                          .hexside({2, 5}, HexDirection::UpRight, HexsideFeature::HeavyBridge)
                          .hexFlags({2, 5}, hazards)
                          .rules(Rule::ManualDefensiveFire)
                          .unit({2, 5}, infantry().status(Status::Broken | Status::TravelMode).movementUsed(16))
                          .build<GameState>();
        order(battle, {6, 5});
        // At most one change of mode is allowed on clean ground and two among chemicals. Doing
        // nothing passes as well.
        EXPECT_LE(moveAll(battle).size(), hazards == HexFlags{} ? 1U : 2U);
    }
}

TEST_F(AiMovement, ASideWithoutOrdersPlacesItsArrivalsInEveryTurn) {
    auto battle = front().unit({20, 5}, infantry()).offMapUnit(infantry().name("Late")).build<GameState>();
    // Without orders and arrivals there is nothing to do, which makes the placement below the
    // effect of the new groups.
    EXPECT_THAT(moveAll(battle), IsEmpty());

    const HexUnit late(battle.oobUnit("Late"));
    // Both groups hold the same unit, but the first would enter at (0, 0), where the enemy column
    // stands. It has to be skipped without keeping the second from arriving.
    battle.placementList(0).append({.units = {late}, .entryHex = {0, 0}});
    battle.placementList(0).append({.units = {late}, .entryHex = {29, 3}});
    PhaseStartEvents events;
    battle.startNextPhase(events);

    const auto actions = moveAll(battle);
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_THAT(actions[0].text, StartsWith("Placing reinforcements at (29, 3)\n"));
    // Groups are counted from 1, and the index is the one the group had before it was emptied and
    // taken off the list.
    EXPECT_EQ(actions[0].placedGroup->index, 2);
    EXPECT_TRUE(actions[0].placedGroup->isEmptied);
    EXPECT_EQ(battle.placementList(0).count(), 1) << "the enemy holds the first group's hex";
}

// Each row adds one bridge event and checks the first action. Due at the engineers' own hex, they
// build; further off, they march there, up to ten turns ahead. Events that are too early, belong
// to the other side or name an impossible place must give no action at all.
TEST_F(AiMovement, ScriptedBridgesAreForOwnEngineersAndSoundEvents) {
    struct Case {
        const char* name;
        AiBridgeEvent event;
        const char* text;
    };
    const HexDirection side = HexDirection::UpRight;
    for (const auto& [name, event, text] : {
             Case{"due", {.hex = {10, 5}, .direction = side}, "Performing bridge operations at (10, 5)"},
             Case{"enemy engineers nearer", {.hex = {10, 1}, .direction = side}, "Moving units at (10, 5)"},
             Case{"ten turns ahead", {.hex = {10, 6}, .direction = side, .turn = 11}, "Moving units at (10, 5)"},
             Case{"eleven turns ahead", {.hex = {10, 6}, .direction = side, .turn = 12}, ""},
             Case{"not yet due", {.hex = {10, 5}, .direction = side, .turn = 2}, ""},
             Case{"other side", {.side = 1, .hex = {10, 5}, .direction = side}, ""},
             Case{"off the map", {.hex = {10, 500}, .direction = side}, ""},
             Case{"no hexside", {.hex = {10, 5}, .direction = HexDirection(3)}, ""},
         }) {
        SCOPED_TRACE(name);
        BattleBuilder builder = front();
        auto battle = addRiver(builder, 10)
                          .unit({10, 5}, bridgeEngineers())
                          .unit({12, 0}, bridgeEngineers().side(1).hardAttack(0).softAttack(0))
                          .build<GameState>();
        battle.recomputeMaps();
        battle.aiBridgeEvents.append(event);

        const auto action = battle.step();
        // Compares the first line only, as the unit list follows it. No action counts as an empty
        // text.
        EXPECT_EQ(action ? action->text.substr(0, action->text.find('\n')) : "", text);
    }
}

TEST_F(AiMovement, ADemolitionDoesNotSelectTheUnitsOnTheFarBank) {
    BattleBuilder builder = front();
    auto battle = addRiver(builder, 10)
                      .hexside({10, 5}, HexDirection::UpRight, HexsideFeature::LightBridge)
                      .unit({10, 5}, engineers())
                      .unit({11, 5}, infantry())
                      .build<GameState>();
    battle.aiBridgeEvents.append(
        {.hex = {10, 5}, .direction = HexDirection::UpRight, .kind = AiBridgeEvent::Kind::Demolish});

    const MoveAction action = battle.step().value();
    EXPECT_THAT(action.text, StartsWith("Attempting damage at (10, 5)\n     Unit"));
    EXPECT_EQ(action.hexsideDirection, HexDirection::UpRight);
    EXPECT_THAT(action.route, ElementsAre(HexCoord{10, 5}, HexCoord{11, 5}));
    // The route ends on the far bank, so any position given here would pick the infantry there and
    // not the engineers doing the work.
    EXPECT_THAT(action.positions, IsEmpty());
}

// In the corner (0, 0) has three neighbours on the map, and enemies hold them all; the other sides
// lead off the map. The order's target is the helicopters' own hex, so the move comes from the
// encirclement and not from the order.
TEST_F(AiMovement, EncircledHelicoptersFlyOutWithoutLeavingTheMap) {
    auto battle = BattleBuilder{}
                      .unit({0, 0}, helicopter().name("Gunships").status(Status::TravelMode))
                      .unit({1, 0}, enemy())
                      .unit({1, 1}, enemy())
                      .unit({0, 1}, enemy())
                      .unit({0, 2}, enemy())
                      .build<GameState>();
    order(battle, {0, 0});
    moveAll(battle);
    EXPECT_EQ(hexOf(battle, "Gunships"), (HexCoord{2, 1}));
}

// Four sites, one of them fit: (3, 2) is two hexes from the friend at (5, 2), (12, 9) is twelve
// from the enemy against a range of 4, and (3, 99) lies below the map's twelve rows. That leaves
// (3, 9), three hexes from the enemy.
TEST_F(AiMovement, ADeceptionUnitGoesToASiteNearTheEnemyAndAwayFromFriends) {
    auto battle = front()
                      .parameters([](ParameterData& data) { data.deceptionRange[0] = 4; })
                      .unit({8, 2}, infantry().with(Capability::DeceptionUnit))
                      .unit({5, 2}, infantry())
                      .build<GameState>();
    battle.deceptionSites = {{3, 2}, {12, 9}, {3, 9}, {3, 99}};

    const auto actions = moveAll(battle);
    ASSERT_EQ(actions.size(), 1U);
    // The text names the hex the unit leaves, not the site it goes to.
    EXPECT_EQ(actions[0].text, "Deploying/redeploying Deception Unit at (8, 2)\n");
    EXPECT_TRUE(battle.hasDeceptionUnitOf({3, 9}, 0));
}

}  // namespace
}  // namespace dunmarch

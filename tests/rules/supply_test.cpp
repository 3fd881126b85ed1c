/*
 * Checks how supply spreads from its sources to the units and what happens to units it does not
 * reach. Sources are written into supplyGrid after the battle is built, traceSupply spreads them
 * and returns the isolation report, and supplyLevelAt reads the outcome. Tracing again on the same
 * battle starts from the new grid values, but unit statuses and the changed list carry over.
 */
#include <gtest/gtest.h>

#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord depot{2, 1};
constexpr HexCoord front{2, 7};

/// Column 2 is the only land, so all supply for the front passes (2, 4).
BattleBuilder causeway() {
    // The land must be filled in after the water, because the second fill overwrites part of the
    // first.
    return BattleBuilder{}
        .fillTerrain({0, 11, 0, 9}, Terrain::Water)
        .fillTerrain({2, 2, 1, 8}, Terrain::Clear)
        .unit(front, infantry().name("Front"));
}

int levelAtFront(const BattleBuilder& builder) {
    auto battle = builder.build<TurnSteps>();
    battle.supplyGrid[depot] = {0, 60};
    battle.traceSupply(battle.changed);
    return battle.supplyLevelAt(front);
}

// Every obstacle sits at or beside (2, 4), which supply cannot go around. The enemy at (3, 4)
// controls both (2, 3) and (2, 4), so own units must hold both hexes to cancel the zone. The
// headquarters has no zone and blocks by standing in the way.
TEST(Supply, IsCutByEnemiesMinesAndUnbridgedWater) {
    constexpr HexCoord gap{2, 4};
    const auto enemy = infantry().side(1);
    const auto river = [&] { return causeway().hexside(gap, HexDirection::Down, HexsideFeature::River); };
    const auto bridgeHex = [&] { return causeway().terrain(gap, Terrain::Water).road({{2, 3}, gap, {2, 5}}); };
    const struct {
        const char* what;
        BattleBuilder battle;
        int level;
    } cases[] = {
        {"open", causeway(), 60},
        {"enemy without a zone", causeway().unit(gap, headquarters().side(1)), 0},
        {"zone of control", causeway().unit({3, 4}, enemy), 0},
        {"zone, but held", causeway().unit({3, 4}, enemy).unit(gap, infantry()).unit({2, 3}, infantry()), 60},
        {"mines", causeway().hexFlags(gap, HexFlag::Mines2), 0},
        {"breached mines", causeway().hexFlags(gap, HexFlag::Mines2 | HexFlag::Breached), 60},
        {"mine unit", causeway().hexFlags(gap, HexFlag::Mines2).unit(gap, armor().with(Capability::MineClearing)), 60},
        {"river", river(), 0},
        {"ford", river().hexside(gap, HexDirection::Down, HexsideFeature::Ford), 60},
        {"bridge hex", bridgeHex(), 60},
        {"damaged bridge hex", bridgeHex().hexFlags(gap, HexFlag::BridgeDamaged), 0},
    };
    for (const auto& [what, battle, level] : cases) EXPECT_EQ(levelAtFront(battle), level) << what;
}

// At a cost of 25, six steps take 6 x 0.5 = 3 from 60 and leave 57. A level of 2 would drop below
// zero but stops at 1. A cost of zero does not mean free movement: each step then takes a full
// point, 60 - 6 = 54.
TEST(Supply, FadesWithVirtualTrucksButNeverToNothing) {
    auto battle = causeway().rules(Rule::VirtualSupplyTrucks).build<TurnSteps>();
    const auto traceFrom = [&](int level) {
        battle.supplyGrid[depot] = {0, level};
        battle.traceSupply(battle.changed);
        return battle.supplyLevelAt(front);
    };
    battle.parameters.terrainMovementCost[Terrain::Clear][UnitClass::Motorized] = 25;
    EXPECT_EQ(traceFrom(60), 57);  // six steps of twice 25 hundredths
    EXPECT_EQ(traceFrom(2), 1);
    battle.parameters.terrainMovementCost[Terrain::Clear][UnitClass::Motorized] = 0;
    EXPECT_EQ(traceFrom(60), 54);
}

// The stronger source reaches front even though a weaker one lies right on it. In the second
// battle no source is placed, so the unit gets the side's own level of 45, undiminished in spite
// of the trucks rule.
TEST(Supply, TheBestSourceWinsAndASideWithoutOneDrawsOnTheMapEdge) {
    auto twoDepots = causeway().build<TurnSteps>();
    twoDepots.supplyGrid[front] = {0, 20};
    twoDepots.supplyGrid[depot] = {0, 60};
    twoDepots.traceSupply(twoDepots.changed);
    EXPECT_EQ(twoDepots.supplyLevelAt(front), 60);
    EXPECT_EQ(twoDepots.supplyLevelAt(depot), 0) << "only held hexes keep a value";

    auto open = BattleBuilder{}.rules(Rule::VirtualSupplyTrucks).unit({5, 5}, infantry()).build<TurnSteps>();
    open.supplyLevel[0] = 45;
    open.traceSupply(open.changed);
    EXPECT_EQ(open.supplyLevelAt({5, 5}), 45);
}

// The report repeats in the second turn, but the hex enters the changed list just once, when the
// status changes. The travelling helicopter in the same hex is neither marked nor listed.
TEST(Supply, IsolatedUnitsAreListedEveryTurnButChangeOnce) {
    auto battle = causeway().unit(front, helicopter().status(Status::TravelMode)).build<TurnSteps>();
    battle.supplyGrid[depot] = {0, 0};
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(battle.traceSupply(battle.changed),
                  "*** The following units are isolated ***\n    Front at (2, 7)\n");
    }
    EXPECT_EQ(battle.changed, PairList{front});
    EXPECT_FALSE(battle.unitAt(front, 2).has(Status::Isolated));

    battle.supplyGrid[depot].value = 10;
    EXPECT_EQ(battle.traceSupply(battle.changed), "");
    EXPECT_FALSE(battle.unitAt(front).has(Status::Isolated));
}

}  // namespace
}  // namespace dunmarch

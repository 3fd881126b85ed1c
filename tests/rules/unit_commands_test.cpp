/*
 * Checks the orders a player gives to units of a stack, by calling the command layer directly on
 * small built battles. An order answers with a text: empty when it was accepted, otherwise the
 * reason for the refusal. Small adapters give commands with extra arguments the common Command
 * signature, so that tables of cases can run them alike. Refusals are checked by comparing the
 * saved text of the battle before and after, accepted orders by the unit's status and movement.
 * The Arrival fixture at the end does the same for reinforcements that enter the map.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "rules/unit_command_layer.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using Layer = UnitCommandLayer;
using Command = std::function<HeapString(Layer&, HexCoord, Selection)>;

// The hex where the stack under test usually stands.
constexpr HexCoord here{4, 4};
// The next hex down in the same column, so it is the far end of the rail line and the hex that
// buildBridge and moveDown aim at.
constexpr HexCoord below{4, 5};

// Binds the direction to Down, which is where river() puts its river and where the pontoon test
// has its water.
HeapString buildBridge(Layer& battle, HexCoord hex, Selection positions) {
    return battle.bridgeOperationCommand(hex, positions, HexDirection::Down);
}
// With combineAll false the command works on the given positions alone.
HeapString combine(Layer& battle, HexCoord hex, Selection positions) {
    return battle.combineBreakdownCommand(hex, positions, /*combineAll=*/false);
}
// Drops the list of spotted hexes, so this serves only the cases that look at the answer; the
// spotting test calls the command itself.
HeapString reconnoitre(Layer& battle, HexCoord hex, Selection positions) {
    PairList spotted;
    return battle.reconSpottingCommand(hex, positions, spotted);
}
// The target is computed with no look at the map, so a start hex that is not on it reaches the
// command as it is, and the command has to refuse it.
HeapString moveDown(Layer& battle, HexCoord hex, Selection selection) {
    StackPositions positions = selection.toPositions();
    return battle.moveUnitsCommand(hex, {hex.x, hex.y + 1}, positions);
}

// Takes what writeState writes as a snapshot. Two equal texts mean that nothing that gets saved
// has changed; a change to a member that is not written would go unnoticed.
std::string savedText(const Layer& battle) {
    std::ostringstream text;
    battle.writeState(text);
    return text.str();
}

// Engineers on foot with the bridge capability. They need their whole movement to build: one point
// used is enough for a refusal below.
UnitSpec bridgeEngineers() {
    return engineers().with(Capability::BridgeEngineer);
}
// An armoured vehicle of engineer type, for which other rules hold than for bridgeEngineers(): it
// may still lay its bridge with 40 points used, and it may not lay mines.
UnitSpec bridgeLayer() {
    return armor().type(UnitType::Engineer).with(Capability::BridgeEngineer);
}
// A full strength of 30 and the platoon echelon make units that can be joined and split again; the
// name shows which of them is left.
UnitSpec platoon(const char* name) {
    return infantry().echelon(Echelon::Platoon).fullStrength(30).name(name);
}

// The line joins the two hexes, so a unit in the upper one stands in a hex with a rail line.
BattleBuilder railway() {
    return BattleBuilder{}.road({here, below}, HexsideFeature::Rail);
}
// Puts a river on the lower side of the hex, so that a bridge towards Down has something to cross.
BattleBuilder river() {
    return BattleBuilder{}.hexside(here, HexDirection::Down, HexsideFeature::River);
}

// Runs 19 commands against 7 bad selections, 133 calls on one battle. Stack positions count from
// 1, so with a single unit in the hex {1, 2} reaches past the stack and {1, 1} names the same unit
// twice. The others are a negative position, an empty hex, a unit of side 1, no hex at all and a
// far hex with position 0.
TEST(UnitCommands, NoneTakesUnitsThatAreNotThereOrNotItsOwn) {
    const Command commands[] = {&Layer::toTopOfStackCommand,
                                &Layer::toBottomOfStackCommand,
                                &Layer::moveForwardCommand,
                                &Layer::moveBackwardCommand,
                                &Layer::turnClockwiseCommand,
                                &Layer::turnCounterclockwiseCommand,
                                &Layer::removeFromMapCommand,
                                &Layer::changeTravelModeCommand,
                                &Layer::changeRailModeCommand,
                                &Layer::saveMovementCostsCommand,
                                &Layer::toggleDiggingInCommand,
                                &Layer::damageRailCommand,
                                &Layer::goOnFootCommand,
                                &Layer::layMinesCommand,
                                &Layer::clearMinesCommand,
                                buildBridge,
                                combine,
                                reconnoitre,
                                moveDown};
    const std::pair<HexCoord, StackPositions> selections[] = {
        {here, {1, 2}}, {here, {1, 1}}, {here, {-1}}, {below, {1}}, {{8, 8}, {1}}, {noHex, {1}}, {{99, 99}, {0}}};
    // Engineers on a rail line could carry out several of these orders, so the refusals come from
    // the selection and not from a lack of ability.
    auto battle = railway().unit(here, engineers()).unit({8, 8}, engineers().side(1)).build<Layer>();
    const std::string before = savedText(battle);

    for (const Command& command : commands) {
        for (const auto& [hex, positions] : selections) {
            // The loop variable is a reference into the array, so the pointer difference gives the
            // index of the command that failed.
            EXPECT_NE(command(battle, hex, positions), "") << "command " << &command - commands << hexAtText(hex);
        }
    }
    // One comparison after the loops is enough, because no call may leave a trace.
    EXPECT_EQ(savedText(battle), before);
}

// Every row gets a battle of its own with one unit at position 1. The exact text matters: several
// rows break more than one condition, and the one tested first decides what the player reads.
TEST(UnitCommands, ARefusalGivesItsFirstReasonAndChangesNothing) {
    struct Case {
        Command command;
        BattleBuilder field;
        UnitSpec unit;
        const char* refusal;
    };
    const BattleBuilder plain;
    // Side 0 is to move here, and both rows that use this field give the unit to side 1. Changing
    // travel mode then complains of the phase, while laying mines complains of the side.
    const auto firePhase = BattleBuilder{}.rules(Rule::ManualDefensiveFire).toMove(0, Phase::OffensiveFire);
    const auto frozen = BattleBuilder{}.ground(GroundCondition::Frozen);
    // Many rows stand just past a limit. Damaging rail costs 8 points, as a later test shows, and
    // infantry on foot have 24, so 17 used leaves 7 and the unit does not count as valid. The
    // trench row refuses even a unit that is already digging in, whereas in open ground the same
    // order makes it stop.
    const Case cases[] = {
        {&Layer::turnClockwiseCommand, plain, engineers().status(Status::HasBridge),
         "Units building or maintaining bridge cannot turn"},
        {&Layer::removeFromMapCommand, plain, infantry().status(Status::Fixed), "Units are not on a valid exit hex"},
        {&Layer::changeTravelModeCommand, firePhase, infantry().side(1),
         "Unit can only change Travel Mode in Movement Phase"},
        {&Layer::changeTravelModeCommand, plain, infantry().status(Status::TravelMode).movementUsed(17),
         "Movement allowance exceeded"},
        {&Layer::changeTravelModeCommand, BattleBuilder{}.terrain(here, Terrain::Water),
         armor().status(Status::TravelMode), "Unit cannot deploy in current terrain"},
        {&Layer::changeRailModeCommand, plain, infantry(),
         "Can only change to Rail Mode in hex containing valid rail line"},
        {&Layer::changeRailModeCommand, railway(), infantry().status(Status::Broken),
         "Broken units cannot use Rail Mode"},
        {&Layer::toggleDiggingInCommand, BattleBuilder{}.hexFlags(here, HexFlag::Trench),
         infantry().status(Status::DiggingIn), "Cannot initiate Digging-In in hex with fortifications"},
        {&Layer::toggleDiggingInCommand, plain, infantry().movementUsed(1),
         "Units which have moved or fired cannot initiate Digging-In"},
        {&Layer::damageRailCommand, railway(), infantry().movementUsed(17),
         "No valid units have been selected to damage rail"},
        {&Layer::layMinesCommand, firePhase, engineers().side(1), "Cannot change units from other side"},
        {&Layer::layMinesCommand, frozen, engineers(), "Cannot initiate Digging-In under Frozen Conditions"},
        {&Layer::layMinesCommand, plain, bridgeLayer(), "Bridge laying units cannot lay mines"},
        {buildBridge, plain, engineers(), "No valid location for bridge exists from current hex"},
        {buildBridge, river(), engineers(), "Only bridge engineers can build bridge"},
        {buildBridge, river(), bridgeEngineers().movementUsed(1),
         "Unit does not have enough Movement Points to build Bridge"},
        {combine, plain, infantry(), "Units cannot be combined"},
        {reconnoitre, plain, armor(), "Selected unit is not a Recon unit"},
    };
    for (const Case& test : cases) {
        // unit() changes the builder it is called on, so the row's field is copied first; the row
        // itself is const.
        auto battle = BattleBuilder(test.field).unit(here, test.unit).build<Layer>();
        // Taken after the build, so it already holds the row's own status and movement.
        const std::string before = savedText(battle);
        EXPECT_EQ(test.command(battle, here, {1}), test.refusal);
        EXPECT_EQ(savedText(battle), before) << test.refusal;
    }
}

// Each row gives the whole status and movement expected afterwards, so it also catches flags that
// should have gone and points that should not have been charged.
TEST(UnitCommands, AnOrderSetsItsStatusAndCostsItsMovement) {
    using enum Status;
    struct Case {
        Command command;
        BattleBuilder field;
        UnitSpec unit;
        // Compared for equality, so flags that the order leaves alone must be listed too, such as
        // Disrupted when digging in is stopped.
        StatusFlags status;
        int movementUsed;
    };
    const BattleBuilder plain;
    // Under this rule armour that leaves travel mode is Deploying first and pays nothing; without
    // the rule it is deployed at once for 20 points.
    const auto phased = BattleBuilder{}.rules(Rule::ManualDefensiveFire);
    // Rubble gives engineers something to clear. The row that adds Mines1 to it expects their
    // status to stay empty.
    const auto rubble = BattleBuilder{}.hexFlags(here, HexFlag::Rubble);
    const UnitSpec motorized = infantry().movementClass(UnitClass::Motorized).speed(8);
    // An accepted order may leave the unit as it was. Saving movement needs 8 of the 24 points
    // left, so it works with 16 used and does nothing with 17. In the same way armour does not go
    // on foot and infantry do not lay mines, yet the answer is empty. Building a bridge is a
    // toggle: the unit that already has BridgeOps loses it and pays nothing.
    const Case cases[] = {
        // A quarter of 24 points on foot becomes a quarter of 48 in the trucks.
        {&Layer::changeTravelModeCommand, plain, UnitSpec(motorized).movementUsed(6).status(Clearing),
         TravelMode | Active, 12},
        {&Layer::changeTravelModeCommand, plain, armor().status(TravelMode), Active, 20},
        {&Layer::changeTravelModeCommand, phased, armor().status(TravelMode), Deploying | Active, 0},
        {&Layer::changeRailModeCommand, railway(), infantry().status(travelOrRailMode), TravelMode | Active, 24},
        {&Layer::changeRailModeCommand, railway(), armor().movementClass(UnitClass::Rail).status(Stockpiled),
         travelOrRailMode | Active, 40},
        {&Layer::saveMovementCostsCommand, plain, infantry().movementUsed(16), MovementReserved, 16},
        {&Layer::saveMovementCostsCommand, plain, infantry().movementUsed(17), {}, 17},
        {&Layer::saveMovementCostsCommand, phased, infantry(), {}, 0},
        {&Layer::goOnFootCommand, plain, motorized, OnFoot, 0},
        {&Layer::goOnFootCommand, plain, armor(), {}, 0},
        {&Layer::toggleDiggingInCommand,
         BattleBuilder{}.hexFlags(here, HexFlag::Trench | HexFlag::ReducedFortification),
         engineers().status(LayingMines), DiggingIn | Active, 0},
        {&Layer::toggleDiggingInCommand, plain, infantry().status(DiggingIn | Disrupted), Disrupted | Active, 0},
        {&Layer::layMinesCommand, plain, engineers().status(DiggingIn), LayingMines, 0},
        {&Layer::layMinesCommand, plain, infantry(), {}, 0},
        {&Layer::clearMinesCommand, rubble, engineers(), Clearing, 0},
        {&Layer::clearMinesCommand, BattleBuilder(rubble).hexFlags(here, HexFlag::Mines1), engineers(), {}, 0},
        {buildBridge, river(), bridgeLayer().movementUsed(40), BridgeOps | Active, 60},
        {buildBridge, plain, bridgeLayer().status(BridgeOps), Active, 0},
        {buildBridge, BattleBuilder{}.terrain(here, Terrain::Water).road({{4, 3}, here, below}),
         infantry().status(TravelMode), TravelMode | BridgeOps | Active, 24},
    };
    for (const Case& test : cases) {
        // Counts rows from 1, since several rows share a command and the command alone would not
        // tell them apart.
        SCOPED_TRACE(joinText("row ", &test - cases + 1));
        auto battle = BattleBuilder(test.field).unit(here, test.unit).build<Layer>();
        // Also holds for the rows in which nothing happens: only a refusal gives a text.
        EXPECT_EQ(test.command(battle, here, {1}), "");
        EXPECT_EQ(battle.unitAt(here).status, test.status);
        EXPECT_EQ(battle.unitAt(here).movementUsed, test.movementUsed);
    }
}

// The first half turns a unit from Up to UpRight and takes it back. The second half needs the hex
// in column 0, because leaving the map is allowed only from a valid exit hex.
TEST(UnitCommands, ATurnCanBeUndoneAndUnitsLeaveAtTheEdge) {
    constexpr HexCoord edge{0, 4};
    auto battle = BattleBuilder{}.unit(edge, infantry()).unit(edge, armor().status(Status::Fixed)).build<Layer>();
    ASSERT_EQ(battle.turnClockwiseCommand(edge, {1}), "");
    EXPECT_EQ(battle.unitAt(edge).edgePosition, HexDirection::UpRight);
    battle.undoLastMovement();
    EXPECT_EQ(battle.unitAt(edge).facing, HexDirection::Up);

    // One unit that cannot leave holds back the whole selection. The count of 1 after the next
    // order shows that the first unit had not left here already.
    EXPECT_EQ(battle.removeFromMapCommand(edge, {1, 2}), "Fixed unit cannot be removed");
    EXPECT_EQ(battle.removeFromMapCommand(edge, {1}), "");
    EXPECT_EQ(battle.exitedUnits.count(), 1);
}

// Units are handled in the order of the selection. With room for one, {2, 1} asks for a place for
// the second unit while the first still has it, so 1 + 1 exceeds 1. With {1, 2} the first gets off
// and the second takes the place.
TEST(UnitCommands, AUnitThatLeavesTheTrainMakesRoomOnlyForThoseAfterIt) {
    auto battle = railway().unit(here, infantry().status(travelOrRailMode)).unit(here, infantry()).build<Layer>();
    // Set on the built battle, indexed by side.
    battle.parameters.railCapacity[0] = 1;
    EXPECT_EQ(battle.changeRailModeCommand(here, {2, 1}), "Rail capacity exceeded");
    EXPECT_EQ(battle.changeRailModeCommand(here, {1, 2}), "");
}

// The broken unit is passed over, the second does the work for 8 points, and the third pays
// nothing although it was selected as well.
TEST(UnitCommands, OnlyTheFirstAbleUnitPaysForDamagingTheLine) {
    auto battle = railway()
                      .unit(here, infantry().status(Status::Broken))
                      .unit(here, infantry())
                      .unit(here, infantry())
                      .build<Layer>();
    ASSERT_EQ(battle.damageRailCommand(here, {1, 2, 3}), "");
    EXPECT_EQ(battle.unitAt(here, 2).movementUsed, 8);
    EXPECT_TRUE(battle.unitAt(here, 1).isUnmoved() && battle.unitAt(here, 3).isUnmoved());
    // The third unit still has all its movement, so this refusal can only come from the line,
    // which the first order has already cut.
    EXPECT_EQ(battle.damageRailCommand(here, {3}), "Can only damage rail in hex containing valid rail line");
}

// The hex offers two crossings: the stream on its upper side, which needs no pontoons, and the
// water hex below, which does.
TEST(UnitCommands, APontoonBridgeNeedsPontoonsAndStartsACountdown) {
    auto battle = BattleBuilder{}
                      .terrain(below, Terrain::Water)
                      .hexside(here, HexDirection::Up, HexsideFeature::Stream)
                      .unit(here, bridgeEngineers())
                      .build<Layer>();
    // No pontoons have been given yet, so only the stream is left.
    EXPECT_EQ(battle.bridgeDirections(here, {1}), HexDirection::Up);
    battle.parameters.pontoonValue[0] = 4;
    EXPECT_EQ(battle.bridgeDirections(here, {1}), (DirectionSet{HexDirection::Up, HexDirection::Down}));

    ASSERT_EQ(buildBridge(battle, here, {1}), "");
    // The counter belongs to the side and stands in the water hex, not in the hex of the
    // engineers.
    EXPECT_EQ(battle.sideHexCounter(below, 0), 3);
    // After the order the unit is offered no direction, not even the stream that needed no
    // pontoons.
    EXPECT_TRUE(battle.bridgeDirections(here, {1}).isEmpty());
}

// The A platoons have no component and the B platoons have Guards, which makes two kinds. They are
// mixed in the stack so that joining has to look past neighbours of the other kind.
TEST(UnitCommands, CombiningAllJoinsEachKindOfPlatoon) {
    auto battle = BattleBuilder{}
                      .unit(here, platoon("A1"))
                      .unit(here, platoon("B1").component("Guards"))
                      .unit(here, platoon("A2"))
                      .unit(here, infantry().name("Battalion"))
                      .unit(here, platoon("B2").component("Guards"))
                      .build<Layer>();
    // A1 and B1 are both platoons, but of different components.
    EXPECT_EQ(combine(battle, here, {1, 2}), "Units cannot be combined");
    // The selection is empty because combineAll goes through the stack by itself. Each joined unit
    // keeps the place and name of its first platoon, and the battalion stays out of it.
    ASSERT_EQ(battle.combineBreakdownCommand(here, {}, /*combineAll=*/true), "");
    EXPECT_EQ(battle.namesAt(here), "A1 B1 Battalion");
    // The same command splits units that are already combined, and every platoon returns right
    // behind the one it had joined.
    ASSERT_EQ(combine(battle, here, {1, 2}), "");
    EXPECT_EQ(battle.namesAt(here), "A1 A2 B1 B2 Battalion");
}

// Four enemy hexes lie within reach, but {5, 4} is known to side 0 beforehand and must not use up
// a draw.
TEST(UnitCommands, ReconSpotsByOneRollForEachHexNotYetIdentified) {
    const UnitSpec enemy = infantry().side(1);
    auto battle = BattleBuilder{}
                      .unit(here, armor().type(UnitType::Recon).strength(10))
                      .unit({3, 4}, enemy)
                      .unit({4, 3}, enemy)
                      .unit({4, 6}, enemy)
                      .unit({5, 4}, enemy)
                      .spotted({5, 4}, 0)
                      .build<Layer>();
    // The chance is one half next door, and 0.4 two hexes away.
    ScriptedDraws draws{0.24, 0.49, 0.41};
    // Receives the spotted hexes in the order in which they were rolled for.
    PairList found;

    ASSERT_EQ(battle.reconSpottingCommand(here, {1}, found), "");

    // Fewer draws would mean a hex was left out, more that the known hex was rolled for too.
    EXPECT_EQ(draws.count(), 3);
    EXPECT_EQ(found, (PairList{{3, 4}, {4, 3}}));
    // Both neighbours are spotted, since 0.24 and 0.49 lie under 0.5, but only the low roll
    // identifies the unit. The third draw, 0.41, just misses the 0.4 for two hexes away, so {4, 6}
    // is not in the list.
    EXPECT_EQ(battle.isSpottedByEnemy({3, 4}), SpotState::Identified);
    EXPECT_EQ(battle.isSpottedByEnemy({4, 3}), SpotState::Unidentified);
    // Movement is paid once for the whole order, not for each hex.
    EXPECT_EQ(battle.unitAt(here).movementUsed, 20);
}

// Sets up a landing of one unit in a hex with obstacles that a strong enemy holds, with a
// disrupted enemy below it and another two hexes away. A test sets the placement flags and strike
// radius it needs and then calls place().
class Arrival : public testing::Test {
protected:
    // Marines are in the order of battle but not on the map, so the map record for the group is
    // made here from their entry.
    Arrival() {
        group.units.append(HexUnit(battle.oobUnit("Marines")));
        group.entryHex = here;
    }
    HeapString place() { return battle.placeUnitCommand(group, placed, struck); }

    // Declared before the group, because the group's unit is made from an entry that this battle
    // owns.
    TestBattle<Layer> battle = BattleBuilder{}
                                   .offMapUnit(infantry().name("Marines"))
                                   .hexFlags(here, HexFlag::Obstacles)
                                   .unit(here, infantry().side(1).strength(3000))
                                   .unit(below, infantry().side(1).status(Status::Disrupted))
                                   .unit({4, 6}, infantry().side(1))
                                   .build<Layer>();
    ReinforcementGroup group;
    // Filled in by a successful placement; a test reads from it where the unit came down.
    Placement placed;
    PairList struck;
};

// An ordinary placement is refused because of the enemy, and the Para flag lifts that. The draw of
// 0.0 settles the chance in the landing.
TEST_F(Arrival, OnlyAirborneUnitsLandOnTheEnemy) {
    EXPECT_EQ(place(), "Cannot place unit with enemy units");
    group.placementFlags = PlacementFlag::Para;
    ScriptedDraws draws{0.0};
    ASSERT_EQ(place(), "");
    // Looks the unit up through the hex that was reported instead of assuming the entry hex.
    // Landing costs twice the unit's reserve allowance.
    EXPECT_EQ(battle.unitAt(placed.hex).movementUsed, 2 * battle.reserveAllowance(battle.unitAt(placed.hex)));
}

// The strike is what empties the hex, so its effects and the check of the stack limit belong to
// one order. A group of 3201 is too many even so, and the enemy must then be as it was before.
TEST_F(Arrival, AStrikeClearsTheBeachButNotForALandingThatIsRefused) {
    group.placementFlags = PlacementFlag::Amphib;
    group.strikeRadius = 2;
    group.units.front().strength = 3201;
    const std::string before = savedText(battle);
    EXPECT_EQ(place(), "Placement exceeds maximum stack limitation");
    EXPECT_EQ(savedText(battle), before);

    // The same group is used again, now small enough, which also shows that the refusal left the
    // group usable.
    group.units.front().strength = 500;
    ASSERT_EQ(place(), "");

    // The defenders, 3000 strong, are gone from the hex, yet eliminatedUnits stays empty further
    // down.
    EXPECT_EQ(battle.namesAt(here), "Marines");
    EXPECT_EQ(battle.unitAt(here).movementUsed, 8);
    EXPECT_EQ(battle.unitAt(below).status, Status::Broken);
    // The enemy at {4, 6} is not listed, although it stands two hexes away and the radius is 2.
    EXPECT_EQ(struck, (PairList{here, below}));
    EXPECT_TRUE(battle.eliminatedUnits.empty());
    EXPECT_TRUE(battle.testHexFlag(here, HexFlag::Breached));
    EXPECT_EQ(battle.isSpottedByEnemy(below), SpotState::Identified);
}

}  // namespace
}  // namespace dunmarch

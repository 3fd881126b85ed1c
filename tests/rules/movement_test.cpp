/*
 * Checks what a single move costs, when it is refused and what else it changes. Most rules are
 * rows of a table: each Step names a battlefield, a unit and the expected cost or refusal text,
 * and expectSteps builds the battle and moves the unit from `here` to `there`. Small helpers
 * describe the battlefields, which differ in one or two features at a time. The tests after the
 * tables follow longer effects, such as changed statuses, breakdowns, spotting and undo.
 */
#include <gtest/gtest.h>

#include <variant>

#include "rules/unit_command_layer.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using enum HexsideFeature;

constexpr HexCoord here{4, 4};
constexpr HexCoord there{4, 5};
constexpr HexCoord beyond{4, 6};
/// Next to both `here` and `there`.
constexpr HexCoord flank{5, 5};

// Returns the reason for a refusal, or an empty string once the units have moved. `positions` is a
// copy, so callers who need the new stack positions call moveUnits themselves.
HeapString move(UnitCommandLayer& battle, HexCoord from, HexCoord to, StackPositions positions = {1}) {
    return battle.moveUnitsCommand(from, to, positions);
}

// The status is added to those the unit has already: artillery that is both traveling and
// Stockpiled still has TravelMode after its move below.
UnitSpec traveling(UnitSpec spec) {
    return spec.status(Status::TravelMode);
}

// Puts the features on the lower side of `here`, the one a step to `there` crosses.
BattleBuilder across(std::initializer_list<HexsideFeature> features) {
    BattleBuilder builder;
    for (HexsideFeature feature : features) builder.hexside(here, HexDirection::Down, feature);
    return builder;
}

// Changes the destination only; `here` keeps its default terrain unless a row sets it.
BattleBuilder into(Terrain terrain, HexFlags flags = {}) {
    return BattleBuilder{}.terrain(there, terrain).hexFlags(there, flags);
}

// A cost of -1 closes the hexside, here for all the elements of the cost table.
auto uncrossable(HexsideFeature feature) {
    return [feature](ParameterData& data) { data.hexsideMovementCost[feature].elements.fill(-1); };
}

// The percentage scales terrain costs and the result is cut to a whole number: 9 for forest at 150
// percent gives 13, not 13.5. Clear ground at 10 percent comes to 0, which counts as blocked.
auto groundModifier(int percent) {
    return [percent](ParameterData& data) { data.movementModifier[GroundCondition::Normal].elements.fill(percent); };
}

// The enemy stands next to both ends of the step, so the step leads from one controlled hex into
// another. He must be spotted by side 0, or his zone of control has no effect.
BattleBuilder besideEnemy(int zocMultiplier) {
    return BattleBuilder{}.unit(flank, infantry().side(1)).spotted(flank, 0).parameters([=](ParameterData& data) {
        data.zocMovementMultiplier = zocMultiplier;
    });
}

/// A step from `here` to `there`. Infantry has 24 movement points, armor 60.
struct Step {
    BattleBuilder field;
    UnitSpec unit;
    /// What it costs, or why it is refused.
    std::variant<int, std::string> expected;
};

void expectSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // The distance from the first element gives the number of the row, counted from 1, so that
        // a failure can be traced to its line in the table.
        SCOPED_TRACE(joinText("row ", &step - steps.data() + 1));
        // Works on a copy, as adding the unit changes the builder and the rows are const.
        auto battle = BattleBuilder(step.field).unit(here, step.unit).build<UnitCommandLayer>();
        const UnitStack before = battle.stackAt(here);

        const HeapString refusal = move(battle, here, there, {0});

        if (const int* cost = std::get_if<int>(&step.expected)) {
            EXPECT_EQ(refusal, "");
            // Arriving units go to the front of the stack, so position 1 is the mover even where a
            // row has put another unit into `there`. After a refusal nobody may be there to ask,
            // hence the -1.
            EXPECT_EQ(refusal.empty() ? battle.unitAt(there).movementUsed : -1, *cost);
        } else {
            EXPECT_EQ(refusal, std::get<std::string>(step.expected));
            // A refused move must leave the stack as it was, points and statuses included.
            EXPECT_TRUE(battle.stackAt(here) == before);
        }
    }
}

TEST(StepCost, TerrainAndWhatLiesInIt) {
    // Armor pays 3 for clear ground. A climb of five levels adds 25 and the way down nothing;
    // chemicals add 30, and obstacles take all 60 points until they are breached. Then they add
    // 15, or nothing in travel mode. Water stays closed to armor whatever flags lie on it.
    expectSteps({
        {into(Terrain::Forest), infantry(), 9},
        {into(Terrain::Forest).parameters(groundModifier(150)), infantry(), 13},
        {into(Terrain::Clear).parameters(groundModifier(10)), infantry(), "Unit is blocked by terrain"},
        {into(Terrain::Clear).elevation(there, 5), armor(), 3 + 25},
        {into(Terrain::Clear).elevation(here, 5), armor(), 3},
        {into(Terrain::Village, HexFlag::Rubble), armor(), 18},
        {into(Terrain::Clear, HexFlag::Chemicals), armor(), 3 + 30},
        {into(Terrain::Clear, HexFlag::Obstacles), armor(), 60},
        {into(Terrain::Clear, HexFlag::Obstacles | HexFlag::Breached), armor(), 3 + 15},
        {into(Terrain::Clear, HexFlag::Obstacles | HexFlag::Breached), traveling(armor()), 3},
        {into(Terrain::Clear, HexFlag::Mines1), armor().with(Capability::MineClearing), 3 + 20},
        {into(Terrain::Water, HexFlag::Chemicals), armor(), "Unit is blocked by terrain"},
        {into(Terrain::Water, HexFlag::Obstacles), armor(), "Unit is blocked by terrain"},
        {into(Terrain::Clear, HexFlag::Impassible), traveling(helicopter()), "Cannot move into Impassible hex"},
        {into(Terrain::Clear).terrain(here, Terrain::Impassible), armor(), "Unit cannot move from terrain"},
        {into(Terrain::Water), traveling(helicopter()), 4},
        {into(Terrain::Water), destroyer(), "Naval units cannot move adjacent to ground hexes"},
    });
}

TEST(StepCost, RoadsAndRailLines) {
    const UnitSpec train = infantry().status(travelOrRailMode);
    // Roads help only units in travel mode: armor without it pays the 3 of clear ground. The
    // ground modifier leaves a primary road at 1. A stack of strength 11 in the destination takes
    // the benefit of the road away, one of 10 does not. A stream costs 2 more unless there is a
    // bridge, and trains need an undamaged rail line and room at its end.
    expectSteps({
        {across({Primary}).parameters(groundModifier(200)), traveling(armor()), 1},
        {across({Secondary}).parameters(groundModifier(200)), traveling(armor()), 4},
        {across({Primary}), armor(), 3},
        {across({Primary}).unit(there, armor().strength(10)), traveling(armor()), 1},
        {across({Primary}).unit(there, armor().strength(11)), traveling(armor()), 3},
        {across({Primary, Stream}), traveling(armor()), 1 + 2},
        {across({Primary, Stream, HeavyBridge}), traveling(armor()), 1},
        {across({Trail}).parameters(uncrossable(Trail)), traveling(armor()), "Unit is blocked by hexside"},
        {across({Trail, Stream}).parameters(uncrossable(Stream)), traveling(armor()), "Unit is blocked by hexside"},
        {across({Rail}), train, 1},
        {across({Primary}), train, "Valid rail line does not exist in selected direction"},
        {across({Rail}).hexFlags(there, HexFlag::RailDamaged), train, "Rail line has been damaged"},
        {across({Rail}).unit(there, armor()), train, "Stacking in destination hex exceeds rail capacity"},
    });
}

TEST(StepCost, RiversAndHexsides) {
    // Crossing water without a bridge takes the whole allowance, 24 for infantry and 60 for armor,
    // and needs engineers on either side, boats or an amphibious unit. A bridge brings the cost
    // back to 3 but demands travel mode and a unit that it can bear. Commandos climb a closed
    // cliff for all their points.
    expectSteps({
        {across({Stream, Embankment}), infantry(), 3 + 2 + 2},
        {across({Cliff}).parameters(uncrossable(Cliff)), infantry(), "Unit is blocked by hexside"},
        {across({Cliff}).parameters(uncrossable(Cliff)), infantry().type(UnitType::Commando), 24},
        {across({River}), traveling(infantry()), "Unit cannot cross river hexside"},
        {across({River}), traveling(engineers()), 24},
        {across({River}).unit(there, engineers()), traveling(infantry()), 24},
        {across({River}), armor().with(Capability::Amphibious), 60},
        {across({River, LightBridge}), traveling(infantry()), 3},
        {across({River, LightBridge}), infantry(), "Unit must be in Travel Mode to use bridge"},
        {across({River, MediumBridge}), traveling(artillery()), 3},
        {across({River, MediumBridge}), traveling(armor()), "Bridge cannot support unit"},
        {into(Terrain::Water), traveling(engineers()).status(Status::HasBoats), 24},
        {into(Terrain::Water), traveling(engineers()), "Unit is blocked by terrain"},
        {into(Terrain::Clear).terrain(here, Terrain::Water), infantry(), 24},
    });
}

TEST(StepCost, ZonesOfControl) {
    const char* locked = "Cannot move units from enemy ZOC to enemy ZOC";
    // The multiplier raises a step of 3 to 9. At 0 it locks the unit in place, unless friends hold
    // the destination; then the step takes all 24 points. The locking rule refuses the step
    // whatever the multiplier, though not to a helicopter, which pays its usual 4.
    expectSteps({
        {besideEnemy(3), infantry(), 9},
        {besideEnemy(3).spotted(flank, 0, SpotState::NotSeen), infantry(), 3},
        {besideEnemy(0), infantry(), locked},
        {besideEnemy(0).unit(there, infantry()), infantry(), 24},
        {besideEnemy(3).rules(Rule::LockingZonesOfControl), infantry(), locked},
        {besideEnemy(3).rules(Rule::LockingZonesOfControl), traveling(helicopter()), 4},
        {besideEnemy(1).rules(Rule::ManualDefensiveFire), infantry(), 16},
    });
}

TEST(Movement, WhoMayStepAndWhen) {
    const BattleBuilder plain;
    const char* tooFar = "Movement allowance exceeded";
    // The edges matter here: 21 used points and a step of 3 make exactly 24 and pass, while 22 do
    // not. A slow unit that has not moved may enter the marsh for 12, but not with
    // MovementReserved. A single unit of strength 5000 may enter an empty hex, while 1101 may not
    // join a unit already there. The Assault row needs ManualDefensiveFire, as a battle has phases
    // only with it.
    expectSteps({
        {plain, infantry().side(1), "Cannot move units from other side"},
        {into(Terrain::Clear).unit(there, armor().side(1)), armor(), "Cannot move into hex containing enemy units"},
        {into(Terrain::Clear).rules(Rule::ManualDefensiveFire).toMove(0, Phase::Assault), armor(),
         "Cannot move units unless in Movement Phase"},
        {plain, infantry().speed(0), "Unit is not capable of movement"},
        {plain, infantry().status(Status::Fixed), "Fixed unit cannot move"},
        {plain, artillery(), "Unit must be in Travel Mode to move"},
        {plain, helicopter(), "Helicopters must be in Travel Mode to move"},
        {plain, engineers().status(Status::HasBridge),
         "Units building or maintaining bridge cannot move away from bridge"},
        {into(Terrain::Clear).unit({4, 7}, armor().side(1)).spotted({4, 7}, 0), infantry().status(Status::Broken),
         "Broken units cannot move closer to enemy units"},
        {plain, infantry().movementUsed(21), 24},
        {plain, infantry().movementUsed(22), tooFar},
        {into(Terrain::Marsh), infantry().speed(1), 12},
        {into(Terrain::Marsh), infantry().speed(2).status(Status::MovementReserved), tooFar},
        {plain, infantry().strength(5000), 3},
        {into(Terrain::Clear).unit(there, infantry()), infantry().strength(1101),
         "Movement exceeds maximum stacking limitation"},
    });
}

TEST(Movement, AnAntiTankDitchIsACanalUntilItIsDamaged) {
    auto battle = BattleBuilder{}.parameters(uncrossable(Canal)).unit(here, armor()).build<UnitCommandLayer>();
    // The ditch takes its cost from Canal, closed above, and lies on the side that the step
    // crosses.
    battle.antiTankDitchMasks[here] = HexDirection::Down;
    EXPECT_EQ(move(battle, here, there), "Unit cannot cross Anti-Tank Ditch");

    // The second mask on the same side opens the ditch, which then adds 2 to the 3 for clear
    // ground.
    battle.setHexsideMask(here, HexDirection::Down);
    EXPECT_EQ(move(battle, here, there), "");
    EXPECT_EQ(battle.unitAt(there).movementUsed, 3 + 2);
}

TEST(Movement, AStepChangesWhatTheUnitsAreDoingAndFindsTheEnemy) {
    auto battle = into(Terrain::Clear, HexFlag::Mines1)
                      .rules(Rule::ArtillerySetUp)
                      .unit(here, infantry())
                      .unit(here, engineers().with(Capability::MineClearing).status(Status::DiggingIn))
                      .unit(here, traveling(artillery()).status(Status::Stockpiled))
                      .unit(beyond, infantry().side(1))
                      .build<UnitCommandLayer>();
    battle.parameters.artillerySetUp[0] = 50;
    // Calls moveUnits directly, as it writes the new positions back: units 2 and 3 arrive as 1 and
    // 2.
    StackPositions positions{2, 3};

    ASSERT_TRUE(battle.moveUnits(here, there, positions));

    const StatusFlags moved = Status::Moved | Status::Active | Status::RaisedDust;
    EXPECT_EQ(positions, (StackPositions{1, 2}));
    // DiggingIn and Stockpiled end with the move. The engineers start on the mines they have
    // entered, and the artillery has to set up again.
    EXPECT_EQ(battle.unitAt(there, 1).status, moved | Status::Clearing);
    EXPECT_EQ(battle.unitAt(there, 2).status, moved | Status::TravelMode | Status::SetupRequired);
    // `beyond` is next to `there`, so arriving is enough to identify the enemy in it.
    EXPECT_EQ(battle.isSpottedByEnemy(beyond), SpotState::Identified);
}

TEST(Movement, VehiclesBreakDownInProportionToNumbersAndEffort) {
    auto battle = BattleBuilder{}.unit(here, armor().strength(40)).unit(here, infantry()).build<UnitCommandLayer>();
    battle.parameters.breakdown[0] = 100;
    // The chance is 12000 / 40000 = 0.3, with 3 as the cost of the step. 0.301 misses it and 0.299
    // costs one vehicle. The infantry moves along without a draw, so two moves make two draws.
    ScriptedDraws draws{0.301, 0.299};  // against 100 * 40 * 3 / 40000

    move(battle, here, there, {1, 2});
    EXPECT_EQ(battle.unitAt(there).strength, 40);
    move(battle, there, beyond, {1, 2});
    EXPECT_EQ(battle.unitAt(beyond).strength, 39);
    EXPECT_EQ(draws.count(), 2);
}

TEST(Movement, ARefusedMoveDiscoversObstaclesOnlyForUnitsThatAreThere) {
    auto battle = into(Terrain::Clear, HexFlag::Obstacles).unit({0, 0}, armor()).build<UnitCommandLayer>();
    const auto unspotted = battle.spotted;

    // `here` is empty and {0, -1} lies off the map; neither attempt may tell the player anything.
    EXPECT_EQ(move(battle, here, there), "Cannot move units from other side");
    EXPECT_EQ(move(battle, {0, 0}, {0, -1}), "Cannot move units to non-adjacent hex");
    EXPECT_TRUE(battle.spotted == unspotted);

    // A refusal can still change the battle: the armor really is at {0, 0}, so asking for `there`
    // reveals its obstacles to side 0 although the hex is far away.
    EXPECT_EQ(move(battle, {0, 0}, there), "Cannot move units to non-adjacent hex");
    EXPECT_EQ(battle.spotted[0][there], SpotState::Identified);
}

TEST(Movement, HelicoptersFlyStraightOverTheEnemyAndUndoGivesAllBack) {
    auto battle = BattleBuilder{}
                      .unit(here, traveling(helicopter()))
                      .unit(here, infantry())
                      .unit(there, infantry().side(1))
                      .build<UnitCommandLayer>();
    const UnitStack before = battle.stackAt(here);
    // The infantry cannot fly, so a mixed group is refused. {5, 6} is also two hexes off, but not
    // in a straight line.
    EXPECT_EQ(move(battle, here, beyond, {1, 2}), "Cannot move units to non-adjacent hex");
    EXPECT_EQ(move(battle, here, {5, 6}), "Cannot move units to non-adjacent hex");

    ASSERT_EQ(move(battle, here, beyond), "");
    EXPECT_EQ(battle.unitAt(beyond).movementUsed, 12);
    EXPECT_TRUE(battle.unitAt(beyond).has(PhaseMark::PassedEnemy));
    // The hex flown over gets the mark of the flight, though the helicopter never stopped there.
    EXPECT_EQ(battle.moveMarks[there], HexDirection::Down);

    battle.undoLastMovement();
    EXPECT_TRUE(battle.stackAt(here) == before);
}

TEST(Undo, RestoresStacksAndObjectivesButNotWhatWasDoneToTheGround) {
    auto battle =
        into(Terrain::Clear, HexFlag::Mines1).objective(there, 50, 1).unit(here, armor()).build<UnitCommandLayer>();
    const UnitStack before = battle.stackAt(here);
    // Three moves in a row, which one call of undoLastMovement takes back together.
    for (auto [from, to] : {std::pair{here, there}, {there, beyond}, {beyond, there}}) {
        ASSERT_EQ(move(battle, from, to), "");
    }
    EXPECT_EQ(battle.objectives[there].side(), 0);
    // Each hex is listed once, in the order in which it was first touched, though `there` is
    // entered twice.
    EXPECT_EQ(battle.listUndoHexes(), (PairList{here, there, beyond}));

    battle.undoLastMovement();
    battle.clearUndo();

    EXPECT_TRUE(battle.stackAt(here) == before);
    EXPECT_FALSE(battle.isOccupied(there));
    EXPECT_EQ(battle.objectives[there].side(), 1);
    // The breach made in the mines stays, while the objective goes back to its former owner.
    EXPECT_TRUE(battle.testHexFlag(there, HexFlag::Breached));
    EXPECT_EQ(battle.moveMarks[beyond], HexDirection::None);
    EXPECT_TRUE(battle.listUndoHexes().empty());
}

}  // namespace
}  // namespace dunmarch

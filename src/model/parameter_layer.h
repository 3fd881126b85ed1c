#pragma once

#include "model/battle/parameter_data.h"
#include "model/scenario_layer.h"

namespace dunmarch {

/// Whether units that carry a bridge count toward a hex's stacking value.
enum class BridgeUnits { Included, Excluded };

/// Which organization commands a unit: its own parent where that is allowed, or only one that has an HQ.
enum class CommandLink { ParentOrHq, HqOnly };

/// For whom a unit is named in a report.
enum class ReportReader { Opponent, Owner };

/// The scenario's rule parameters, and the questions about units and ground that all higher layers share. None of them
/// changes the battle. Where two hexes `a` and `b` are given, they are neighbours and the question is about their
/// hexside.
class ParameterLayer : public ScenarioLayer {
public:
    /// Also reads the parameter file. The parameters start from their defaults, and stay so when no file is named.
    bool reloadDataFiles() override;

    // --- Time of day (queries/parameter_layer.cpp)

    /// The dusk turn counts as day.
    bool isDaytime() const;
    bool isDawnTurn() const;
    bool isDuskTurn() const;
    /// The first turn of a calendar day.
    bool isMidnightTurn() const;

    // --- Movement points (queries/movement_points.cpp)

    bool movesAtFootSpeed(const HexUnit& unit) const;
    int baseMovementFactor(const HexUnit& unit) const;
    /// Movement points for one turn.
    int movementAllowance(const HexUnit& unit) const;
    /// For a unit that cannot move, a small allowance to pay for fire with.
    int movementAllowanceOrMinimum(const HexUnit& unit) const;
    int reserveAllowance(const HexUnit& unit) const;
    /// What Save Movement Costs sets aside.
    int movementCostReserve(const HexUnit& unit) const;
    bool canSpendReserve(const HexUnit& unit) const;
    int twoThirdsAllowance(const HexUnit& unit) const;
    bool usedAtMostOneThird(const HexUnit& unit) const;
    int modeChangeCost(const HexUnit& unit) const;
    bool canPayModeChange(const HexUnit& unit) const;
    /// Men or towed guns that are in neither Travel nor Rail Mode.
    bool isDeployedNonVehicle(const HexUnit& unit) const;
    bool isFlyingHelicopter(const HexUnit& unit) const { return unit.isFlyingHelicopter(); }

    // --- Stacking (queries/stacking.cpp)

    int stackSize(HexCoord hex) const { return stacks[hex].count(); }
    /// In men: a gun or a vehicle counts as ten.
    int unitStackingValue(const HexUnit& unit) const;
    int stackingValueOf(HexCoord hex, Selection positions) const;
    int hexStackingValue(HexCoord hex, BridgeUnits bridgeUnits = BridgeUnits::Included) const;
    int travelModeStackingValue(HexCoord hex) const;
    bool roadStackingAllows(HexCoord hex) const;
    /// Would that many more units, of that stacking value, be too many for the hex?
    bool exceedsStacking(HexCoord hex, int unitCount, int stackingValue, bool naval) const;
    bool placementExceedsStacking(const ReinforcementGroup& group) const;
    bool hasRailModeUnit(HexCoord hex) const;
    int railModeUnitsAt(HexCoord hex) const;
    int railModeCount(Side side) const;
    /// True for an empty hex.
    bool allFlyingHelicopters(HexCoord hex) const;
    bool allSelectedFlying(HexCoord hex, Selection positions) const;

    // --- Zones of control and distances (queries/zones_of_control.cpp)

    /// The enemy of `side` exerts a zone of control into the hex.
    bool inEnemyZoc(HexCoord hex, Side side) const;
    /// Counts only enemies that `side` has identified.
    bool inSpottedEnemyZoc(HexCoord hex, Side side) const;
    bool stackExertsZoc(HexCoord hex, HexDirection direction) const;
    bool unitExertsZoc(const HexUnit& unit, HexDirection direction) const;

    /// From an occupied hex to the nearest enemy of its occupants; `radius + 1` when none is that near.
    int nearestEnemyDistance(HexCoord hex, int radius) const;
    /// To the nearest spotted enemy of the side to move; 6 when none is nearer.
    int nearestSpottedEnemyDistance(HexCoord hex) const;
    bool withinRangeOfSide(HexCoord hex, int range, Side side) const;
    bool deceptionUnitInRange(HexCoord hex, Side side) const;

    // --- Roads, rivers and exits (queries/ground.cpp)

    /// Is the question true of the hexside toward some neighbour?
    bool anyHexside(HexCoord hex, bool (ParameterLayer::*question)(HexCoord, HexCoord) const) const;

    /// The hex has them, and the side to move knows it.
    bool knownObstacles(HexCoord hex) const;
    bool knownChemicals(HexCoord hex) const;
    /// A trail, road or rail line that no obstacle, rubble or ditch blocks.
    bool roadConnects(HexCoord a, HexCoord b) const;
    bool hasRoadHexside(HexCoord hex) const;
    bool railBetween(HexCoord a, HexCoord b) const;
    bool hasRailConnection(HexCoord hex) const;
    /// A river or a canal.
    bool isRiverHexside(HexCoord a, HexCoord b) const;
    bool isNavalAdjacentToLand(HexCoord hex) const;
    /// Units can leave the map from here.
    bool isExitHex(HexCoord hex) const;
    /// Leaving here scores for the side; by default the side to move.
    bool isExitObjective(HexCoord hex, Side side = noSide) const;

    // --- Bridges (queries/bridges.cpp)

    /// An undamaged bridge of the map.
    bool bridgeOnHexside(HexCoord a, HexCoord b) const;
    bool hasAdjacentBridge(HexCoord hex) const;
    /// By a bridge, a ford or an engineer bridge.
    bool canCrossRiverAt(HexCoord a, HexCoord b) const;
    bool isBridgeSite(HexCoord a, HexCoord b) const;
    bool hasBridgeSite(HexCoord hex) const;
    bool unitHasBridgeToward(HexCoord hex, HexDirection direction) const;
    bool hasEngineerBridgeOnSide(HexCoord hex, HexDirection direction) const;
    bool engineerBridgeBetween(HexCoord a, HexCoord b) const;
    bool hasEngineerBridgeHexside(HexCoord hex) const;
    bool engineerBridgeIntoWater(HexCoord land, HexCoord water) const;
    bool hasEngineerBridgeIntoHex(HexCoord hex) const;
    bool adjacentToWaterObstacle(HexCoord hex) const;
    bool hasAdjacentWiredBridge(HexCoord hex) const;

    // --- Engineers and mine units (queries/engineers.cpp)

    bool isReadyEngineer(const HexUnit& unit) const;
    bool isReadyMineUnit(const HexUnit& unit) const;
    bool isReadyMineLayer(const HexUnit& unit) const;
    bool hexHasReadyMineUnit(HexCoord hex) const;
    bool hasClearingUnit(HexCoord hex) const;
    bool hasReadyEngineer(HexCoord hex, Side side) const;
    /// A ready engineer with `Status::HasBoats`.
    bool hasReadyEngineerWithBit28(HexCoord hex, Side side) const;
    /// One with boats, so that foot units may enter the water.
    bool hexOrNeighbourHasReadyEngineer(HexCoord hex, Side side) const;

    // --- Combat values (queries/combat_values.cpp). Modifiers are in percent.

    int strengthFactor(const HexUnit& unit) const;
    int infantryEffectiveness(const HexUnit& unit) const;
    int valueOnFoot(const HexUnit& unit) const;
    int defenseValue(const HexUnit& unit, HexCoord hex) const;
    /// Unlike `OobUnit::isHardTarget`, false for a unit that moves on foot.
    bool isHardTarget(const HexUnit& unit) const;
    bool isProtected(const HexUnit& unit, HexCoord hex) const;
    bool isIndirectFireUnit(const HexUnit& unit) const;
    /// Waits to set up, and may try now.
    bool isReadyIndirectFireUnit(const HexUnit& unit) const;

    int moraleModifier(const HexUnit& unit) const;
    int fatigueModifier(const HexUnit& unit) const;
    int combatModifier(const HexUnit& unit) const;

    // The parameter's value, halved where the fortification is reduced. They do not ask whether the hex has one.
    int improvedPositionModifier(HexCoord hex) const;
    int trenchModifier(HexCoord hex) const;
    int bunkerModifier(HexCoord hex) const;
    int pillboxModifier(HexCoord hex) const;
    int bunkerDefenseBonus(HexCoord hex) const;
    int pillboxDefenseBonus(HexCoord hex) const;

    // --- What a stack holds (queries/stack_contents.cpp). "All" and "only" are true when there are no units.

    bool allUnitsBroken(HexCoord hex) const;
    bool allSelectedBroken(HexCoord hex, Selection positions) const;
    bool anySelectedIndirectFire(HexCoord hex, Selection positions) const;
    bool anySelectedNotIndirectFire(HexCoord hex, Selection positions) const;
    bool isAnyUnitAssaulting(HexCoord hex) const;
    /// True for a null organization.
    bool isOrganizationInHex(HexCoord hex, const OobEntry* organization) const;
    bool onlySupplyUnits(HexCoord hex) const;
    bool hasSupplyUnit(HexCoord hex) const;
    /// Some unit is low on ammunition or fuel.
    bool hasFlaggedUnit(HexCoord hex) const;

    // --- Command and names (queries/unit_names.cpp)

    /// Null when there is none. Not the same rule as `OobEntry::commandFormation`.
    const Organization* commandFormation(const HexUnit& unit, CommandLink link) const;
    /// The entry is attached to that corps.
    bool isLinkedPair(const OobEntry& entry, const OobEntry& organization) const;
    HeapString unitName(const HexUnit& unit) const;
    /// Name and formation, as far as fog of war lets that reader know them.
    HeapString unitText(const HexUnit& unit, HexCoord hex, ReportReader reader) const;
    /// "<text for the opponent|text for the owner>"
    HeapString unitTextPair(const HexUnit& unit, HexCoord hex) const;

    /// Obstacles and chemicals count as known to both sides.
    bool featuresKnownToAll = true;
    ParameterData parameters;
};

}  // namespace dunmarch

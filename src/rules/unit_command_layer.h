#pragma once

#include <optional>

#include "rules/spotting_layer.h"

namespace dunmarch {

/// The units that make a step together. A stacking value of 0 lifts the road limit and the cost of zones of control.
struct MovingGroup {
    int count = 1;
    int stackingValue = 0;
};

/// The orders that a player or the computer opponent gives to the units of one hex.
///
/// An order comes in up to three forms:
///
///     changeTravelModeCommand   checks and acts; returns the refusal, or an empty text
///     changeTravelMode          checks and acts; true when it was carried out
///     validateTravelMode        only checks
///
/// A check that fails leaves its reason in `lastMessage`, and a refused order changes no unit, stack or hex flag.
/// All three forms take any hex and any positions, and refuse those that do not exist.
class UnitCommandLayer : public SpottingLayer {
public:
    // --- Order in the stack, facing and leaving the map (commands/stack_commands.cpp)

    HeapString toTopOfStackCommand(HexCoord hex, Selection positions);
    HeapString toBottomOfStackCommand(HexCoord hex, Selection positions);
    /// To the edge of the hex at each unit's front, or its rear.
    HeapString moveForwardCommand(HexCoord hex, Selection positions);
    HeapString moveBackwardCommand(HexCoord hex, Selection positions);

    HeapString turnClockwiseCommand(HexCoord hex, Selection positions);
    HeapString turnCounterclockwiseCommand(HexCoord hex, Selection positions);
    bool turnClockwise(HexCoord hex, Selection positions);
    bool turnCounterclockwise(HexCoord hex, Selection positions);
    bool validateTurn(HexCoord hex, Selection positions) const;

    HeapString removeFromMapCommand(HexCoord hex, Selection positions);
    bool removeFromMap(HexCoord hex, Selection positions);

    /// Breaks the selected units down when all of them are combined. With `combineAll`, the selection does not matter
    /// and all units of the hex that can be combined are.
    HeapString combineBreakdownCommand(HexCoord hex, Selection positions, bool combineAll);
    bool combineUnits(HexCoord hex, Selection positions);

    // --- Modes (commands/mode_commands.cpp)

    HeapString changeTravelModeCommand(HexCoord hex, Selection positions);
    bool changeTravelMode(HexCoord hex, Selection positions);
    bool validateTravelMode(HexCoord hex, Selection positions) const;
    bool paysModeChangeCost(const HexUnit& unit) const;

    HeapString changeRailModeCommand(HexCoord hex, Selection positions);
    bool changeRailMode(HexCoord hex, Selection positions);
    bool validateRailMode(HexCoord hex, Selection positions) const;

    HeapString saveMovementCostsCommand(HexCoord hex, Selection positions);
    bool toggleSaveMovementCosts(HexCoord hex, Selection positions);

    HeapString goOnFootCommand(HexCoord hex, Selection positions);
    bool setOnFoot(HexCoord hex, Selection positions);

    /// Ready to fight where it stands.
    bool isDeployedInTerrain(const HexUnit& unit, HexCoord hex) const;

    // --- Digging, demolition and mines (commands/field_work_commands.cpp)

    HeapString toggleDiggingInCommand(HexCoord hex, Selection positions);
    bool toggleDiggingIn(HexCoord hex, Selection positions);
    bool validateDiggingIn(HexCoord hex, Selection positions) const;

    HeapString damageRailCommand(HexCoord hex, Selection positions);
    bool damageRail(HexCoord hex, Selection positions);
    bool validateDamageRail(HexCoord hex, Selection positions) const;
    bool canDamageRail(const HexUnit& unit) const;

    HeapString layMinesCommand(HexCoord hex, Selection positions);
    bool toggleLayingMines(HexCoord hex, Selection positions);
    bool validateLayingMines(HexCoord hex, Selection positions) const;

    HeapString clearMinesCommand(HexCoord hex, Selection positions);
    bool toggleClearing(HexCoord hex, Selection positions);
    bool canClear(const HexUnit& unit, HexCoord hex) const;

    // --- Bridges (commands/bridge_commands.cpp)

    /// Starts or stops the work. A new bridge is built toward `direction`; with `None`, the way each unit faces.
    HeapString bridgeOperationCommand(HexCoord hex, Selection positions, HexDirection direction);
    bool bridgeOperation(HexCoord hex, Selection positions, HexDirection direction);
    bool validateBridgeOperation(HexCoord hex, Selection positions) const;
    /// Where the selected units could start a bridge; empty when there is nothing to choose.
    DirectionSet bridgeDirections(HexCoord hex, Selection positions) const;

    // --- Recon spotting (commands/recon_spotting.cpp)

    /// Appends a hex to `spottedHexes` each time that more becomes known of it.
    HeapString reconSpottingCommand(HexCoord hex, Selection positions, PairList& spottedHexes);
    bool validateReconSpotting(HexCoord hex, Selection positions) const;

    // --- Arrivals (commands/placement_command.cpp)

    /// Takes the units out of the group (see `placeReinforcementGroup`) and tells in `placed` where they stand. Appends
    /// the hexes that the group's strike has hit to `struckHexes`.
    HeapString placeUnitCommand(ReinforcementGroup& group, Placement& placed, PairList& struckHexes);
    bool placeUnit(ReinforcementGroup& group, Placement& placed, PairList& struckHexes);

    // --- Moving (movement/move_command.cpp)

    /// One step; for flying helicopters, also straight over an enemy hex. After a move, `positions` names the units in
    /// their new hex. A refused move toward obstacles or chemicals discovers them.
    HeapString moveUnitsCommand(HexCoord from, HexCoord to, StackPositions& positions);
    bool moveUnits(HexCoord from, HexCoord to, StackPositions& positions);
    /// For a step to a neighbour.
    bool validateMove(HexCoord from, HexCoord to, Selection positions) const;
    /// The unit may make the step now, and can pay for it.
    bool canStep(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const;
    /// The enemy hex that the selected helicopters would fly over.
    std::optional<HexCoord> findPassingHex(HexCoord from, HexCoord to, Selection positions) const;
    /// Call it once the reaction fire at a move has been dealt with.
    void clearBypassMarks(HexCoord hex);
    MovingGroup movingGroup(HexCoord hex, Selection positions) const {
        return {positions.count(), stackingValueOf(hex, positions)};
    }

    // --- What a step costs (movement/step_cost.cpp, movement/ground_cost.cpp)
    // The hexes are neighbours on the map. A cost is in movement points, and 0 means "not allowed".

    /// `stepCost`, but 0 when a friendly hex or a water hex has no room for the group.
    int checkStacking(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const;
    int stepCost(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const;
    /// The cost of a step after the rule for moving from one enemy zone of control to another.
    int zocCostMultiplier(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group, int cost) const;
    /// Of the hex alone, before the ground condition's modifier.
    int terrainCost(const HexUnit& unit, HexCoord hex) const;
    /// Wherever it stands, and whatever movement it has left.
    bool canMove(const HexUnit& unit) const;

    /// Why the last check of a unit order or a step failed. Success does not clear it.
    mutable const char* lastMessage = "";
    /// The same for air missions.
    mutable const char* lastAirMessage = "";

protected:
    /// In a phased game, most orders belong to the Movement phase.
    bool isOutsideMovementPhase() const { return isPhased() && clock.phase != Phase::Movement; }
    /// What Save Movement Costs keeps the unit from spending.
    int movementSetAside(const HexUnit& unit) const {
        return unit.has(Status::MovementReserved) ? movementCostReserve(unit) : 0;
    }
    /// A unit that has not moved yet may take one step, whatever it costs.
    static bool isOwedFirstStep(const HexUnit& unit) { return unit.isUnmoved() && unit.unit->speed != 0; }

private:
    static constexpr const char* cannotChangeOtherSide = "Cannot change units from other side";
    static constexpr const char* allowanceExceeded = "Movement allowance exceeded";
    static constexpr const char* cannotMoveZocToZoc = "Cannot move units from enemy ZOC to enemy ZOC";
    static constexpr int helicopterCost = 4;

    // Both store the reason in `lastMessage`.
    bool refuse(const char* reason) const {
        lastMessage = reason;
        return false;
    }
    int forbidStep(const char* reason) const {
        lastMessage = reason;
        return 0;
    }
    HeapString outcome(bool carriedOut) const { return carriedOut ? "" : lastMessage; }

    // What most orders check first (commands/selection_checks.cpp).
    bool isHeldBy(HexCoord hex, Side side) const { return map.contains(hex) && occupyingSide(hex) == side; }
    bool checkPositions(HexCoord hex, Selection positions) const;
    bool checkOwnUnits(HexCoord hex, Selection positions, const char* otherSideReason) const;
    bool checkSelection(HexCoord hex, Selection positions, const char* noUnitsReason,
                        const char* otherSideReason) const;
    bool checkNotEnemyUnits(HexCoord hex, Selection positions, const char* otherSideReason) const;

    bool hasMovementLeft(const HexUnit& unit, int points) const {
        return unit.movementUsed + points <= movementAllowance(unit);
    }
    /// The unit stops digging in, drops out of the assault that is being prepared, and counts as active.
    static void takeUpNewTask(HexUnit& unit) {
        unit.clear(Status::DiggingIn);
        unit.clear(PhaseMark::Attacking);
        unit.set(Status::Active);
    }

    void combineAllInHex(HexCoord hex);

    bool canChangeTravelMode(const HexUnit& unit, HexCoord hex) const;
    void toggleTravelMode(HexUnit& unit) const;
    bool canChangeRailMode(const HexUnit& unit, HexCoord hex) const;
    bool canStartDiggingIn(const HexUnit& unit) const;
    bool canStartLayingMines(const HexUnit& unit, HexCoord hex) const;

    bool canToggleBridgeOperation(const HexUnit& unit, HexCoord hex) const;
    void toggleBridgeOperation(HexUnit& unit, HexCoord hex, HexDirection direction);
    int bridgeOperationCost(const HexUnit& unit) const;

    void reconSpotFrom(HexUnit& unit, HexCoord hex, PairList& spottedHexes);
    SpotState spotChance(const HexUnit& unit, HexCoord hex, HexCoord target) const;

    bool validatePlacement(const ReinforcementGroup& group);
    void strikeAround(HexCoord entryHex, int radius, PairList& struckHexes);
    int landingCost(const HexUnit& unit, PlacementFlags flags) const;

    void applyStep(HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group);
    bool movePastEnemy(HexCoord from, HexCoord passed, HexCoord to, StackPositions& positions);
    void enterHex(HexCoord from, HexCoord to, StackPositions& positions);
    void discoverHazards(HexCoord from, HexCoord to);
    void vehicleAttrition(HexUnit& unit, int cost) const;
    /// What a unit starts and stops doing when it arrives in a hex.
    void settleIn(HexUnit& unit, HexCoord hex) const;

    int wholeAllowance(const HexUnit& unit) const;
    int railStepCost(HexCoord from, HexCoord to, MovingGroup group) const;
    int unbridgedRiverCost(const HexUnit& unit, HexCoord from, HexCoord to) const;
    bool fitsOnRoad(MovingGroup group, int stackingThere) const;
    bool canUseRoad(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const;
    bool canUseBridge(const HexUnit& unit, HexCoord from, HexCoord to) const;
    bool canFordRiver(const HexUnit& unit, HexCoord from, HexCoord to) const;
    bool canEnterWater(const HexUnit& unit, HexCoord water) const;
    bool hasPontoonBetween(HexCoord a, HexCoord b) const;
    int roadStepCost(const HexUnit& unit, HexCoord from, HexCoord to) const;
    int terrainStepCost(const HexUnit& unit, HexCoord from, HexCoord to) const;
    /// None when one of them cannot be crossed.
    std::optional<int> hexsideFeaturesCost(const HexUnit& unit, HexCoord from, HexCoord to) const;
    int hexsideCost(const HexUnit& unit, HexsideFeature feature) const;
    int underGroundCondition(const HexUnit& unit, int cost) const;
};

}  // namespace dunmarch

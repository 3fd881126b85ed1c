/*
 * Carries a group of selected units one hex further, or two when it flies over an enemy hex.
 * moveUnits tries the flight first and hands it to movePastEnemy; any other move must pass
 * validateMove before a unit changes. Both ways then keep one order: markMove saves the hexes for
 * undo, the units pay and take their new status, and enterHex shifts them and updates what is
 * spotted. enterHex also rewrites `positions`, which from then on selects the units in the hex
 * they entered.
 */
#include <algorithm>

#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

constexpr const char* noUnitsToMove = "No units have been selected to move";
constexpr const char* cannotMoveOtherSide = "Cannot move units from other side";
constexpr const char* notMovementPhase = "Cannot move units unless in Movement Phase";

/// For the two hexes of a flight over the enemy.
constexpr int overflightCost = 12;

void markMoved(HexUnit& unit) {
    unit.set(Status::Moved | Status::Active | Status::RaisedDust);
    unit.clear(PhaseMark::Attacking);
}

}  // namespace

HeapString UnitCommandLayer::moveUnitsCommand(HexCoord from, HexCoord to, StackPositions& positions) {
    return outcome(moveUnits(from, to, positions));
}

bool UnitCommandLayer::moveUnits(HexCoord from, HexCoord to, StackPositions& positions) {
    // Has to come before validateMove, which would refuse the target of a flight because it lies
    // two hexes away.
    if (const auto passed = findPassingHex(from, to, positions)) return movePastEnemy(from, *passed, to, positions);
    if (!validateMove(from, to, positions)) {
        // Whatever the reason for the refusal, the attempt can still reveal what lies in the
        // target hex.
        discoverHazards(from, to);
        return false;
    }

    // Undo restores the saved stacks, so they must be saved before applyStep spends movement and
    // changes status.
    markMove(from, to);
    const MovingGroup group = movingGroup(from, positions);
    for (HexUnit& unit : selectedUnits(from, positions)) applyStep(unit, from, to, group);
    enterHex(from, to, positions);

    // `positions` already refers to the target hex here. Setting the used movement to the full
    // allowance leaves these units nothing for further steps. A flight past the enemy has returned
    // earlier and is not stopped this way.
    if (isPhased() && inEnemyZoc(to, clock.sideToMove)) {
        for (HexUnit& unit : selectedUnits(to, positions)) unit.movementUsed = movementAllowance(unit);
    }
    return true;
}

// Changes no unit. The first check that fails gives the refusal, and one unit that cannot step
// holds back the whole selection.
bool UnitCommandLayer::validateMove(HexCoord from, HexCoord to, Selection positions) const {
    if (!checkSelection(from, positions, noUnitsToMove, cannotMoveOtherSide)) return false;

    const Side side = clock.sideToMove;
    if (isHeldBy(to, otherSide(side))) return refuse("Cannot move into hex containing enemy units");
    if (!map.contains(to) || hexDistance(from, to) != 1) return refuse("Cannot move units to non-adjacent hex");

    // With a multiplier of 0 and no locking rule, a hex held by the moving side stays open here;
    // zocCostMultiplier can then charge the whole allowance for it.
    const bool zonesLock =
        hasRule(Rule::LockingZonesOfControl) || (parameters.zocMovementMultiplier == 0 && !isHeldBy(to, side));
    if (zonesLock && inEnemyZoc(from, side) && inEnemyZoc(to, side) && !allSelectedFlying(from, positions)) {
        return refuse(cannotMoveZocToZoc);
    }

    const MovingGroup group = movingGroup(from, positions);
    return std::ranges::all_of(selectedUnits(from, positions),
                               [&](const HexUnit& unit) { return canStep(unit, from, to, group); });
}

// A cost of 0 means that the step is forbidden. A unit that is owed its first step may take it at
// any price, unless it has MovementReserved; otherwise the step and the movement set aside must
// both fit.
bool UnitCommandLayer::canStep(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const {
    if (isOutsideMovementPhase()) return refuse(notMovementPhase);

    const int cost = checkStacking(unit, from, to, group);
    if (cost == 0) return false;
    if (isOwedFirstStep(unit) && !unit.has(Status::MovementReserved)) return true;
    return hasMovementLeft(unit, cost + movementSetAside(unit)) || refuse(allowanceExceeded);
}

void UnitCommandLayer::applyStep(HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) {
    // Priced before anything changes, because the price depends on the unit's state: fording, for
    // instance, asks for an unmoved unit.
    const int cost = checkStacking(unit, from, to, group);
    unit.spendMovement(cost);
    unit.clear(Status::DiggingIn | Status::Stockpiled | Status::FacingFixed | Status::Clearing);
    markMoved(unit);
    vehicleAttrition(unit, cost);
    settleIn(unit, to);
}

void UnitCommandLayer::enterHex(HexCoord from, HexCoord to, StackPositions& positions) {
    positions = moveUnitsToHex(from, to, positions);
    spotted[clock.sideToMove][to] = SpotState::Identified;
    // A group that is broken to the last unit enters without spotting its neighbours.
    if (!allSelectedBroken(to, positions)) spotAdjacentEnemies(to);
}

void UnitCommandLayer::discoverHazards(HexCoord from, HexCoord to) {
    // Refused moves end up here, so either hex may be off the map and the start may be empty. The
    // knowledge goes to the side that stands in the start hex.
    if (!map.contains(from) || !map.contains(to) || !isOccupied(from)) return;
    if (testHexFlag(to, HexFlag::Obstacles | HexFlag::Chemicals)) {
        spotted[occupyingSide(from)][to] = SpotState::Identified;
    }
}

void UnitCommandLayer::vehicleAttrition(HexUnit& unit, int cost) const {
    const int rate = parameters.breakdown[unit.side()];
    if (rate <= 0 || unit.unit->strengthCategory() != StrengthCategory::Vehicles) return;
    if (unit.strength < 2 || unit.has(Status::RailMode)) return;

    // The chance of a loss grows with rate, strength and cost. A rate of 20, strength 10 and cost
    // 6 give a wear of 1200; with a morale modifier of 0 the endurance is 40000, so the chance is
    // 3%. One call takes at most one point, and units below strength 2 were let off above, so the
    // last point is never lost.
    const double wear = static_cast<double>(rate) * unit.strength * cost;
    const double endurance = (moraleModifier(unit) + 100) * 0.01 * 40000;
    if (randomUniform() < wear / endurance) --unit.strength;
}

void UnitCommandLayer::settleIn(HexUnit& unit, HexCoord hex) const {
    unit.clear(Status::LayingMines);
    // applyStep has cleared this status beforehand, so it holds again only if the new hex has
    // something to clear.
    if (testHexFlag(hex, anyMinesOrObstacles) && unit.has(Capability::MineClearing)) unit.set(Status::Clearing);

    const bool setUpTakesTime = hasRule(Rule::ArtillerySetUp) && parameters.artillerySetUp[unit.side()] != 100;
    if (setUpTakesTime && isIndirectFireUnit(unit) && !unit.is(UnitClass::Naval)) unit.set(Status::SetupRequired);
}

// --- Flying over the enemy

std::optional<HexCoord> UnitCommandLayer::findPassingHex(HexCoord from, HexCoord to, Selection positions) const {
    const Side enemy = otherSide(clock.sideToMove);
    if (!isValidSelection(from, positions) || !map.contains(to)) return std::nullopt;
    if (isHeldBy(to, enemy) || !allSelectedFlying(from, positions)) return std::nullopt;

    for (auto [direction, next] : map.neighbors(from)) {
        // The three hexes must lie in a straight line: with the enemy one hex up, the target must
        // be two hexes up. A target two hexes away round a corner is not a flight, and
        // validateMove then refuses it.
        if (isHeldBy(next, enemy) && adjacentHex(next, direction) == to) return next;
    }
    return std::nullopt;
}

bool UnitCommandLayer::movePastEnemy(HexCoord from, HexCoord passed, HexCoord to, StackPositions& positions) {
    if (!checkSelection(from, positions, noUnitsToMove, cannotMoveOtherSide)) return false;
    if (isOutsideMovementPhase()) return refuse(notMovementPhase);

    const SelectedUnits units = selectedUnits(from, positions);
    const auto costFor = [this](const HexUnit& unit) { return overflightCost + movementSetAside(unit); };
    // All are checked before the first one pays, so a refusal leaves the whole group untouched.
    for (const HexUnit& unit : units) {
        if (!isOwedFirstStep(unit) && !hasMovementLeft(unit, costFor(unit))) return refuse(allowanceExceeded);
    }

    // Before the units pay, so that undo gives their movement back.
    markMove(from, passed);
    // The second mark continues the trail through the passed hex and brings the target into the
    // snapshot as well.
    markMove(passed, to);
    for (HexUnit& unit : units) {
        const int cost = costFor(unit);
        unit.spendMovement(cost);
        markMoved(unit);
        unit.set(PhaseMark::PassedEnemy);
        vehicleAttrition(unit, cost);
    }
    enterHex(from, to, positions);
    return true;
}

void UnitCommandLayer::clearBypassMarks(HexCoord hex) {
    for (HexUnit& unit : stacks[hex]) unit.clear(PhaseMark::PassedEnemy);
}

}  // namespace dunmarch

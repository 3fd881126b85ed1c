/*
 * Moves one unit toward a hex in fighting order and right up to the enemy. moveTowardHex settles
 * the route and the first step before it changes any mode, then readies the unit, lets walk take
 * the hexes one by one, and sets the final mode on arrival. The MoveAction ties the steps
 * together: its last hex and its positions tell where the unit now stands. entryEvents is asked
 * after preparation, after a mode change on the way and after each step, and any event ends the
 * movement.
 */
#include "ai/movement/action_writer.h"
#include "ai/movement/unit_mover.h"

namespace dunmarch {
namespace {

/// That spent and shaken vehicles close with the enemy all the same.
constexpr double pressOnChance = 0.25;
// Anti-tank guns leave Travel Mode at two hexes, while other units wait until the enemy is
// adjacent.
constexpr int gunDeploymentDistance = 2;

}  // namespace

Attempt UnitMover::moveTowardHex(UnitPlace start, HexCoord target) {
    HexUnit& unit = unitAt(start);
    const bool isVehicle = isVehicleMover(unit);
    if (!mayLeaveHex(start.hex, isVehicle)) return std::nullopt;

    // Set only after mayLeaveHex, so a unit that must hold its hex is not marked as handled by
    // this attempt.
    unit.set(PhaseMark::AiHandled);
    if (progress.stalledUnits.contains(unit.unit)) return std::nullopt;
    const auto route = findRoute(start, target);
    // An empty route means that the unit is already there; the test also guards front().
    if (!route || (!route->empty() && !firstStepAllowed(start, route->front()))) return std::nullopt;

    MoveAction move = beginMove(battle, start.hex, {start.position});
    const bool prepared = prepareToFight(move);
    if (prepared && entryEvents(move)) {
        endMove(battle, move);
        return move;
    }

    const auto [changedMode, wasInterrupted] = walk(move, *route, isVehicle);
    endMove(battle, move);
    // This must come before afterArrival: a unit taken off the map leaves no positions, and unitOf
    // reads the first one.
    if (removeAtExit(move)) return move;
    if (move.lastHex() != start.hex) {
        afterArrival(move);
        return move;
    }

    // The unit is still in its starting hex. If its mode changed, the move is reported all the
    // same, and the unit is barred from further tries unless something other than mines
    // interrupted it.
    if (!prepared && !changedMode) return std::nullopt;
    // Mines and chemicals strike at every change of mode: a unit that kept trying there would bleed to death.
    if (!wasInterrupted || battle.triggersMineAttack(start.hex, move.positions))
        progress.stalledUnits.insert(unit.unit);
    return move;
}

UnitMover::Walk UnitMover::walk(MoveAction& move, const std::vector<HexCoord>& route, bool isVehicle) {
    bool changedMode = false;
    for (HexCoord next : route) {
        // Asked again in every hex, since a unit passing through may be the only one there.
        if (!mayLeaveHex(move.lastHex(), isVehicle)) break;
        // The mode is changed before the step is judged, so changedMode can be true although the
        // step is then refused.
        if (stepModeChanges(move, next)) {
            changedMode = true;
            if (entryEvents(move)) return {changedMode, true};
        }
        // stepAllowed only judges, while stepTo really moves the unit, so their order matters.
        if (!stepAllowed(move, next) || !stepTo(move, next)) break;
        if (entryEvents(move)) return {changedMode, true};
    }
    return {changedMode, false};
}

/// Close to the enemy, the last unit does not give up an objective or an intact strongpoint.
bool UnitMover::mayLeaveHex(HexCoord hex, bool isVehicle) const {
    if (battle.stackSize(hex) > 1 || battle.enemyDistance[hex] > battle.aiParameters.standOffDistance) return true;
    // This binds vehicles too; only the strongpoint rule below lets them go.
    if (battle.objectives[hex].isObjective()) return false;
    return isVehicle || !battle.testHexFlag(hex, HexFlag::Pillbox | HexFlag::Bunker) ||
           battle.testHexFlag(hex, HexFlag::ReducedFortification);
}

bool UnitMover::firstStepAllowed(UnitPlace start, HexCoord next) const {
    const HexUnit& unit = unitAt(start);
    const MovingGroup group = battle.movingGroup(start.hex, {start.position});
    // A multiplier of zero is taken as a ban on the step, not as free movement.
    if (battle.isEnemyHex(next) || battle.zocCostMultiplier(unit, start.hex, next, group, 1) == 0) return false;
    if (battle.exceedsStacking(next, group.count, group.stackingValue, unit.is(UnitClass::Naval))) return false;

    const bool makesContact = battle.enemyDistance[start.hex] == 2 && battle.enemyDistance[next] == 1;
    return !makesContact || !unit.unit->isTowedGun() || unit.has(Status::TravelMode);
}

/// True when it changed the unit's mode.
bool UnitMover::prepareToFight(const MoveAction& move) {
    const HexUnit& unit = unitOf(move);
    if (unit.has(Status::RailMode)) return false;
    if (unit.has(Status::TravelMode))
        return !unit.unit->isTowedGun() && !isNonInfantryHelicopter(unit) && changeTravelMode(move);
    // Towed guns go the other way from the rest: they enter Travel Mode to move, and the branch
    // above keeps them in it.
    if (unit.unit->isTowedGun()) return changeTravelMode(move);
    return unit.is(UnitClass::Rail) && changeRailMode(move);
}

/// Goes into Travel Mode where only a bridge or a road leads on. True when it did.
bool UnitMover::stepModeChanges(const MoveAction& move, HexCoord next) {
    const HexUnit& unit = unitOf(move);
    if (unit.has(Status::TravelMode)) return false;

    // Amphibious units cross a river hexside as they are; others need a bridge and so Travel Mode.
    const bool needsBridge = battle.isRiverHexside(move.lastHex(), next) && !unit.has(Capability::Amphibious);
    const bool needsRoad = !unit.is(UnitClass::Rail) && !classCanEnter(battle, unit.unit->movementClass, next);
    return (needsBridge || needsRoad) && changeTravelMode(move);
}

bool UnitMover::stepAllowed(const MoveAction& move, HexCoord next) const {
    const HexUnit& unit = unitOf(move);
    const HexCoord current = move.lastHex();
    const int distanceNow = battle.enemyDistance[current];
    const int distanceNext = battle.enemyDistance[next];

    // With a visibility of 3, a supply unit may not step from distance 4 to 3, but one already at
    // 3 is not stopped by this test.
    const bool comesIntoView = distanceNext <= battle.maxVisibility() && distanceNow > battle.maxVisibility();
    if (unit.is(UnitType::Supply) && comesIntoView) return false;

    const bool makesContact = distanceNext == 1 && distanceNow != 1 && battle.inEnemyZoc(next, battle.ownSide());
    return !makesContact || mayCloseWithEnemy(unit, current, next);
}

bool UnitMover::mayCloseWithEnemy(const HexUnit& unit, HexCoord from, HexCoord to) const {
    if (isAntiTankGun(unit) && unit.has(Status::TravelMode)) return false;
    if (unit.is(UnitType::GuidedMissile) && unit.unit->hardRange == 2) {
        // Open ground matters only when visibility is above 1; a disrupted unit is refused
        // whatever the terrain.
        const bool hasCover = battle.parameters.terrainHeight[battle.effectiveTerrain(to)] != 0;
        if (unit.has(Status::Disrupted) || (!hasCover && battle.maxVisibility() > 1)) return false;
    }
    // Joining a hex held by the same side, or taking one of value, skips the test for tired
    // vehicles.
    if (battle.occupyingSide(from) == battle.occupyingSide(to) || battle.objectives[to].value != 0) return true;

    // With an allowance of 10 and a reserve of 2, a unit is spent once it has used 8.
    const bool isSpent = unit.movementUsed + battle.movementCostReserve(unit) >= battle.movementAllowance(unit);
    const bool isShaken = unit.has(Status::Disrupted | Status::LowAmmo | Status::LowFuel);
    // The random number is drawn only for a vehicle that is both spent and shaken; all others pass
    // without it.
    return !(isVehicleMover(unit) && isSpent && isShaken) || randomUniform() < pressOnChance;
}

void UnitMover::afterArrival(const MoveAction& move) {
    const HexUnit& unit = unitOf(move);
    const int distance = battle.enemyDistance[move.lastHex()];
    const bool deploys =
        (distance <= 1 && !isNonInfantryHelicopter(unit)) || (distance <= gunDeploymentDistance && isAntiTankGun(unit));
    // Changes made here are not followed by entryEvents, since the move has already been ended.
    if (deploys && unit.has(Status::TravelMode)) changeTravelMode(move);
    if (distance <= battle.aiParameters.detrainDistance && unit.has(Status::RailMode)) changeRailMode(move);
}

}  // namespace dunmarch

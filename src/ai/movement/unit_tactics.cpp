/*
 * Offers separate tactics for a single unit under an order, such as falling back, guarding,
 * screening with guns, hunting tanks or clearing mines. Each method first checks that it suits the
 * unit and its surroundings, and returns nullopt if not, so that a caller can try one after
 * another, as hqMove does. Most then choose a hex from the state of the battle and leave the
 * movement itself to moveTo, moveToTarget or the mover. damageRailMove differs in that it acts on
 * the spot.
 */
#include <algorithm>

#include "ai/analysis/hex_choice.h"
#include "ai/movement/action_writer.h"
#include "ai/movement/order_movement.h"

namespace dunmarch {
namespace {

// How far a unit looks for a place to go, in hexes.
constexpr int objectiveRadius = 3;
constexpr int hqShiftRadius = 3;
constexpr int screenRadius = 8;
constexpr int helicopterStrikeRadius = 24;
constexpr int minefieldRadius = 5;

/// A unit that is low on fuel stays this near to its HQ.
constexpr int refuellingDistance = 2;
/// Anti-tank guns with the enemy this near stay where they are.
constexpr int gunsEngagedDistance = 2;

// The side is not looked at here, so callers must settle whose hex it is.
bool holdsTrackedUnit(const AiAnalysisLayer& battle, HexCoord hex) {
    return battle.stackAt(hex).any([](const HexUnit& unit) { return unit.is(UnitClass::Tracked); });
}

// Any unit of the Tracked class counts, not only tanks in the narrow sense.
bool holdsEnemyTanks(const AiAnalysisLayer& battle, HexCoord hex) {
    return battle.isEnemyHex(hex) && holdsTrackedUnit(battle, hex);
}

bool isBeach(const AiAnalysisLayer& battle, HexCoord hex) {
    return battle.effectiveTerrain(hex) == Terrain::Beach;
}

// Quiet means that no enemy is adjacent: a distance of 2 is enough.
bool isQuietBeach(const AiAnalysisLayer& battle, HexCoord hex) {
    return isBeach(battle, hex) && battle.enemyDistance[hex] > 1;
}

/// A hex near an HQ that has no mines and is no nearer to the enemy.
std::optional<HexCoord> pickHqRefuge(const AiAnalysisLayer& battle, HexCoord from, auto isAcceptable) {
    // The starting hex passes the distance test, being no nearer than itself, so isAcceptable has
    // to exclude it where staying would be pointless.
    return pickAtRandom(battle.map.clampSquare(from, hqShiftRadius), [&](HexCoord hex) {
        return battle.enemyDistance[hex] >= battle.enemyDistance[from] && !battle.testHexFlag(hex, anyMines) &&
               isAcceptable(hex);
    });
}

/// It wants clearing, and nobody is at it yet.
bool mineFieldHex(const AiAnalysisLayer& battle, HexCoord hex) {
    if (!battle.testHexFlag(hex, anyMinesOrObstacles) || battle.hexHasReadyMineUnit(hex)) return false;
    // Own troops standing among mines want them cleared even beside the enemy; a hex the enemy
    // holds is left out.
    if (battle.isOccupied(hex)) return battle.isOwnHex(hex);
    // An empty hex next to the enemy is passed over unless it is a beach.
    return battle.enemyDistance[hex] > 1 || isBeach(battle, hex);
}

}  // namespace

/// Until the enemy is that far away; toward the HQ where there is a choice.
Attempt OrderMovement::retreat(UnitPlace place, int reach) {
    const UnitClass movementClass = unitAt(place).unit->movementClass;
    HexCoord hex = place.hex;
    // `hex` is captured by reference, so both tests compare with the place the search has reached,
    // not with the unit's own hex.
    const auto leadsAway = [&](HexDirection, HexCoord next) {
        return enemyDistance(next) > enemyDistance(hex) && classCanEnter(battle, movementClass, next);
    };
    const auto leadsTowardHq = [&](HexDirection direction, HexCoord next) {
        // An equal distance to the HQ is accepted, which lets the unit slip sideways as long as it
        // gets farther from the enemy.
        return leadsAway(direction, next) && hexDistance(next, order.hqHex) <= hexDistance(hex, order.hqHex);
    };

    // Every step raises the enemy distance by at least one, so the loop must end: from 3 with a
    // reach of 6 it takes three steps at most.
    while (enemyDistance(hex) < reach) {
        auto step = isSet(order.hqHex) ? pickNeighbor(battle.map, hex, leadsTowardHq) : std::nullopt;
        if (!step) step = pickNeighbor(battle.map, hex, leadsAway);
        // At a dead end, the ground gained so far still serves as the destination.
        if (!step) break;
        hex = *step;
    }
    // The steps above only choose a destination; moveTowardHex finds its own route there. A unit
    // already far enough away gets nullopt.
    return hex != place.hex ? mover.moveTowardHex(place, hex) : std::nullopt;
}

Attempt OrderMovement::holdNearbyObjective(UnitPlace place) {
    // Only an own objective that stands empty, and that the enemy is near enough to threaten,
    // calls for a garrison.
    const auto needsGarrison = [&](HexCoord hex) {
        const ObjectiveCell& objective = battle.objectives[hex];
        return objective.isObjective() && objective.side() == battle.ownSide() && !battle.isOccupied(hex) &&
               hexDistance(place.hex, hex) <= objectiveRadius &&
               enemyDistance(hex) <= battle.aiParameters.reachDistance;
    };
    return moveTo(place, pickAtRandom(battle.map.clampSquare(place.hex, objectiveRadius), needsGarrison));
}

Attempt OrderMovement::returnToHq(UnitPlace place) {
    // isSet comes before hexDistance because an order may have no HQ hex. At two hexes or nearer,
    // the unit is free for other tactics.
    const bool mustRefuel = unitAt(place).has(Status::LowFuel) && isSet(order.hqHex) &&
                            hexDistance(place.hex, order.hqHex) > refuellingDistance;
    return mustRefuel ? mover.moveTowardHex(place, order.hqHex) : std::nullopt;
}

/// Men who have left their vehicles for good make straight for a target to which there is no plain way.
Attempt OrderMovement::moveOnFoot(UnitPlace place) {
    if (!unitAt(place).has(Status::OnFoot)) return std::nullopt;
    const Path path = battle.findPath(place.hex, order.target, {place.position}, PathMode::AsIs, Hazards::Avoid);
    // The test is turned round: a path that reaches the target means that this tactic is not
    // needed.
    return path.reachesTarget() ? std::nullopt : moveToTarget(place);
}

Attempt OrderMovement::moveToExit(UnitPlace place) {
    return isExitTarget() ? moveToTarget(place) : std::nullopt;
}

Attempt OrderMovement::leaveBeach(UnitPlace place) {
    // A mine-clearing unit stays on the beach as long as its own hex still has mines or obstacles.
    const bool hasWorkThere =
        unitAt(place).has(Capability::MineClearing) && battle.testHexFlag(place.hex, anyMinesOrObstacles);
    return isQuietBeach(battle, place.hex) && !hasWorkThere ? moveToTarget(place) : std::nullopt;
}

/// On a beach, a unit in Travel Mode waits to get off it.
Attempt OrderMovement::holdUnlessOnBeach(UnitPlace place) {
    const bool waitsOnBeach = isQuietBeach(battle, place.hex) && unitAt(place).has(Status::TravelMode);
    // holdOrDigIn would take the unit out of Travel Mode, which it needs in order to get away.
    return waitsOnBeach ? std::nullopt : mover.holdOrDigIn(place);
}

/// Scouts take an empty target, and fall back behind it once others hold it.
Attempt OrderMovement::reconMove(UnitPlace place) {
    if (!unitAt(place).is(UnitType::Recon)) return std::nullopt;
    // hasTarget is tested first, so the battle is not asked about a target that is not set.
    if (!order.hasTarget() || !battle.isOccupied(order.target)) return moveToTarget(place);

    // A scout that is the only unit on the target stays, since leaving would give it up.
    const bool holdsItAlone = place.hex == order.target && battle.stackSize(order.target) == 1;
    if (!battle.isOwnHex(order.target) || holdsItAlone || enemyDistance(place.hex) >= battle.aiParameters.reachDistance)
        return std::nullopt;
    // With the target 2 hexes from the enemy and a retreat distance of 5, the scout falls back
    // until the enemy is 7 away.
    return retreat(place, enemyDistance(order.target) + battle.aiParameters.retreatDistance);
}

Attempt OrderMovement::hqMove(UnitPlace place) {
    // An HQ that the enemy has not seen has no reason to move.
    if (!unitAt(place).unit->isHq() || battle.isSpottedByEnemy(place.hex) == SpotState::NotSeen) return std::nullopt;
    // Hiding nearby and joining other units are both preferred to a full retreat, which is the
    // last resort.
    if (auto move = firstOf(place, {&OrderMovement::hqShiftUnseen, &OrderMovement::hqFollow})) return move;
    return retreat(place, battle.aiParameters.retreatDistance);
}

Attempt OrderMovement::hqShiftUnseen(UnitPlace place) {
    const Side enemy = battle.enemySide();
    const auto isUnseen = [&](HexCoord hex) {
        // Both tests are needed: a hex may be unspotted now and still lie where the enemy is able
        // to spot it.
        return battle.spotted[enemy][hex] == SpotState::NotSeen && !battle.canSideSpot(hex, enemy);
    };
    return moveTo(place, pickHqRefuge(battle, place.hex, isUnseen));
}

/// An HQ on its own joins some of its units.
Attempt OrderMovement::hqFollow(UnitPlace place) {
    if (battle.stackSize(place.hex) != 1) return std::nullopt;
    const auto hasEscort = [&](HexCoord hex) {
        return hex != place.hex && battle.isOrganizationInHex(hex, order.organization);
    };
    return moveTo(place, pickHqRefuge(battle, place.hex, hasEscort));
}

Attempt OrderMovement::bringGunsForward(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    // Guns with a range of 1 are left out, since they could fire only at an adjacent enemy.
    return isAntiTankGun(unit) && unit.unit->maxRange() >= 2 ? moveToTarget(place) : std::nullopt;
}

Attempt OrderMovement::antiTankScreen(UnitPlace place) {
    if (!isAntiTankGun(unitAt(place))) return std::nullopt;
    // Digging is left at its default, so the gun may leave Travel or Rail Mode here but does not
    // start to dig in.
    if (battle.testHexFlag(place.hex, anyFortification) || enemyDistance(place.hex) <= gunsEngagedDistance)
        return mover.holdOrDigIn(place);

    const auto isOpen = [&](HexCoord hex) {
        return hexDistance(place.hex, hex) <= screenRadius && screenHexOpen(hex, place.hex);
    };
    // The search covers occupied hexes in the order's area, and isOpen keeps it within reach of
    // the gun.
    return moveTo(place, firstNearest(place.hex, battle.occupiedHexes(order.area), isOpen));
}

/// Units of the order face tanks there, with nothing to fight them.
bool OrderMovement::screenHexOpen(HexCoord hex, HexCoord from) const {
    if (!battle.isOwnHex(hex) || !battle.isOrganizationInHex(hex, order.organization)) return false;

    const auto isGun = [](const HexUnit& unit) { return unit.is(UnitType::AntiTank); };
    // The gun's own hex is excused from the second test; otherwise the gun would count as its own
    // rival and never find its present place open.
    if (holdsTrackedUnit(battle, hex) || (hex != from && battle.stackAt(hex).any(isGun))) return false;
    return std::ranges::any_of(battle.map.neighbors(hex),
                               [&](const Neighbor& next) { return holdsEnemyTanks(battle, next.hex); });
}

Attempt OrderMovement::helicopterStrikeMove(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    // Both the class and the type must match: a helicopter without guided missiles does not hunt
    // tanks.
    if (!unit.is(UnitClass::Helicopter) || !unit.is(UnitType::GuidedMissile)) return std::nullopt;

    const auto isPrey = [&](HexCoord hex) {
        return hexDistance(place.hex, hex) <= helicopterStrikeRadius && holdsEnemyTanks(battle, hex);
    };
    const HexRect square = battle.map.clampSquare(place.hex, helicopterStrikeRadius);
    return moveTo(place, firstNearest(place.hex, battle.occupiedHexes(square), isPrey));
}

Attempt OrderMovement::mineFieldMove(UnitPlace place) {
    // A unit already standing among mines or obstacles stays, as its work is there.
    if (!battle.isReadyMineUnit(unitAt(place)) || battle.testHexFlag(place.hex, anyMinesOrObstacles))
        return std::nullopt;
    return moveTo(place, pickAtRandom(battle.map.clampSquare(place.hex, minefieldRadius),
                                      [&](HexCoord hex) { return mineFieldHex(battle, hex); }));
}

/// Where only the enemy runs trains.
Attempt OrderMovement::damageRailMove(UnitPlace place) {
    const PerSide<int>& capacity = battle.parameters.railCapacity;
    // Rails are worth damaging only when the own side has no rail capacity and the enemy has some.
    if (capacity[battle.ownSide()] != 0 || capacity[battle.enemySide()] == 0) return std::nullopt;
    // damageRail comes last because it changes the battle; the tests before it only read.
    if (!battle.isReadyMineUnit(unitAt(place)) || !battle.damageRail(place.hex, {place.position})) return std::nullopt;

    MoveAction action = actionInPlace(battle, "Damaging rail line", place.hex, {place.position});
    // The result is not used: the rail is already damaged, so the action is returned whether or
    // not the enemy fires.
    battle.opportunityFire(place.hex, true);
    return action;
}

}  // namespace dunmarch

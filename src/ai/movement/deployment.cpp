/*
 * Gives the units of an order their places after the march: it settles whether the order attacks
 * or defends, then scans the order's area and offers each unit the jobs that fit the posture and
 * its type. The jobs are tried by priority until one yields an action. Posture and scan position
 * are kept in progress.order, so the next call continues the same scan.
 */
#include "ai/analysis/hex_choice.h"
#include "ai/movement/order_movement.h"

namespace dunmarch {

Attempt OrderMovement::deploy() {
    OrderProgress& work = progress.order;
    // Runs once for an order, as decidePosture() returns only Attack or Defend. The front line has
    // to be built before the scan, which sends defending units to it.
    if (work.deployMode == Posture::Undecided) {
        clearOrderMarks();
        work.deployMode = decidePosture();
        if (work.deployMode == Posture::Defend) buildFrontLine();
        work.areaScan = firstInScan(order.area, order.direction);
    }

    // An action returns before the scan advances, so the next call begins with the same hex and
    // leaves it when no unit there acts any more.
    for (; work.areaScan != noHex; work.areaScan = nextInScan(work.areaScan, order.area, order.direction)) {
        if (!battle.isOccupied(work.areaScan)) continue;
        if (auto action = byAnyUnitOfOrder(work.areaScan, &OrderMovement::deployUnit)) return action;
    }
    return std::nullopt;
}

/// Units that have marched, or failed to, get their turn again.
void OrderMovement::clearOrderMarks() {
    for (HexCoord hex : battle.occupiedHexes(order.area))
        for (HexUnit& unit : battle.stackAt(hex))
            if (belongsToOrder(unit)) unit.clear(PhaseMark::AiHandled);
}

Posture OrderMovement::decidePosture() const {
    const ObjectiveCell objective = order.hasTarget() ? battle.objectives[order.target] : ObjectiveCell{};
    // Any one of the three is enough. An objective that the side owns still calls for an attack if
    // the nearest units are the enemy's, say at 2 hexes with its own at 3.
    const bool attacks = (objective.isExit() && objective.side() == battle.ownSide()) ||
                         (objective.isObjective() && objective.side() == battle.enemySide()) ||
                         nearestOccupiedSide(order.target) == battle.enemySide();
    return attacks ? Posture::Attack : Posture::Defend;
}

Side OrderMovement::nearestOccupiedSide(HexCoord centre) const {
    const HexRect square = battle.map.clampSquare(centre, battle.aiParameters.postureSearchRadius);
    const auto nearest = firstNearest(centre, battle.occupiedHexes(square), [](HexCoord) { return true; });
    // With nobody in the search square this is noSide, which does not count as the enemy, so it
    // gives no reason to attack.
    return nearest ? battle.occupyingSide(*nearest) : noSide;
}

Attempt OrderMovement::deployUnit(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    // Asked before eligibility, so a broken unit falls back even if it could not be deployed.
    if (unit.has(Status::Broken)) return retreat(place, battle.aiParameters.retreatDistance);
    if (!eligibleForDeployment(unit, place.hex)) return std::nullopt;
    return progress.order.deployMode == Posture::Attack ? attackUnit(place) : defendUnit(place);
}

Attempt OrderMovement::attackUnit(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    // Indirect fire is asked first, so such a unit never goes on to the manoeuvre or support jobs.
    // The defence makes no such distinction.
    if (unit.has(Capability::IndirectFire)) return artilleryAttack(place);
    return unit.unit->isManeuverType() ? maneuverAttack(place) : supportAttack(place);
}

Attempt OrderMovement::defendUnit(UnitPlace place) {
    return unitAt(place).unit->isManeuverType() ? manFrontLine(place) : supportDefence(place);
}

Attempt OrderMovement::artilleryAttack(UnitPlace place) {
    // Only units beyond reach of the enemy try for the exit. Nearer ones, and those that cannot
    // get there, leave the beach or hold.
    if (enemyDistance(place.hex) > battle.aiParameters.reachDistance)
        if (auto move = moveToExit(place)) return move;
    return firstOf(place, {&OrderMovement::leaveBeach, &OrderMovement::holdUnlessOnBeach});
}

Attempt OrderMovement::maneuverAttack(UnitPlace place) {
    // A unit on an objective is left alone, so that no later job draws it away.
    if (holdsObjective(place.hex)) return std::nullopt;

    using Self = OrderMovement;
    if (auto move = firstOf(place, {&Self::holdNearbyObjective, &Self::returnToHq, &Self::moveOnFoot})) return move;
    if (auto move = mover.moveTowardHex(place, chooseAttackHex(place.hex))) return move;
    return mover.holdOrDigIn(place);
}

Attempt OrderMovement::supportAttack(UnitPlace place) {
    using Self = OrderMovement;
    // Holding stands last, because it would cut off the jobs behind it whenever it yields an
    // action.
    return firstOf(
        place, {&Self::moveToExit, &Self::bridgeUnitAdvance, &Self::reconMove, &Self::hqMove, &Self::engineerDamageMove,
                &Self::mineFieldMove, &Self::damageRailMove, &Self::bringGunsForward, &Self::antiTankScreen,
                &Self::helicopterStrikeMove, &Self::leaveBeach, &Self::holdUnlessOnBeach});
}

Attempt OrderMovement::supportDefence(UnitPlace place) {
    using Self = OrderMovement;
    if (auto action =
            firstOf(place, {&Self::bridgeUnitToTarget, &Self::bridgeUnitAdvance, &Self::reconMove, &Self::hqMove}))
        return action;
    // Kept between the two lists so that this job, which depends on the posture of the side, still
    // comes before rail damage.
    if (battle.offensivePosture)
        if (auto action = engineerDamageMove(place)) return action;
    return firstOf(place, {&Self::damageRailMove, &Self::antiTankScreen, &Self::helicopterStrikeMove, &Self::leaveBeach,
                           &Self::holdUnlessOnBeach});
}

/// The target if there is room, otherwise the nearest place from which to assault it.
HexCoord OrderMovement::chooseAttackHex(HexCoord from) const {
    // An unset target has no neighbours on the map to choose from.
    if (!order.hasTarget() || attackHexOpen(order.target)) return order.target;

    std::vector<HexCoord> places;
    for (const Neighbor& next : battle.map.neighbors(order.target))
        if (attackHexOpen(next.hex) && !battle.isBridgeSite(next.hex, order.target)) places.push_back(next.hex);
    // With no open neighbour the target itself is returned, and the unit heads for it all the
    // same.
    return pickNearest(from, places).value_or(order.target);
}

bool OrderMovement::attackHexOpen(HexCoord hex) const {
    // An enemy hex is not open, so units gather beside a target that the enemy holds. The stack
    // must also be below half the maximum: with a maximum of 8, a value of 3 leaves the hex open
    // and 4 closes it.
    return !battle.isEnemyHex(hex) && !battle.isBlockedTerrain(hex) &&
           battle.hexStackingValue(hex) < battle.parameters.maximumStacking / 2;
}

}  // namespace dunmarch

/*
 * Supplies what every kind of move shares: finding a route, taking a step, testing for enemy
 * reactions and leaving the map. It also handles the unit that stays put. findRoute only plans,
 * whereas stepTo moves the unit and then extends the route, so the last hex of the route is where
 * the unit stands. The other methods rely on that.
 */
#include "ai/movement/unit_mover.h"

#include "ai/movement/action_writer.h"

namespace dunmarch {

std::optional<std::vector<HexCoord>> UnitMover::findRoute(UnitPlace start, HexCoord target) {
    // None leads off the map, where the target of an order without one lies.
    if (!battle.map.contains(target)) return std::nullopt;
    // Only an order to attack lets the route run through hazards.
    const Hazards hazards = progress.order.deployMode == Posture::Attack ? Hazards::Risk : Hazards::Avoid;
    // The present mode is tried first; the Travel Mode search serves only when that falls short.
    Path path = battle.findPath(start.hex, target, {start.position}, PathMode::AsIs, hazards);
    if (!path.reachesTarget())
        path = battle.findPathBounded(start.hex, target, {start.position}, PathMode::Travel, hazards);
    if (path.route.empty()) return std::nullopt;

    // The scenario's own orders are followed as far as the way goes.
    const bool goesPartWay =
        order != nullptr && order->has(OrderFlag::FromScenario) && path.distanceLeft < hexDistance(start.hex, target);
    // From 8 hexes away, a scenario order accepts a path that ends 3 short of the target, but not
    // one that still leaves 8.
    if (!path.reachesTarget() && !goesPartWay) return std::nullopt;
    // The starting hex is dropped, so a unit already at its target gets an empty list rather than
    // nullopt.
    return std::vector(path.route.begin() + 1, path.route.end());
}

bool UnitMover::stepTo(MoveAction& move, HexCoord next) {
    if (!battle.moveUnits(move.lastHex(), next, move.positions)) return false;
    // Added only after the battle has accepted the step; otherwise lastHex would name a hex the
    // unit never reached.
    move.route.append(next);
    return true;
}

bool UnitMover::entryEvents(const MoveAction& move) {
    // Every test is made: each chooses its own attack.
    const HexCoord hex = move.lastHex();
    const bool hitsMines = battle.triggersMineAttack(hex, move.positions);
    const bool drawsFire = battle.opportunityFire(hex, true);
    const bool isInterdicted = battle.interdiction(hex);
    const bool isDeceived = battle.deception(hex, move.positions);
    // The results are gathered beforehand because || on the calls themselves would stop at the
    // first true one.
    return hitsMines || drawsFire || isInterdicted || isDeceived;
}

bool UnitMover::removeAtExit(MoveAction& move) {
    const HexCoord hex = move.lastHex();
    const bool isUnderAttack = battle.triggersMineAttack(hex, move.positions) || battle.hasPendingFire() ||
                               battle.interdictionHit || battle.deceptionHit;
    // removeFromMap comes last, as it alone takes the units away, and a unit under attack stays on
    // the map to face it.
    if (isUnderAttack || !battle.isExitObjective(hex) || !battle.removeFromMap(hex, move.positions)) return false;

    if (battle.isVisibleToOpponent(hex)) move.text += "\nRemoving units from map";
    move.positions.clear();
    return true;
}

Attempt UnitMover::holdOrDigIn(UnitPlace place, Digging digging) {
    const auto [hex, position] = place;
    HexUnit& unit = unitAt(place);
    unit.set(PhaseMark::AiHandled);

    // Rail Mode is tried first, and if that change succeeds the second half is not evaluated.
    const bool leftMode =
        (unit.has(Status::RailMode) && battle.changeRailMode(hex, {position})) ||
        (unit.has(Status::TravelMode) && !isNonInfantryHelicopter(unit) && battle.changeTravelMode(hex, {position}));
    // Leaving a mode is the whole action; digging in is left for another call.
    if (leftMode) return moveInPlace(battle, hex, {position});

    // A unit that is digging stops once the enemy is near, whatever the caller passed in
    // `digging`; that argument only governs starting.
    const bool togglesDigging = unit.has(Status::DiggingIn)
                                    ? battle.enemyDistance[hex] <= battle.aiParameters.stopDiggingDistance
                                    : digging == Digging::Allowed && !unit.has(Status::Fixed) && digInChance(hex);
    if (!togglesDigging || !battle.toggleDiggingIn(hex, {position})) return std::nullopt;
    return actionInPlace(battle, "Units toggle Digging-In", hex, {position});
}

bool UnitMover::digInChance(HexCoord hex) const {
    const int distance = battle.enemyDistance[hex];
    const int never = battle.aiParameters.neverDigDistance;
    const int always = battle.aiParameters.alwaysDigDistance;
    // Tested first, so it decides if both limits are the same.
    if (distance <= never) return false;
    return distance >= always || randomUniform() * (always - never) > distance - never;
}

}  // namespace dunmarch

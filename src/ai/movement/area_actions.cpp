/*
 * Tries the jobs that the units in one hex can do besides marching and deploying, such as
 * combining, supply, breaking out, taking empty objectives and changing mode. areaActions() goes
 * through them in a fixed order and returns the first action, so a later job gets its turn only
 * when the earlier ones have nothing to do. A job that does not apply answers with nothing.
 */
#include <algorithm>

#include "ai/analysis/hex_choice.h"
#include "ai/movement/action_writer.h"
#include "ai/movement/order_movement.h"

namespace dunmarch {
namespace {

bool canCombineNow(const HexUnit& unit) {
    return !unit.has(Status::Combined | Status::Fixed) && !unit.is(UnitClass::Naval) && unit.unit->isCompanyOrPlatoon();
}

/// Neither would drag the other down.
bool isLikeUnit(const HexUnit& a, const HexUnit& b) {
    constexpr StatusFlags troubles = Status::Disrupted | Status::LowAmmo | Status::LowFuel;
    // The troubles have to be the very same: two units low on ammo match, but not if one of them
    // is also low on fuel.
    return b.unit->canCombineWith(*a.unit) && (a.status & troubles) == (b.status & troubles) &&
           fatigueLevel(a) == fatigueLevel(b);
}

StackPositions positionsOf(const UnitStack& stack, auto isWanted) {
    StackPositions positions;
    for (const HexUnit& unit : stack)
        if (isWanted(unit)) positions.push_back(stack.positionOf(unit));
    return positions;
}

/// The first own hex of the map that is short of something and has no supply unit nearer than the one at `depot`.
std::optional<HexCoord> findSupplyClient(const AiAnalysisLayer& battle, HexCoord depot) {
    for (HexCoord client : battle.occupiedHexes()) {
        if (!battle.isOwnHex(client) || !battle.hasFlaggedUnit(client)) continue;

        // Only a strictly nearer supply unit takes the client away. For a client 4 hexes from the
        // depot, another supply unit at 3 does so, while one that is also at 4 does not. No hex
        // beyond this distance can matter, which is why the search is limited to the square around
        // the client.
        const int distance = hexDistance(depot, client);
        const auto isNearerDepot = [&](HexCoord hex) {
            return hexDistance(hex, client) < distance && battle.isOwnHex(hex) && battle.hasSupplyUnit(hex);
        };
        if (std::ranges::none_of(battle.occupiedHexes(battle.map.clampSquare(client, distance)), isNearerDepot))
            return client;
    }
    return std::nullopt;
}

bool isEncircled(const AiAnalysisLayer& battle, HexCoord hex) {
    // One neighbour that is not an enemy hex is enough to end the pocket, even if nobody stands
    // there.
    return battle.isOwnHex(hex) && std::ranges::all_of(battle.map.neighbors(hex), [&](const Neighbor& next) {
               return battle.isEnemyHex(next.hex);
           });
}

}  // namespace

Attempt OrderMovement::areaActions(HexCoord hex) {
    using Self = OrderMovement;
    if (auto action = byAnyUnitOfOrder(hex, &Self::combineLikeUnits)) return action;
    // Ships, landings and supply serve all, whoever commands them.
    for (UnitAction job : {&Self::navalMove, &Self::landFromWater, &Self::supplyUnitMove})
        if (auto action = byAnyUnit(hex, job)) return action;
    if (auto action = byAnyUnitOfOrder(hex, &Self::railMove)) return action;
    // These two take the hex as a whole, because they choose among its units themselves.
    if (auto action = breakOut(hex)) return action;
    if (auto action = fillEmptyHex(hex)) return action;
    for (UnitAction job : {&Self::resetModesInContact, &Self::landOnObjective, &Self::helicopterTakeOff})
        if (auto action = byAnyUnitOfOrder(hex, job)) return action;
    return std::nullopt;
}

Attempt OrderMovement::combineLikeUnits(UnitPlace place) {
    const HexCoord hex = place.hex;
    const HexUnit& unit = unitAt(place);
    if (!battle.offensivePosture || progress.order.line.breakDownForLine || !canCombineNow(unit)) return std::nullopt;
    if (battle.testHexFlag(hex, anyMines) || battle.effectiveTerrain(hex) == Terrain::Beach) return std::nullopt;

    // The whole stack is searched, the unit itself included, so a single match does not make a
    // pair.
    const StackPositions parts =
        positionsOf(battle.stackAt(hex), [&](const HexUnit& other) { return isLikeUnit(unit, other); });
    if (parts.size() < 2 || !battle.combineUnits(hex, parts)) return std::nullopt;
    // The parts are listed in stack order, so the first position is the one that taking out the
    // later parts cannot shift.
    return actionInPlace(battle, "Combining units", hex, {parts.front()});
}

Attempt OrderMovement::supplyUnitMove(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    if (!unit.is(UnitType::Supply)) return std::nullopt;

    const auto client = findSupplyClient(battle, place.hex);
    // Without a client the unit stays put while the enemy has not seen it, and otherwise tries to
    // shift out of sight.
    if (!client) return battle.isSpottedByEnemy(place.hex) == SpotState::NotSeen ? std::nullopt : hqShiftUnseen(place);
    // With a supply range of 5, a client at 5 hexes lets the unit hold or dig in, and one at 6
    // makes it move closer.
    const bool isInRange = hexDistance(place.hex, *client) <= unit.unit->supplyRange();
    return isInRange ? mover.holdOrDigIn(place) : mover.moveTowardHex(place, *client);
}

/// Helicopters fly out of a pocket.
Attempt OrderMovement::breakOut(HexCoord hex) {
    if (!isEncircled(battle, hex)) return std::nullopt;
    const StackPositions flying =
        positionsOf(battle.stackAt(hex), [](const HexUnit& unit) { return unit.isFlyingHelicopter(); });
    if (flying.empty()) return std::nullopt;

    // In a pocket every neighbour is an enemy hex, so the flight goes straight over one of them.
    // The hex beyond it in the same direction must be on the map and not an enemy hex, which also
    // lets the destination be computed below without another check.
    const auto passed = pickNeighbor(battle.map, hex, [&](HexDirection direction, HexCoord next) {
        const auto beyond = battle.map.neighbor(next, direction);
        return beyond && !battle.isEnemyHex(*beyond);
    });
    if (!passed) return std::nullopt;

    const HexCoord destination = adjacentHex(*passed, HexDirection::between(hex, *passed));
    // The text is begun before the units leave, since it describes them in this hex. If the move
    // is refused, it is dropped.
    MoveAction move = beginMove(battle, hex, flying);
    if (!battle.moveUnits(hex, destination, move.positions)) return std::nullopt;
    // Must be complete before endMove(), which reports the last hex of the route.
    move.route = {hex, *passed, destination};
    mover.entryEvents(move);
    endMove(battle, move);
    return move;
}

/// Takes an objective or a source of supply that lies empty next to the hex.
Attempt OrderMovement::fillEmptyHex(HexCoord hex) {
    for (auto [direction, next] : battle.map.neighbors(hex)) {
        const bool isWorthHolding = battle.objectives[next].isObjective() || battle.supplyGrid[next].value != 0;
        if (!isWorthHolding || battle.isOccupied(next)) continue;

        for (int position = 1; position <= battle.stackSize(hex); ++position) {
            const HexUnit& unit = unitAt({hex, position});
            if (!belongsToOrder(unit) || unit.has(PhaseMark::AiHandled) || unit.has(Status::Broken)) continue;
            // Returns at once after a move, so positions that it may have shifted in the stack are
            // not used again.
            if (auto move = mover.moveTowardHex({hex, position}, next)) return move;
        }
    }
    return std::nullopt;
}

Attempt OrderMovement::resetModesInContact(UnitPlace place) {
    const bool isCaughtInColumn = enemyDistance(place.hex) <= 1 && unitAt(place).isInTravelOrRailMode();
    return isCaughtInColumn && !battle.testHexFlag(place.hex, anyMines) ? mover.holdOrDigIn(place) : std::nullopt;
}

Attempt OrderMovement::landOnObjective(UnitPlace place) {
    const ObjectiveCell& objective = battle.objectives[place.hex];
    // An objective that the side already owns gives no reason to land.
    const bool isToBeTaken = objective.isObjective() && objective.side() != battle.ownSide();
    return isToBeTaken && unitAt(place).isFlyingHelicopter() ? landOrTakeOff(place) : std::nullopt;
}

Attempt OrderMovement::helicopterTakeOff(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    const bool isThreatened = enemyDistance(place.hex) <= battle.aiParameters.standOffDistance;
    const bool isGrounded = isNonInfantryHelicopter(unit) && !unit.has(Status::TravelMode);
    return isThreatened && isGrounded ? landOrTakeOff(place) : std::nullopt;
}

// Serves both directions. The callers first make sure that the unit is flying or grounded, because
// changeTravelMode() is not told which way to change.
Attempt OrderMovement::landOrTakeOff(UnitPlace place) {
    if (!battle.changeTravelMode(place.hex, {place.position})) return std::nullopt;

    MoveAction move = moveInPlace(battle, place.hex, {place.position});
    // Fire comes after the account has been written, so the text shows the units as they were when
    // they changed mode.
    battle.opportunityFire(place.hex, true);
    return move;
}

}  // namespace dunmarch

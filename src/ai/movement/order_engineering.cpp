/*
 * Finds work for engineers around an order's target: bridges over water and breaches in anti-tank
 * ditches. Each attempt checks whether unit and place fit, then moves the engineer toward the
 * target or starts the work if it is there. The order's own engineers are handled unit by unit,
 * while engineerCrossingAtTarget borrows one from a wider command. Bridge starts here go through
 * startBridgeHere, which keeps new bridges away from hexsides where work is already going on.
 */
#include <algorithm>
#include <utility>

#include "ai/analysis/hex_choice.h"
#include "ai/movement/engineer_tasks.h"
#include "ai/movement/order_movement.h"

namespace dunmarch {
namespace {

/// There is bridge work, from either bank, on that side of the hex or on one next to it.
bool hasBridgeWorkAround(AiAnalysisLayer& battle, HexCoord hex, HexDirection side) {
    const auto hasWork = [&](HexDirection direction) {
        const auto farBank = battle.map.neighbor(hex, direction);
        return bridgeWorkerFacing(battle, hex, direction) != nullptr ||
               (farBank && bridgeWorkerFacing(battle, *farBank, direction.opposite()) != nullptr);
    };
    // The side itself and the one to either side of it, so that bridges do not crowd together.
    return std::ranges::any_of(std::array{side, side.clockwise(), side.counterclockwise()}, hasWork);
}

bool bridgeHexsideCovered(AiAnalysisLayer& battle, HexCoord a, HexCoord b) {
    const HexDirection direction = HexDirection::between(a, b);
    // Seen from both ends, this covers five hexsides: the one between the two hexes and the two
    // next to it at each end.
    return hasBridgeWorkAround(battle, a, direction) || hasBridgeWorkAround(battle, b, direction.opposite());
}

/// Open ground without mines if there is any.
std::optional<HexCoord> chooseFarBank(AiAnalysisLayer& battle, HexCoord hex) {
    const auto isSite = [&](HexDirection, HexCoord next) {
        return battle.isBridgeSite(hex, next) && !bridgeHexsideCovered(battle, hex, next);
    };
    const auto isSafeSite = [&](HexDirection direction, HexCoord next) {
        return isSite(direction, next) && !battle.testHexFlag(next, anyMines);
    };
    const auto isGoodSite = [&](HexDirection direction, HexCoord next) {
        return isSafeSite(direction, next) && !battle.isBlockedTerrain(next);
    };
    // Each pass drops one demand, first open ground, then freedom from mines. That the hexside is
    // a bridge site and not yet covered is never given up.
    if (const auto bank = pickNeighbor(battle.map, hex, isGoodSite)) return bank;
    if (const auto bank = pickNeighbor(battle.map, hex, isSafeSite)) return bank;
    return pickNeighbor(battle.map, hex, isSite);
}

bool isUnderObservation(const AiAnalysisLayer& battle, HexCoord hex) {
    return battle.isSpottedByEnemy(hex) == SpotState::Identified;
}

}  // namespace

Attempt OrderMovement::bridgeUnitToTarget(UnitPlace place) {
    if (!unitAt(place).has(Capability::BridgeEngineer) || !battle.hasBridgeSite(order.target)) return std::nullopt;
    if (place.hex == order.target) return startBridgeHere(place);
    // The engineer sets out only while the target is in own hands and the enemy has not identified
    // it. Neither is asked of one that is already there.
    const bool isSafe = battle.isOwnHex(order.target) && !isUnderObservation(battle, order.target);
    return isSafe ? moveToTarget(place) : std::nullopt;
}

/// Under a scenario's order, engineers bridge the water that holds them up.
Attempt OrderMovement::bridgeUnitAdvance(UnitPlace place) {
    if (!unitAt(place).has(Capability::BridgeEngineer) || !order.has(OrderFlag::FromScenario) ||
        !battle.hasBridgeSite(place.hex))
        return std::nullopt;
    // Moving on comes first, so the engineer bridges where it stands only when it can get no
    // nearer to the target.
    if (place.hex != order.target)
        if (auto move = moveToTarget(place)) return move;
    return startBridgeHere(place);
}

Attempt OrderMovement::startBridgeHere(UnitPlace place) {
    if (unitAt(place).has(anyBridgeWork)) return std::nullopt;
    const auto farBank = chooseFarBank(battle, place.hex);
    return farBank ? workOnBridge(battle, place, HexDirection::between(place.hex, *farBank)) : std::nullopt;
}

/// Breaches the anti-tank ditches of the target.
Attempt OrderMovement::engineerDamageMove(UnitPlace place) {
    // Without a target there is no hex to look up, and the empty set ends the attempt on the next
    // line.
    const DirectionSet ditches = order.hasTarget() ? battle.antiTankDitchMasks[order.target] : DirectionSet{};
    if (!unitAt(place).is(UnitType::Engineer) || ditches.isEmpty()) return std::nullopt;
    if (place.hex != order.target) return battle.isOwnHex(order.target) ? moveToTarget(place) : std::nullopt;

    // Ditches already marked as damaged are left out. With ditches on two sides and one of them
    // damaged, only the other can be picked.
    const DirectionSet intact = ditches.without(battle.damagedBridgeMasks[place.hex]);
    const auto across =
        pickNeighbor(battle.map, place.hex, [&](HexDirection direction, HexCoord) { return intact.has(direction); });
    return across ? attemptDamage(battle, place, HexDirection::between(place.hex, *across)) : std::nullopt;
}

/// Borrows a bridging engineer from the organization above.
Attempt OrderMovement::engineerCrossingAtTarget() {
    // The flag is cleared before anything is tested, so an attempt that comes to nothing also uses
    // up the phase's only one.
    if (!std::exchange(progress.targetBridgingPending, false)) return std::nullopt;

    // A copy, because marchToward writes a new goal into its argument and would otherwise change
    // the order's target.
    HexCoord site = order.target;
    if (!order.hasTarget() || !battle.hasBridgeSite(site) || !battle.isOwnHex(site) ||
        battle.hasEngineerBridgeHexside(site) || orderBridgingUnderWay())
        return std::nullopt;

    // The engineer is reserved before the checks below and stays so even if it is not sent. If the
    // organization has no parent, null is passed and the search is not limited to a command group.
    const auto engineer = reserveNearestEngineer(battle, site, EngineerKind::WithBridge, order.organization->parent);
    if (!engineer) return std::nullopt;
    if (engineer->hex != site)
        return isUnderObservation(battle, site) ? std::nullopt : mover.marchToward(*engineer, site);
    return unitAt(*engineer).has(Status::TravelMode) ? mover.holdOrDigIn(*engineer) : startBridgeHere(*engineer);
}

/// Engineers are at work on the target, or the order has some of its own to spare.
bool OrderMovement::orderBridgingUnderWay() const {
    const auto isAtWork = [](const HexUnit& unit) {
        return unit.has(Capability::BridgeEngineer) && unit.has(anyBridgeWork);
    };
    const auto isSpare = [&](const HexUnit& unit) {
        return unit.has(Capability::BridgeEngineer) && !unit.has(anyBridgeWork) && belongsToOrder(unit);
    };
    // On the target an engineer at work counts whoever it belongs to; elsewhere in the area only
    // idle ones of this order do.
    return battle.stackAt(order.target).any(isAtWork) ||
           std::ranges::any_of(battle.occupiedHexes(order.area),
                               [&](HexCoord hex) { return battle.stackAt(hex).any(isSpare); });
}

}  // namespace dunmarch

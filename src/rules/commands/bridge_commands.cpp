/*
 * Starts and stops bridge work for a selection of units and tells which hexsides a new bridge
 * could span. The selection is validated as a whole before any unit is touched, so one unfit unit
 * blocks the order for the others too. The same validation decides whether directions are offered,
 * so a selection that would be refused is shown none.
 */
#include <algorithm>

#include "rules/unit_command_layer.h"

namespace dunmarch {

HeapString UnitCommandLayer::bridgeOperationCommand(HexCoord hex, Selection positions, HexDirection direction) {
    return outcome(bridgeOperation(hex, positions, direction));
}

bool UnitCommandLayer::bridgeOperation(HexCoord hex, Selection positions, HexDirection direction) {
    if (!isHeldBy(hex, otherSide(clock.sideToMove))) snapshotHex(hex);
    if (!validateBridgeOperation(hex, positions)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) toggleBridgeOperation(unit, hex, direction);
    return true;
}

bool UnitCommandLayer::validateBridgeOperation(HexCoord hex, Selection positions) const {
    // The selection is tested first, and a failure there keeps `selectedUnits` from being
    // evaluated.
    return checkNotEnemyUnits(hex, positions, "Cannot do bridge operations with units from other side") &&
           std::ranges::all_of(selectedUnits(hex, positions),
                               [&](const HexUnit& unit) { return canToggleBridgeOperation(unit, hex); });
}

DirectionSet UnitCommandLayer::bridgeDirections(HexCoord hex, Selection positions) const {
    if (!isHeldBy(hex, clock.sideToMove) || map.isBridgeHex(hex) || !validateBridgeOperation(hex, positions)) return {};
    const auto isCommitted = [](const HexUnit& unit) { return unit.has(Status::BridgeOps | Status::HasBridge); };
    // Units that are all building or holding a bridge have no direction left to choose; a mixed
    // selection still does.
    if (std::ranges::all_of(selectedUnits(hex, positions), isCommitted)) return {};

    const bool hasPontoons = parameters.pontoonValue[clock.sideToMove] != 0;
    const DirectionSet narrowGaps = effectiveFeatureMask(hex, HexsideFeature::Stream) |
                                    effectiveFeatureMask(hex, HexsideFeature::Gully) | antiTankDitchMasks[hex];
    DirectionSet directions;
    for (auto [direction, next] : map.neighbors(hex)) {
        // A river, stream, gully or anti-tank ditch can be spanned unless an engineer bridge
        // already crosses that hexside; a narrow water hex ahead needs pontoons as well.
        const bool spansHexside =
            (isRiverHexside(hex, next) || narrowGaps.has(direction)) && !engineerBridgeBetween(hex, next);
        const bool spansWater = hasPontoons && map.isNarrowWaterAt(hex, direction) && !hasEngineerBridgeIntoHex(next);
        directions.set(direction, spansHexside || spansWater);
    }
    return directions;
}

bool UnitCommandLayer::canToggleBridgeOperation(const HexUnit& unit, HexCoord hex) const {
    if (unit.has(Status::BridgeOps)) {
        // Stopping is refused only to a unit whose bridge is in place while it stands in a water
        // hex.
        return !unit.has(Status::HasBridge) || !isWater(hex) || refuse("Cannot unbuild bridge while on bridge");
    }

    // On a bridge of the map, any unit can wire it for demolition or take the charges out.
    const bool onBridge = map.isBridgeHex(hex);
    // A unit that already has its bridge skips the search for a site.
    if (!onBridge && !unit.has(Status::HasBridge) && !adjacentToWaterObstacle(hex) &&
        antiTankDitchMasks[hex].isEmpty() && !map.bordersNarrowWater(hex)) {
        return refuse("No valid location for bridge exists from current hex");
    }
    if (!onBridge && !unit.has(Capability::BridgeEngineer)) return refuse("Only bridge engineers can build bridge");
    if (unit.isDisruptedOrBroken()) return refuse("Disrupted or Broken units cannot build bridge");
    if (!onBridge && unit.isInTravelOrRailMode()) return refuse("Units in Travel or Rail Mode cannot build bridge");
    return hasMovementLeft(unit, bridgeOperationCost(unit)) ||
           refuse("Unit does not have enough Movement Points to build Bridge");
}

void UnitCommandLayer::toggleBridgeOperation(HexUnit& unit, HexCoord hex, HexDirection direction) {
    takeUpNewTask(unit);
    unit.toggle(Status::BridgeOps);
    // Stopping ends here: it costs no movement and leaves facing and pontoons as they are.
    if (!unit.has(Status::BridgeOps)) return;

    if (!unit.has(Status::HasBridge) && direction.isSingle()) unit.facing = direction;
    unit.spendMovement(bridgeOperationCost(unit));
    // The hex ahead records the side's pontoon value less one, so 5 is stored as 4. Testing
    // `ahead` first covers a unit that faces off the map.
    if (const auto ahead = map.neighbor(hex, unit.facing); ahead && isWater(*ahead) && !map.isBridgeHex(hex)) {
        setSideHexCounter(*ahead, unit.side(), parameters.pontoonValue[unit.side()] - 1);
    }
}

// With an allowance of 90, a tracked unit pays 30 and any other unit the full 90.
int UnitCommandLayer::bridgeOperationCost(const HexUnit& unit) const {
    return unit.is(UnitClass::Tracked) ? movementAllowance(unit) / 3 : movementAllowance(unit);
}

}  // namespace dunmarch

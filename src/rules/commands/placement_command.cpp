/*
 * Brings a reinforcement group onto the map, with an optional strike around its entry hex first.
 * Validation comes before any lasting change; then the strike clears the way, the group is placed,
 * and each unit is charged for its landing. Spotting and breaching follow once the units stand in
 * the hex.
 */
#include "rules/unit_command_layer.h"

namespace dunmarch {

HeapString UnitCommandLayer::placeUnitCommand(ReinforcementGroup& group, Placement& placed, PairList& struckHexes) {
    return outcome(placeUnit(group, placed, struckHexes));
}

bool UnitCommandLayer::placeUnit(ReinforcementGroup& group, Placement& placed, PairList& struckHexes) {
    // Set before validation, so a refusal still leaves the caller the entry hex with no positions.
    placed = {group.entryHex, {}};
    if (!validatePlacement(group)) return false;

    if (group.strikeRadius != 0) strikeAround(group.entryHex, group.strikeRadius, struckHexes);
    placed = placeReinforcementGroup(group);

    const auto& [hex, positions] = placed;
    for (HexUnit& unit : selectedUnits(hex, positions)) {
        unit.spendMovement(landingCost(unit, group.placementFlags));
        unit.set(Status::Active);
        settleIn(unit, hex);
    }
    if (!allSelectedBroken(hex, positions)) spotAdjacentEnemies(hex);
    if (testHexFlag(hex, anyMinesOrObstacles) && !allSelectedFlying(hex, positions)) setHexFlag(hex, HexFlag::Breached);
    return true;
}

bool UnitCommandLayer::validatePlacement(const ReinforcementGroup& group) {
    if (!map.contains(group.entryHex)) return refuse("Cannot place unit off the map");

    const bool enemyThere = isHeldBy(group.entryHex, otherSide(clock.sideToMove));
    const bool strikes = group.strikeRadius != 0;
    if (enemyThere && !strikes && !group.placementFlags.has(PlacementFlag::Para | PlacementFlag::Glider)) {
        return refuse("Cannot place unit with enemy units");
    }

    // Units that the strike will wipe out take up no room, but must outlive a refusal.
    UnitStack doomed;
    // The swap empties the hex only while stacking is measured. The stack must be swapped back
    // before any return, as the strike itself happens later in placeUnit.
    if (enemyThere && strikes) doomed.swap(stacks[group.entryHex]);
    const bool overstacks = placementExceedsStacking(group);
    if (!doomed.empty()) doomed.swap(stacks[group.entryHex]);
    return !overstacks || refuse("Placement exceeds maximum stack limitation");
}

void UnitCommandLayer::strikeAround(HexCoord entryHex, int radius, PairList& struckHexes) {
    for (HexCoord hex : occupiedHexes()) {
        // Spares the moving side's own stacks, so the strike has to run before the group is
        // placed.
        if (occupyingSide(hex) == clock.sideToMove) continue;

        if (hex == entryHex) {
            // Without a trace: these units count neither as losses nor as eliminated.
            stacks[hex].clear();
            struckHexes.append(hex);
        } else if (hexDistance(entryHex, hex) < radius) {
            for (HexUnit& unit : stacks[hex]) {
                unit.clear(Status::Disrupted);
                unit.set(Status::Broken);
            }
            struckHexes.append(hex);
        }
    }
}

// The first matching flag decides, so a group flagged both Amphib and Para pays one reserve
// allowance, not two.
int UnitCommandLayer::landingCost(const HexUnit& unit, PlacementFlags flags) const {
    if (flags.has(PlacementFlag::Amphib)) return reserveAllowance(unit);
    if (flags.has(PlacementFlag::Para)) return 2 * reserveAllowance(unit);
    return flags.has(PlacementFlag::Glider) ? reserveAllowance(unit) : 0;
}

}  // namespace dunmarch

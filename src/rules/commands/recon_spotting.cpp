/*
 * Lets recon units try to identify enemy stacks in sight range at the price of movement. The whole
 * selection is validated first; then each unit rolls against each target not yet identified. What
 * is learnt goes through noteSighting, and only hexes about which the side now knows more are
 * reported.
 */
#include "model/base/percent.h"
#include "rules/sight/recon_roll.h"
#include "rules/unit_command_layer.h"

namespace dunmarch {

HeapString UnitCommandLayer::reconSpottingCommand(HexCoord hex, Selection positions, PairList& spottedHexes) {
    if (!validateReconSpotting(hex, positions)) return lastMessage;
    for (HexUnit& unit : selectedUnits(hex, positions)) reconSpotFrom(unit, hex, spottedHexes);
    return {};
}

bool UnitCommandLayer::validateReconSpotting(HexCoord hex, Selection positions) const {
    if (isOutsideMovementPhase()) return refuse("Can only perform Recon Spotting in Movement Phase");
    if (!checkSelection(hex, positions, "No units have been selected to perform Recon Spotting",
                        "Cannot perform Recon Spotting using units from other side")) {
        return false;
    }
    for (const HexUnit& unit : selectedUnits(hex, positions)) {
        if (!unit.is(UnitType::Recon)) return refuse("Selected unit is not a Recon unit");
        if (!hasMovementLeft(unit, reserveAllowance(unit))) {
            return refuse("Unit does not have enough Movement Points to perform Recon Spotting");
        }
    }
    return true;
}

void UnitCommandLayer::reconSpotFrom(HexUnit& unit, HexCoord hex, PairList& spottedHexes) {
    const Side side = unit.side();
    for (HexCoord target : occupiedHexesInSightRange(hex)) {
        if (occupyingSide(target) == side || spotted[side][target] == SpotState::Identified) continue;
        if (noteSighting(target, side, spotChance(unit, hex, target))) spottedHexes.append(target);
    }
    // Charged once per unit after all its targets, even when nothing was spotted.
    unit.spendMovement(reserveAllowance(unit));
}

SpotState UnitCommandLayer::spotChance(const HexUnit& unit, HexCoord hex, HexCoord target) const {
    if (!canSee(hex, target)) return SpotState::NotSeen;

    const int observers = percentOf(unitStackingValue(unit), 100 + combatModifier(unit));
    // Rises with the observers but stays below 1: 100 observers give 0.5, 300 give 0.75.
    double alertness = observers / (observers + 100.0);
    if (unit.has(Status::Disrupted)) alertness *= 0.5;
    if (unit.has(Status::Broken)) alertness = 0;

    const int exposure = 100 + parameters.terrainCombatModifier[effectiveTerrain(target)];
    // Adjacent targets are seen at full effect; at distance 5 the divisor is 2. With exposure 100
    // and alertness 0.5, the chance passed on is then 100 * 0.25 * 0.01 = 0.25.
    const double rangeEffect = (hexDistance(hex, target) - 1) * 0.25 + 1;
    return reconRoll(exposure * (alertness / rangeEffect) * 0.01, unit.unit->quality);
}

}  // namespace dunmarch

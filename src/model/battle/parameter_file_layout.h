/*
 * Holds the order of a parameter file's fields in one place, for any visitor.
 * `ParameterData::read` goes through it twice, first to read the fields and then to limit them, so
 * the two passes cannot disagree about which fields exist. The order of the calls is the file's
 * format: moving one changes how existing files are read.
 */
#pragma once

#include "model/battle/parameter_data.h"

namespace dunmarch {

/// Calls `visit(fields...)` for all that follows the version in a parameter file of `data.version`, in the file's
/// order.
void visitParameterFields(auto& data, auto visit) {
    const auto visitMovementTable = [&](auto& table) {
        for (auto& row : table) {
            for (UnitClass unitClass : allUnitClasses) {
                // Skipped cells keep the value they had, and no visitor limits them either.
                if (unitClass != UnitClass::Helicopter) visit(row[unitClass]);
            }
        }
    };

    visit(data.terrainHeight.elements);
    // A visitor is handed integers, a bool here, and arrays, and must accept each of them.
    visit(data.dayStartHour, data.nightStartHour, data.hasDawnDuskTurns, data.dayTurnHours, data.nightTurnHours);
    visit(data.roadStacking, data.maximumStacking, data.footSpeed, data.infantryDefense);
    visit(data.diggingInPercent, data.fatigueRecovery, data.zocMovementMultiplier);
    visitMovementTable(data.movementModifier);
    visitMovementTable(data.terrainMovementCost);
    visitMovementTable(data.hexsideMovementCost);
    visit(data.movementElevationModifier);
    visit(data.terrainCombatModifier.elements, data.hexsideCombatModifier.elements, data.elevationModifier);
    visit(data.fireLossLow, data.fireLossHigh);
    visit(data.attackerLossLow, data.attackerLossHigh, data.defenderLossLow, data.defenderLossHigh);
    visit(data.infantryStrengthPercent, data.infantryEffectivenessPercent, data.bridgeValue);
    visit(data.improvedModifier, data.trenchModifier, data.bunkerModifier, data.pillboxModifier);
    visit(data.bunkerDefense, data.pillboxDefense);
    visit(data.airAvailability, data.railroadMovement, data.railCapacity, data.counterbattery);
    visit(data.airInterdiction, data.interdictionEffect);
    visit(data.bridgeStrength, data.unitRecovery, data.rubbleFireValue);
    visit(data.stockpiling, data.artillerySetUp, data.refuelPercentage);
    // The tests add up: a version 5 file has the fields of 2, 4 and 5, and `airLimitation` and
    // what follows keep their values. `data.version` must therefore be set before the visit.
    if (data.version >= 2) visit(data.indirectModifier);
    if (data.version >= 4) visit(data.airInterception, data.stockpileFire);
    if (data.version >= 5) visit(data.dustSpotting, data.rangeEffect, data.breakdown, data.samIntercept);
    if (data.version >= 6) {
        visit(data.airLimitation);
        visit(data.deceptionRange, data.deceptionEffect, data.deceptionDamage, data.deceptionDetect);
    }
    if (data.version >= 7) visit(data.pontoonValue);
    if (data.version >= 8) visit(data.airStrikeHexLimit);
    // Fields of a newer version belong below this, with `latestVersion` raised, or reading refuses
    // the file.
    if (data.version >= 9) visit(data.electronicWarfare);
}

}  // namespace dunmarch

/*
 * Works out what a unit is worth in combat: its strength, its defense and the percentages that
 * modify it. The figures come from the unit's present state, its order of battle entry, the flags
 * of the hex and the scenario's parameters. Fortifications enter in two ways, as percentages and
 * as defense points that `defenseValue` adds, and a reduced fortification halves both.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

int halvedIfReduced(HexFlags flags, int value) {
    // Integer division drops the half: 25 becomes 12.
    return flags.has(HexFlag::ReducedFortification) ? value / 2 : value;
}

}  // namespace

int ParameterLayer::strengthFactor(const HexUnit& unit) const {
    // The two branches share a scale of men, as stacking counts a gun or a vehicle as ten.
    return unit.unit->isInfantry() ? infantryEffectiveness(unit) : unitStackingValue(unit);
}

int ParameterLayer::infantryEffectiveness(const HexUnit& unit) const {
    const double full = unit.fullStrength();
    // Guards the division below.
    if (full == 0) return 0;

    // In percent: a line from nothing up to the knee, and another from there to full strength.
    const double menLeft = unit.strength * 100.0 / full;
    // With a knee of 50 men and 80 effect, a unit of 100 with 25 left gets 25 * 80 / 50 = 40
    // percent. With 75 left it gets 100 - 25 * 20 / 50 = 90 percent. The lines meet at the knee,
    // where both give 80.
    const double kneeMen = parameters.infantryStrengthPercent;
    const double kneeEffect = parameters.infantryEffectivenessPercent;
    double effect = 100;
    if (menLeft < kneeMen) {
        effect = kneeMen != 0 ? menLeft * kneeEffect / kneeMen : 0;
    } else if (kneeMen != 100) {
        // A knee at 100 would divide by zero here; the effect then stays at 100.
        effect = 100 + (menLeft - 100) * (100 - kneeEffect) / (100 - kneeMen);
    }
    // Turns the percentage back into men and drops the fraction: 45 percent of 90 gives 40.
    return static_cast<int>(full * effect / 100);
}

int ParameterLayer::valueOnFoot(const HexUnit& unit) const {
    return movesOnFoot(unit) ? parameters.infantryDefense : unit.unit->defense;
}

int ParameterLayer::defenseValue(const HexUnit& unit, HexCoord hex) const {
    int value = valueOnFoot(unit);
    // Units in Travel or Rail Mode and vehicles get no bonus. A hex with both fortifications adds
    // both.
    if (isDeployedNonVehicle(unit)) {
        if (testHexFlag(hex, HexFlag::Bunker)) value += bunkerDefenseBonus(hex);
        if (testHexFlag(hex, HexFlag::Pillbox)) value += pillboxDefenseBonus(hex);
    }
    // Only an exact zero is raised to 1.
    return value != 0 ? value : 1;
}

bool ParameterLayer::isHardTarget(const HexUnit& unit) const {
    return !movesOnFoot(unit) && unit.unit->isHardTarget();
}

bool ParameterLayer::isProtected(const HexUnit& unit, HexCoord hex) const {
    return isDeployedNonVehicle(unit) ? testHexFlag(hex, HexFlag::Pillbox | HexFlag::Bunker) : isHardTarget(unit);
}

bool ParameterLayer::isIndirectFireUnit(const HexUnit& unit) const {
    return unit.has(Capability::IndirectFire) &&
           !unit.is(UnitType::HeavyWeapons, UnitType::Mortar, UnitType::MachineGun) && !unit.unit->isAircraft();
}

bool ParameterLayer::isReadyIndirectFireUnit(const HexUnit& unit) const {
    // `SetupRequired` must be set: it marks the unit that still waits. Travel Mode rules out towed
    // guns only.
    return isIndirectFireUnit(unit) && unit.has(Status::SetupRequired) &&
           !unit.has(disruptedOrBroken | Status::Active | Status::LowAmmo) &&
           !(unit.unit->isTowedGun() && unit.has(Status::TravelMode));
}

int ParameterLayer::moraleModifier(const HexUnit& unit) const {
    switch (unit.unit->quality) {
        case Quality::F: return -60;
        case Quality::E: return -40;
        case Quality::D: return -20;
        case Quality::B: return 10;
        case Quality::A: return 20;
        // `C` and `X` land here, and so does any other number from a file.
        default: return 0;
    }
}

int ParameterLayer::fatigueModifier(const HexUnit& unit) const {
    // The maximum has its own value; below it, level 2 costs 20 percent.
    return unit.fatigue == maxFatigue ? -40 : -10 * fatigueLevel(unit);
}

int ParameterLayer::combatModifier(const HexUnit& unit) const {
    // The percentages are added, so `F` at maximum fatigue comes to -100.
    return fatigueModifier(unit) + moraleModifier(unit);
}

int ParameterLayer::improvedPositionModifier(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.improvedModifier);
}

int ParameterLayer::trenchModifier(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.trenchModifier);
}

int ParameterLayer::bunkerModifier(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.bunkerModifier);
}

int ParameterLayer::pillboxModifier(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.pillboxModifier);
}

int ParameterLayer::bunkerDefenseBonus(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.bunkerDefense);
}

int ParameterLayer::pillboxDefenseBonus(HexCoord hex) const {
    return halvedIfReduced(hexFlags[hex], parameters.pillboxDefense);
}

}  // namespace dunmarch

/*
 * Works out how many movement points a unit has and what parts of them are set aside or charged.
 * `movementAllowance` is the base, and the reserves, limits and mode change costs are shares of
 * it. With phased play the scale and the shares differ: a half replaces a third. All divisions are
 * in whole points, so the costs need a floor of 1.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

int qualitySpeedPercent(const OobUnit& unit) {
    // Quality spreads vehicles wider, from 70 to 120 percent, than the rest, from 80 to 110.
    const bool vehicle = unit.isVehicle();
    switch (unit.quality) {
        case Quality::F: return vehicle ? 70 : 80;
        case Quality::E: return vehicle ? 80 : 90;
        case Quality::D: return 90;
        case Quality::B: return 110;
        case Quality::A: return vehicle ? 120 : 110;
        default: return 100;
    }
}

/// Nothing is free.
int atLeastOnePoint(int cost) {
    // Small allowances need this: 2 / 3 is 0 and becomes 1.
    return cost != 0 ? cost : 1;
}

}  // namespace

bool ParameterLayer::movesAtFootSpeed(const HexUnit& unit) const {
    return movesOnFoot(unit) || (unit.is(UnitType::Mortar, UnitType::MachineGun) && !unit.isInTravelOrRailMode() &&
                                 unit.unit->strengthCategory() != StrengthCategory::Vehicles);
}

int ParameterLayer::baseMovementFactor(const HexUnit& unit) const {
    return movesAtFootSpeed(unit) ? parameters.footSpeed : unit.unit->speed;
}

int ParameterLayer::movementAllowance(const HexUnit& unit) const {
    // Rail movement ignores quality, disruption and fuel.
    if (unit.has(Status::RailMode)) return 2 * parameters.railroadMovement;

    // Without phases, a vehicle of speed 5 and quality `B` gets 5 * 6 = 30, then 33 at 110
    // percent. Disruption cuts that to 16, and low fuel to 8.
    int allowance = baseMovementFactor(unit) * (isPhased() ? 4 : 6);
    allowance = percentOf(allowance, qualitySpeedPercent(*unit.unit));
    if (unit.isDisruptedOrBroken()) allowance /= 2;
    if (unit.has(Status::LowFuel) && !movesAtFootSpeed(unit)) allowance /= 2;
    return allowance;
}

int ParameterLayer::movementAllowanceOrMinimum(const HexUnit& unit) const {
    if (const int allowance = movementAllowance(unit); allowance != 0) return allowance;
    // Matches the divisors in `movementCostReserve`, so the reserve of such a unit comes to 1
    // point.
    return unit.has(Capability::IndirectFire) ? 2 : 3;
}

int ParameterLayer::reserveAllowance(const HexUnit& unit) const {
    return atLeastOnePoint(movementAllowance(unit) / (isPhased() ? 2 : 3));
}

int ParameterLayer::movementCostReserve(const HexUnit& unit) const {
    const int allowance = movementAllowanceOrMinimum(unit);
    if (unit.is(UnitClass::Naval) || (hasRule(Rule::AlternativeIndirectFire) && isIndirectFireUnit(unit))) {
        // With the whole allowance set aside, `canSpendReserve` holds without phases only while
        // nothing is used.
        return allowance;
    }
    return atLeastOnePoint(allowance / (isPhased() || unit.has(Capability::IndirectFire) ? 2 : 3));
}

bool ParameterLayer::canSpendReserve(const HexUnit& unit) const {
    return isPhased() || movementAllowanceOrMinimum(unit) >= unit.movementUsed + movementCostReserve(unit);
}

int ParameterLayer::twoThirdsAllowance(const HexUnit& unit) const {
    // Multiplies first to lose less: 11 gives 7, not 6.
    return 2 * movementAllowance(unit) / 3;
}

bool ParameterLayer::usedAtMostOneThird(const HexUnit& unit) const {
    // Rounding favours the unit: of 10 points, two thirds are 6, so 4 may be used.
    return isPhased() || movementAllowance(unit) >= unit.movementUsed + twoThirdsAllowance(unit);
}

int ParameterLayer::modeChangeCost(const HexUnit& unit) const {
    const bool takesWholeTurn = unit.has(Status::RailMode) || unit.is(UnitType::HeavyArtillery);
    // The floor of 1 means that a unit with no allowance cannot pay in `canPayModeChange`.
    return takesWholeTurn ? atLeastOnePoint(movementAllowance(unit)) : reserveAllowance(unit);
}

bool ParameterLayer::canPayModeChange(const HexUnit& unit) const {
    return movementAllowance(unit) >= unit.movementUsed + modeChangeCost(unit);
}

bool ParameterLayer::isDeployedNonVehicle(const HexUnit& unit) const {
    return (!isVehicleMover(unit) || unit.unit->isTowedGun()) && !unit.isInTravelOrRailMode();
}

}  // namespace dunmarch

/*
 * Changes the mode of selected units: travelling or deployed, on or off rail, holding movement
 * back, on foot. The Command methods hand the bool of a matching method to outcome for the
 * caller's text. The travel and rail changes validate the whole selection before the first unit is
 * touched, so one unfit unit leaves the others unchanged as well. Both then charge movement, and
 * in a phased game may mark the unit Deploying, which isDeployedInTerrain reads as not yet
 * deployed.
 */
#include <algorithm>

#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

constexpr const char* cannotDeploy = "Unit cannot deploy in current terrain";

// A Rail class unit drops the whole travelOrRailMode set on leaving. For other units only RailMode
// goes, so whatever else entering had set stays on until changed separately.
void toggleRailMode(HexUnit& unit) {
    if (unit.has(Status::RailMode)) {
        unit.clear(unit.is(UnitClass::Rail) ? travelOrRailMode : Status::RailMode);
    } else {
        unit.set(travelOrRailMode);
        unit.clear(Status::LayingMines | Status::Clearing);
    }
}

}  // namespace

// --- Travel Mode

HeapString UnitCommandLayer::changeTravelModeCommand(HexCoord hex, Selection positions) {
    return outcome(changeTravelMode(hex, positions));
}

bool UnitCommandLayer::changeTravelMode(HexCoord hex, Selection positions) {
    snapshotHex(hex);
    if (!validateTravelMode(hex, positions)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        // Cost and Deploying are settled before the toggle, because paysModeChangeCost and the
        // test below read the mode the unit is leaving. A unit that pays in movement is not marked
        // Deploying.
        if (paysModeChangeCost(unit)) {
            unit.spendMovement(modeChangeCost(unit));
        } else if (isPhased() && unit.has(Status::TravelMode) && !unit.is(UnitClass::Helicopter)) {
            unit.set(Status::Deploying);
        }
        takeUpNewTask(unit);
        // Must follow spendMovement: the toggle rescales movementUsed, so the cost has to be
        // charged against the old allowance first.
        toggleTravelMode(unit);
    }
    updateObjectiveOwner(hex);
    return true;
}

bool UnitCommandLayer::validateTravelMode(HexCoord hex, Selection positions) const {
    if (isOutsideMovementPhase()) return refuse("Unit can only change Travel Mode in Movement Phase");
    return checkSelection(hex, positions, "No units have been selected to change Travel Mode",
                          "Cannot change Travel Mode of units from other side") &&
           std::ranges::all_of(selectedUnits(hex, positions),
                               [&](const HexUnit& unit) { return canChangeTravelMode(unit, hex); });
}

bool UnitCommandLayer::canChangeTravelMode(const HexUnit& unit, HexCoord hex) const {
    const bool travels = unit.has(Status::TravelMode);
    if (unit.is(UnitClass::Naval)) return refuse("Ships do not have a Travel Mode");
    if (unit.is(UnitClass::Rail)) return refuse("Rail units do not have a Travel Mode");
    // A unit with speed 0 may leave Travel Mode but not enter it, unless it is of type Supply.
    if (unit.unit->speed == 0 && !travels && !unit.is(UnitType::Supply)) {
        return refuse("Units with no movement factor cannot change Travel Mode");
    }
    if (paysModeChangeCost(unit) && !canPayModeChange(unit)) return refuse(allowanceExceeded);
    if (unit.has(Status::BridgeOps)) return refuse("Units building bridge cannot change Travel Mode");
    // Here a terrain cost of 0 bars deployment rather than making it free; isDeployedInTerrain
    // reads it the same way. Guns are exempt.
    if (travels && terrainCost(unit, hex) == 0 && unit.unit->strengthCategory() != StrengthCategory::Guns) {
        return refuse(cannotDeploy);
    }
    if (unit.has(Status::RailMode)) return refuse("Unit in Rail Mode cannot change Travel Mode");
    return true;
}

// The order of the tests matters. A towed gun entering Travel Mode pays even at speed 0, so it is
// tested before speed 0 exempts the rest. Other units pay for leaving Travel Mode in a game
// without phases, while HeavyArtillery with a speed pays in both directions and in either kind of
// game.
bool UnitCommandLayer::paysModeChangeCost(const HexUnit& unit) const {
    const bool travels = unit.has(Status::TravelMode);
    if (unit.unit->isTowedGun() && !travels) return true;
    if (unit.unit->speed == 0) return false;
    return (travels && !isPhased()) || unit.is(UnitType::HeavyArtillery);
}

// The share of its allowance that the unit has left stays the same.
void UnitCommandLayer::toggleTravelMode(HexUnit& unit) const {
    const int oldAllowance = movementAllowance(unit);
    // Held in 64 bits so that allowance * left below cannot overflow an int.
    const std::int64_t left = oldAllowance - unit.movementUsed;

    unit.toggle(Status::TravelMode);
    if (unit.has(Status::TravelMode)) unit.clear(Status::LayingMines | Status::Clearing);

    const int allowance = movementAllowance(unit);
    // With 3 of 12 used, 9 are left; at a new allowance of 8 that gives 8 * 9 / 12 = 6 left, so 2
    // used. Fractions of what is left are cut off: at 10 it is 7 left, 3 used. An old allowance of
    // 0 has no share to carry over, so the unit counts as having used everything.
    unit.movementUsed = allowance - (oldAllowance == 0 ? 0 : static_cast<int>(allowance * left / oldAllowance));
}

// --- Rail Mode

HeapString UnitCommandLayer::changeRailModeCommand(HexCoord hex, Selection positions) {
    return outcome(changeRailMode(hex, positions));
}

bool UnitCommandLayer::changeRailMode(HexCoord hex, Selection positions) {
    snapshotHex(hex);
    if (!validateRailMode(hex, positions)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        toggleRailMode(unit);
        // Read after the toggle, so the whole allowance of the new mode is spent. This fits
        // canChangeRailMode, which admits only unmoved units.
        unit.spendMovement(movementAllowance(unit));
        // The toggle has already run, so this marks units that have just entered Rail Mode, not
        // those leaving it.
        if (isPhased() && unit.has(Status::RailMode)) unit.set(Status::Deploying);
        unit.clear(Status::Stockpiled);
        takeUpNewTask(unit);
    }
    return true;
}

bool UnitCommandLayer::validateRailMode(HexCoord hex, Selection positions) const {
    if (isOutsideMovementPhase()) return refuse("Unit can only change Rail Mode in Movement Phase");
    if (!checkSelection(hex, positions, "No units have been selected to change Rail Mode",
                        "Cannot change Rail Mode of units from other side")) {
        return false;
    }
    if (!hasRailConnection(hex)) return refuse("Can only change to Rail Mode in hex containing valid rail line");

    // A running count in selection order. With capacity 5 and 5 entrained, a unit leaving brings
    // it to 4, and one boarding after it brings it back to 5 and passes. Rail class units skip the
    // count but must still pass canChangeRailMode.
    int entrained = railModeCount(clock.sideToMove);
    for (const HexUnit& unit : selectedUnits(hex, positions)) {
        if (!canChangeRailMode(unit, hex)) return false;
        if (unit.is(UnitClass::Rail)) continue;

        if (unit.has(Status::RailMode)) {
            --entrained;
        } else if (++entrained > parameters.railCapacity[clock.sideToMove]) {
            return refuse("Rail capacity exceeded");
        }
    }
    return true;
}

bool UnitCommandLayer::canChangeRailMode(const HexUnit& unit, HexCoord hex) const {
    if (!unit.isUnmoved()) return refuse(allowanceExceeded);
    if (unit.has(Status::Fixed)) return refuse("Fixed units cannot change Rail Mode");
    if (unit.has(Status::BridgeOps)) return refuse("Units building bridge cannot change Rail Mode");
    if (unit.has(Status::RailMode) && terrainCost(unit, hex) == 0 && !unit.is(UnitClass::Rail)) {
        return refuse(cannotDeploy);
    }
    // Applies in both directions: a Broken unit can neither board nor leave.
    if (unit.has(Status::Broken)) return refuse("Broken units cannot use Rail Mode");
    return true;
}

// --- Saving movement, going on foot

HeapString UnitCommandLayer::saveMovementCostsCommand(HexCoord hex, Selection positions) {
    return outcome(toggleSaveMovementCosts(hex, positions));
}

bool UnitCommandLayer::toggleSaveMovementCosts(HexCoord hex, Selection positions) {
    // An empty selection counts as success with nothing changed, unlike the mode changes above.
    if (positions.empty()) return true;
    if (!checkNotEnemyUnits(hex, positions, cannotChangeOtherSide)) return false;
    // Fire has phases of its own there, so nothing needs to be set aside for it.
    if (isPhased()) return true;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        const bool canSave = unit.unit->hasAttackValue() && hasMovementLeft(unit, movementCostReserve(unit));
        // Works as a toggle, so a second call releases the reserve. A unit that cannot save ends
        // with the flag cleared, whatever it was before.
        unit.set(Status::MovementReserved, canSave && !unit.has(Status::MovementReserved));
    }
    return true;
}

HeapString UnitCommandLayer::goOnFootCommand(HexCoord hex, Selection positions) {
    return outcome(setOnFoot(hex, positions));
}

bool UnitCommandLayer::setOnFoot(HexCoord hex, Selection positions) {
    if (!checkOwnUnits(hex, positions, "Cannot change on-foot mode of units from other side")) return false;
    for (HexUnit& unit : selectedUnits(hex, positions)) {
        // Units that are not mounted men are passed over without a refusal.
        if (unit.unit->isMountedMen()) unit.set(Status::OnFoot);
    }
    return true;
}

// Deploying and Rail Mode rule out even helicopters, which otherwise count as deployed whatever
// their Travel Mode or terrain. Rail class units need only be out of Travel Mode; the rest also
// need a non-zero terrain cost.
bool UnitCommandLayer::isDeployedInTerrain(const HexUnit& unit, HexCoord hex) const {
    if (unit.has(Status::Deploying | Status::RailMode)) return false;
    if (unit.is(UnitClass::Helicopter)) return true;
    return !unit.has(Status::TravelMode) && (unit.is(UnitClass::Rail) || terrainCost(unit, hex) != 0);
}

}  // namespace dunmarch

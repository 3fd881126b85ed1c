/*
 * Handles the orders for digging in, laying mines, clearing and damaging rail. The first three are
 * toggles kept as status flags on the unit, and `startFieldWork` makes them exclude one another;
 * rail damage takes effect at once as a flag on the hex. How strict an order is varies: digging in
 * needs every selected unit to qualify, laying mines ignores units that are not engineers,
 * clearing skips those that cannot do it, and rail damage needs one able unit. The validating
 * methods change no unit and leave the reason to `refuse`.
 */
#include <algorithm>

#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

/// Mines cannot be dug in either, and are refused in the same words.
constexpr const char* groundIsFrozen = "Cannot initiate Digging-In under Frozen Conditions";

/// A unit does one of these at a time.
constexpr StatusFlags anyFieldWork = Status::DiggingIn | Status::LayingMines | Status::Clearing;

void startFieldWork(HexUnit& unit, Status work) {
    unit.clear(anyFieldWork);
    unit.set(work);
    // An assault finds its attackers by this mark, so a committed unit that starts work drops out
    // of it.
    unit.clear(PhaseMark::Attacking);
}

bool isFullyFortified(HexFlags flags) {
    // A pillbox or bunker counts in any state, but a trench stops counting once it is reduced, as
    // happens when an assault defeats its defenders, and digging in is then possible there again.
    return flags.has(HexFlag::Pillbox | HexFlag::Bunker) ||
           (flags.has(HexFlag::Trench) && !flags.has(HexFlag::ReducedFortification));
}

bool laysOnlyBridges(const HexUnit& unit) {
    return unit.unit->isBridgeLayer() && !unit.has(Capability::MineClearing);
}

}  // namespace

// --- Digging in

HeapString UnitCommandLayer::toggleDiggingInCommand(HexCoord hex, Selection positions) {
    return outcome(toggleDiggingIn(hex, positions));
}

bool UnitCommandLayer::toggleDiggingIn(HexCoord hex, Selection positions) {
    snapshotHex(hex);
    if (!validateDiggingIn(hex, positions)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        // This has to be read before `takeUpNewTask`. For a unit that was digging in, nothing else
        // here clears the status, so stopping rests on that call, and a later reading could
        // mistake the unit for one that starts.
        const bool starts = !unit.has(Status::DiggingIn);
        takeUpNewTask(unit);
        if (starts) startFieldWork(unit, Status::DiggingIn);
    }
    return true;
}

bool UnitCommandLayer::validateDiggingIn(HexCoord hex, Selection positions) const {
    if (isOutsideMovementPhase()) return refuse("Unit can only change Digging-In in Movement Phase");
    if (!checkSelection(hex, positions, "No units have been selected to change Digging-In",
                        "Cannot change Digging-In of units from other side")) {
        return false;
    }
    if (isFullyFortified(hexFlags[hex])) return refuse("Cannot initiate Digging-In in hex with fortifications");
    // A unit already digging in passes without further tests, so it can stop even when the ground
    // or its state would forbid starting.
    return std::ranges::all_of(selectedUnits(hex, positions), [this](const HexUnit& unit) {
        return unit.has(Status::DiggingIn) || canStartDiggingIn(unit);
    });
}

bool UnitCommandLayer::canStartDiggingIn(const HexUnit& unit) const {
    if (groundCondition == GroundCondition::Frozen) return refuse(groundIsFrozen);
    if (unit.is(UnitClass::Naval)) return refuse("Ships cannot initiate Digging-In");
    if (unit.is(UnitType::Supply)) return refuse("Supply Units cannot initiate Digging-In");
    if (unit.has(Status::BridgeOps)) return refuse("Units making bridge cannot initiate Digging-In");
    if (unit.isInTravelOrRailMode()) return refuse("Units in Travel or Rail Mode cannot initiate Digging-In");
    if (unit.isDisruptedOrBroken()) return refuse("Units which are Disrupted or Broken cannot initiate Digging-In");
    if (!unit.isUnmoved()) return refuse("Units which have moved or fired cannot initiate Digging-In");
    return true;
}

// --- Damaging a rail line

HeapString UnitCommandLayer::damageRailCommand(HexCoord hex, Selection positions) {
    return outcome(damageRail(hex, positions));
}

bool UnitCommandLayer::damageRail(HexCoord hex, Selection positions) {
    snapshotHex(hex);
    if (!validateDamageRail(hex, positions)) return false;

    // The selection is held in a variable so that the iterator found in it stays valid.
    const SelectedUnits units = selectedUnits(hex, positions);
    // `validateDamageRail` has found at least one unit with this same test, so the search does not
    // come up empty. Only the first match pays, however many are selected.
    HexUnit& wrecker = *std::ranges::find_if(units, [this](const HexUnit& unit) { return canDamageRail(unit); });
    wrecker.spendMovement(reserveAllowance(wrecker));
    setHexFlag(hex, HexFlag::RailDamaged);
    return true;
}

bool UnitCommandLayer::validateDamageRail(HexCoord hex, Selection positions) const {
    if (isOutsideMovementPhase()) return refuse("Units can only damage rail in Movement Phase");
    if (!checkSelection(hex, positions, "No units have been selected to damage rail",
                        "Cannot damage rail using units from other side")) {
        return false;
    }
    if (!hasRailConnection(hex) || testHexFlag(hex, HexFlag::RailDamaged)) {
        return refuse("Can only damage rail in hex containing valid rail line");
    }
    if (hasRailModeUnit(hex)) return refuse("Cannot damage rail in hex with units in Rail Mode");
    return std::ranges::any_of(selectedUnits(hex, positions),
                               [this](const HexUnit& unit) { return canDamageRail(unit); }) ||
           refuse("No valid units have been selected to damage rail");
}

bool UnitCommandLayer::canDamageRail(const HexUnit& unit) const {
    // Being Broken bars a unit, but being Disrupted does not. No text is given here, because one
    // unfit unit is no refusal while another can do the work.
    return !unit.has(travelOrRailMode | Status::DiggingIn | Status::BridgeOps | Status::Broken) &&
           hasMovementLeft(unit, reserveAllowance(unit));
}

// --- Laying mines

HeapString UnitCommandLayer::layMinesCommand(HexCoord hex, Selection positions) {
    return outcome(toggleLayingMines(hex, positions));
}

bool UnitCommandLayer::toggleLayingMines(HexCoord hex, Selection positions) {
    if (!validateLayingMines(hex, positions)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        if (unit.has(Status::LayingMines)) {
            unit.clear(Status::LayingMines);
        } else if (unit.is(UnitType::Engineer)) {
            startFieldWork(unit, Status::LayingMines);
        }
    }
    return true;
}

bool UnitCommandLayer::validateLayingMines(HexCoord hex, Selection positions) const {
    if (!checkSelection(hex, positions, "No units have been selected for Laying Mines", cannotChangeOtherSide)) {
        return false;
    }
    if (isOutsideMovementPhase()) return refuse("Unit can only change Laying Mines in Movement Phase");
    return std::ranges::all_of(selectedUnits(hex, positions), [&](const HexUnit& unit) {
        // Units that are not engineers pass here and are left alone by `toggleLayingMines`; those
        // already laying pass so that they can stop.
        return !unit.is(UnitType::Engineer) || unit.has(Status::LayingMines) || canStartLayingMines(unit, hex);
    });
}

bool UnitCommandLayer::canStartLayingMines(const HexUnit& unit, HexCoord hex) const {
    if (groundCondition == GroundCondition::Frozen) return refuse(groundIsFrozen);
    if (testHexFlag(hex, anyMinesOrObstacles)) return refuse("Cannot lay mines in existing minefield");
    if (!unit.isUnmoved()) return refuse("Units which have moved or fired cannot initiate Laying Mines");
    if (laysOnlyBridges(unit)) return refuse("Bridge laying units cannot lay mines");
    return true;
}

// --- Clearing mines, obstacles and rubble

HeapString UnitCommandLayer::clearMinesCommand(HexCoord hex, Selection positions) {
    return outcome(toggleClearing(hex, positions));
}

bool UnitCommandLayer::toggleClearing(HexCoord hex, Selection positions) {
    // An empty selection succeeds and changes nothing.
    if (positions.empty()) return true;
    if (!checkOwnUnits(hex, positions, cannotChangeOtherSide)) return false;

    for (HexUnit& unit : selectedUnits(hex, positions)) {
        if (unit.has(Status::Clearing)) {
            unit.clear(Status::Clearing);
        } else if (canClear(unit, hex)) {
            startFieldWork(unit, Status::Clearing);
        }
    }
    return true;
}

bool UnitCommandLayer::canClear(const HexUnit& unit, HexCoord hex) const {
    // Mines and obstacles take precedence: in a hex that has rubble as well, an engineer without
    // `MineClearing` cannot start, whatever the state of the rubble.
    if (testHexFlag(hex, anyMinesOrObstacles)) return unit.has(Capability::MineClearing);
    // Rubble takes an engineer that is no bridge layer, and offers no more work once
    // `RubbleCleared` is set.
    return unit.is(UnitType::Engineer) && !unit.unit->isBridgeLayer() && testHexFlag(hex, HexFlag::Rubble) &&
           !testHexFlag(hex, HexFlag::RubbleCleared);
}

}  // namespace dunmarch

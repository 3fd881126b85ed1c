/*
 * Prepares an assault on one hex: the target is named, units in the hexes around it are committed,
 * and the result is tested before it is resolved. The target is kept in `assaultedHex`, while
 * commitment is kept as the `Attacking` mark on each unit, so the attackers are found again by
 * searching the target's neighbors. This ties the two together: the marks have to be cleared while
 * the old target is still known. A commitment passes from `addToAssault` through `canAddToAssault`
 * and `commitRefusal` to `assaultRefusal`, and the first refusal on the way is the text the caller
 * gets.
 */
#include "rules/assault_layer.h"

namespace dunmarch {
namespace {

constexpr const char* noAttackersText = "No attacking units have been selected";

}  // namespace

bool AssaultLayer::reloadDataFiles() {
    assaultedHex = noHex;
    totals = {};
    clearLastFire();
    return SpecialAttackLayer::reloadDataFiles();
}

std::vector<AssaultLayer::Attacker> AssaultLayer::attackers() {
    std::vector<Attacker> found;
    for (const auto [direction, hex] : map.neighbors(assaultedHex)) {
        for (HexUnit& unit : stacks[hex]) {
            if (unit.has(PhaseMark::Attacking)) found.push_back({unit, hex});
        }
    }
    return found;
}

SelectedUnits AssaultLayer::defenders() {
    SelectedUnits found;
    for (HexUnit& unit : stacks[assaultedHex]) {
        if (!unit.is(UnitType::Supply) && !unit.isFlyingHelicopter()) found.append(unit);
    }
    return found;
}

// A refusal returns before anything changes, so an assault already in preparation survives a bad
// choice of target.
HeapString AssaultLayer::beginAssault(HexCoord hex) {
    if (isPhased() && clock.phase != Phase::Assault) return "Can only initiate assault in Assault Phase";
    // A hex that fire has just emptied is still entered by assault.
    if (!map.contains(hex) || (!hexShowsAnyUnits(hex) && !testHexFlag(hex, HexFlag::Changed))) {
        return "No units in target hex";
    }
    if (occupyingSide(hex) == clock.sideToMove) return "Cannot assault against own units";
    // This has to come before the new hex is stored, because the marks of the earlier attackers
    // are looked up around the old one.
    clearAssault();
    assaultedHex = hex;
    return {};
}

HeapString AssaultLayer::addToAssault(HexCoord hex, Selection positions) {
    if (assaultedHex == noHex) return noDefendingHexText;
    if (!map.contains(hex) || occupyingSide(hex) != clock.sideToMove)
        return "Cannot assault using units from other side";
    if (positions.empty() || !isValidSelection(hex, positions)) return noAttackersText;

    // `commitRefusal` adds each unit to the stacking value in `totals`, so units committed by
    // earlier calls must be counted first.
    recomputeTotals();
    for (HexUnit& unit : selectedUnits(hex, positions)) {
        if (!canAddToAssault(unit, hex)) return lastAssaultMessage;
    }
    return {};
}

void AssaultLayer::clearAssault() {
    if (assaultedHex != noHex) {
        for (const Attacker& attacker : attackers()) attacker.unit.clear(PhaseMark::Attacking);
    }
    assaultedHex = noHex;
    totals = {};
}

HeapString AssaultLayer::checkAssaultReady() {
    if (assaultedHex == noHex) return noDefendingHexText;
    recomputeTotals();
    return totals.attackerCount == 0 ? noAttackersText : "";
}

// The message is written only on refusal; after a success it still holds the previous reason.
bool AssaultLayer::canAssault(const HexUnit& unit) const {
    const char* refusal = assaultRefusal(unit);
    if (refusal != nullptr) lastAssaultMessage = refusal;
    return refusal == nullptr;
}

bool AssaultLayer::canAddToAssault(HexUnit& unit, HexCoord hex) {
    if (const char* refusal = commitRefusal(unit, hex)) {
        lastAssaultMessage = refusal;
        return false;
    }
    unit.set(PhaseMark::Attacking);
    return true;
}

// Holds the tests that need no target, so that `canAssault` can use them by themselves. The first
// match decides the text, so the order matters for a unit that fails several.
const char* AssaultLayer::assaultRefusal(const HexUnit& unit) const {
    if (unit.unit->isHq()) return "HQ units cannot assault";
    if (unit.is(UnitType::Supply)) return "Supply units cannot assault";
    if (unit.isFlyingHelicopter()) return "Flying helicopters cannot assault";
    if (unit.unit->assault == 0) return "Unit is not capable of assaulting";
    if (unit.has(Status::RailMode)) return "Units in Rail Mode cannot assault";
    if (unit.unit->isTowedGun()) return "Unit is not capable of assaulting";
    if (unit.has(Status::Fixed)) return "Fixed unit cannot assault";
    if (unit.has(Status::Disrupted)) return "Cannot assault with Disrupted units";
    if (unit.has(Status::Broken)) return "Cannot assault with Broken units";
    if (unit.has(Status::DiggingIn)) return "Unit Digging-In cannot assault";
    if (!usedAtMostOneThird(unit)) return "Unit does not have enough Movement Points to assault";
    if (unit.has(Status::BridgeOps | Status::HasBridge)) return "Units building or maintaining bridge cannot assault";
    if (unit.has(Status::LayingMines | Status::Clearing)) return "Units clearing or laying mines cannot assault";
    if (unit.has(Status::Deploying)) return "Units deploying from Travel Mode cannot assault";
    if (unit.fatigue == maxFatigue) return "Units at Maximum Fatigue cannot assault";
    return nullptr;
}

const char* AssaultLayer::commitRefusal(const HexUnit& unit, HexCoord hex) const {
    // With no target there is no distance to measure, so `noHex` is tested first.
    if (assaultedHex == noHex || hexDistance(hex, assaultedHex) != 1) return "Cannot assault from non-adjacent hex";
    if (unit.has(PhaseMark::Attacking)) return "Unit is already commited to assault";
    if (const char* refusal = assaultRefusal(unit)) return refusal;

    const int stackingValue = unitStackingValue(unit);
    if (checkStacking(unit, hex, assaultedHex, {1, stackingValue}) == 0)
        return "Units cannot make move into defending hex";
    if (isPhased() && !unit.isUnmoved() && unit.has(Status::HasFired)) {
        return "Units cannot move, fire, and assault in one turn";
    }
    if (isPhased() && unit.has(Status::HasAssaulted)) return "Cannot assault with units that have already assaulted";
    // A total that equals the limit still passes: with a limit of 1000 and 800 committed, a unit
    // of 200 is accepted and one of 201 refused.
    if (totals.attackerStackingValue + stackingValue > parameters.maximumStacking) {
        return "Total attacking force exceeds stacking limitations";
    }
    return nullptr;
}

}  // namespace dunmarch

/*
 * Moves deception units between the ordinary stacks and a second set, deceptionStacks, and settles
 * at a turn start which deployed ones are found or come back. A deployment is checked in full
 * before either stack is touched; a refusal leaves its reason in turnStartMessage, which becomes
 * the result, while an empty result means success. The turn-start check visits the hexes that hold
 * deployed units and tries detection of the other side's units before recall of the moving side's
 * own.
 */
#include <algorithm>

#include "rules/turn_start_layer.h"

namespace dunmarch {
namespace {

bool isDeceptionUnit(const HexUnit& unit) {
    return unit.has(Capability::DeceptionUnit);
}

}  // namespace

// Counts deployed units as well as those still in ordinary stacks, so a side that has deployed all
// of its deception units still gets true.
bool TurnStartLayer::sideHasDeceptionUnit() const {
    for (HexCoord hex : deceptionStacks.occupiedHexes()) {
        if (hasDeceptionUnitOf(hex, clock.sideToMove)) return true;
    }
    return std::ranges::any_of(ownHexes(), [this](HexCoord hex) { return stackAt(hex).any(isDeceptionUnit); });
}

HeapString TurnStartLayer::deployDeceptionUnit(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy) {
    return moveDeceptionUnit(unit, from, to, redeploy) ? "" : turnStartMessage;
}

bool TurnStartLayer::canDeployDeception(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy) const {
    const auto refuseWith = [this](const char* reason) {
        turnStartMessage = reason;
        return false;
    };
    if (!isDeceptionUnit(unit)) return refuseWith("Unit is not a Deception Unit");

    // With a deceptionRange of 4, a first deployment may reach 12 hexes and a redeployment 8.
    const int limit = (redeploy ? 2 : 3) * parameters.deceptionRange[unit.side()];
    if (!map.contains(from) || !map.contains(to) || hexDistance(from, to) > limit) {
        return refuseWith("Distance exceeds valid range for deploying Deception Units");
    }
    if (!unit.isUnmoved()) return refuseWith("Deception Units cannot move and deploy in same turn");
    if (unit.has(Status::Fixed)) return refuseWith("Fixed Deception Units cannot deploy");
    if (redeploy && !canRedeployDeception()) {
        return refuseWith("Deception Units can only be redeployed on midnight turn");
    }
    return true;
}

bool TurnStartLayer::moveDeceptionUnit(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy) {
    if (!canDeployDeception(unit, from, to, redeploy)) return false;

    UnitStack& source = redeploy ? deceptionStacks[from] : stacks[from];
    const int position = source.positionOf(unit);
    // A position of 0 means that the unit is not in the source stack, which depends on redeploy:
    // deployed units are looked up in deceptionStacks, others in stacks.
    if (position == 0) {
        turnStartMessage = "Unit is not a Deception Unit";
        return false;
    }
    HexUnit& deployed = *source.unitAt(position);
    // Spends the whole allowance, so that the unit has no movement left after deploying. These
    // changes go through a reference into the source stack and must come before the move.
    deployed.movementUsed = movementAllowance(deployed);
    deployed.clear(Status::Disrupted | Status::TravelMode);
    source.moveToBottomOf(deceptionStacks[to], deployed);
    return true;
}

HeapString TurnStartLayer::checkDeceptionUnits(PairList& changedHexes) {
    HeapString report;
    for (HexCoord hex : deceptionStacks.occupiedHexes()) {
        const auto announce = [&](const char* event) {
            report += event + hexAtText(hex) + '\n';
            changedHexes.appendOnce(hex);
        };
        if (detectDeceptionUnit(hex)) announce("Deception Unit detected");
        if (recallDeceptionUnits(hex)) announce("Deception Unit recalled");
    }
    return report;
}

// Removes at most one unit per call: the first enemy one whose own roll succeeds. A
// deceptionDetect of 25 gives each unit rolled for a chance of 0.25. No roll is made unless the
// side to move is within the enemy's deceptionRange of the hex.
bool TurnStartLayer::detectDeceptionUnit(HexCoord hex) {
    const Side enemy = enemySide();
    if (isEnemyHex(hex) || !withinRangeOfSide(hex, parameters.deceptionRange[enemy], clock.sideToMove)) return false;

    UnitStack& deployed = deceptionStacks[hex];
    const auto detected = std::ranges::find_if(deployed, [&](const HexUnit& unit) {
        return unit.side() == enemy && randomUniform() < parameters.deceptionDetect[enemy] / 100.0;
    });
    if (detected == deployed.end()) return false;
    deployed.erase(detected);
    return true;
}

bool TurnStartLayer::recallDeceptionUnits(HexCoord hex) {
    if (!isOwnHex(hex)) return false;

    UnitStack& deployed = deceptionStacks[hex];
    bool recalled = false;
    // Runs over a selection instead of the stack itself, because each recall takes a unit out of
    // that stack.
    for (const HexUnit& unit : deployed.select(deployed.allPositions())) {
        if (unit.side() != clock.sideToMove) continue;
        deployed.moveToTopOf(stacks[hex], unit);
        recalled = true;
    }
    return recalled;
}

}  // namespace dunmarch

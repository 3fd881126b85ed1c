/*
 * Resolves a prepared assault: both losses are drawn from the same totals and applied to the
 * units, and the state of the survivors then decides who prevails. If the attackers do, defenders
 * that can move try to retreat, those that remain are captured in whole or in part, and the
 * attackers enter once nothing but supplies is left. `LossShares` carries the running loss of one
 * side and turns each unit's share into steps. The order matters throughout, since each stage
 * reads the stacks as the previous one left them.
 */
#include <algorithm>

#include "rules/assault_layer.h"

namespace dunmarch {
namespace {

/// Deals one side's loss out to its units, a random share each, and the rest to the last.
class LossShares {
public:
    // `unitCount` must match the number of units that will draw, because the last one is
    // recognized by counting down.
    LossShares(int totalLoss, int unitCount) : loss(totalLoss), units(unitCount), unitsLeft(unitCount) {}

    // Each draw must be followed by `settle` before the next, since `taken` grows there. With a
    // loss of 10 among 3 units the limit is 10 * 2 / 3 + 1 = 7, so a random number below 1 gives a
    // share of 0 to 6, about a third of the loss on average. The last unit takes what is left, and
    // the floor of 0 covers the case where more than the loss has already been taken.
    int drawShare() {
        const int shareLimit = loss * 2 / units + 1;
        const int share = static_cast<int>(randomUniform() * shareLimit);
        return std::max(--unitsLeft == 0 ? loss - taken : std::min(share, loss - taken), 0);
    }

    /// Turns the unit's share into the steps of strength that it loses.
    int settle(const HexUnit& unit, int share) {
        int steps = std::min(lossInSteps(unit, share), unit.strength);
        if (remnantWipedOut(unit, steps)) steps = unit.strength;
        // Steps of units that do not count men weigh ten each, so 3 such steps use up 30 of the
        // loss.
        taken += unit.unit->countsMen() ? steps : 10 * steps;
        tally(perCategory, unit, steps);
        return steps;
    }

    static void tally(StrengthTotals& totals, const HexUnit& unit, int steps) {
        const StrengthCategory category = unit.unit->strengthCategory();
        if (category != StrengthCategory::None) totals[category] += steps;
    }

    StrengthTotals perCategory;

private:
    int loss;
    int units;
    int unitsLeft;
    int taken = 0;
};

HeapString lossListText(const StrengthTotals& losses) {
    HeapString text;
    for (const StrengthCategory category : allStrengthCategories) {
        const int amount = losses[category];
        if (amount != 0) text += joinText(text.empty() ? "" : ", ", amount, ' ', strengthNounLower(category, amount));
    }
    return text.empty() ? "0" : text;
}

bool canGetAway(const HexUnit& unit) {
    const bool isUnlimberedGun = unit.unit->isTowedGun() && !unit.has(Status::TravelMode);
    return unit.unit->speed != 0 && !isUnlimberedGun;
}

StackPositions positionsWhere(const UnitStack& stack, auto isWanted) {
    StackPositions positions = stack.allPositions();
    std::erase_if(positions, [&](int position) { return !isWanted(*stack.unitAt(position)); });
    return positions;
}

}  // namespace

HeapString AssaultLayer::resolveAssault() {
    if (HeapString refusal = checkAssaultReady(); !refusal.empty()) return refusal;

    clearUnitStateBitsAt(assaultedHex, Status::Fixed);
    if (!isPhased()) spendAttackerMovement();
    // Both losses are drawn before either is applied, so the defender's casualties do not lessen
    // the loss it inflicts.
    const AssaultLosses losses = drawAssaultLosses();
    HeapString report = "Loss of " + lossListText(applyDefenderLosses(losses.defender)) + " to defender\n";
    report += "    and " + lossListText(applyAttackerLosses(losses.attacker)) + " to attacker\n";

    if (attackerFails()) {
        report += "Attacker fails to take hex\n";
    } else {
        // Retreat comes first so that units which get away escape capture. If units other than
        // supplies still hold the hex afterwards, the attackers stay where they are.
        retreatDefenders();
        report += captureDefenders();
        if (onlySupplyUnits(assaultedHex)) advanceAttackers();
        report += "Defender defeated\n";
    }
    clearAssault();
    return report;
}

void AssaultLayer::spendAttackerMovement() {
    for (const auto& [unit, hex] : attackers()) {
        unit.spendMovement(twoThirdsAllowance(unit));
        if (movementAllowance(unit) - unit.movementUsed < reserveAllowance(unit)) unit.clear(Status::MovementReserved);
    }
}

// --- Losses

AssaultLayer::AssaultLosses AssaultLayer::drawAssaultLosses() {
    recomputeTotals();
    const Side side = clock.sideToMove;
    const auto draw = [&] {
        return AssaultLosses{
            parameters.assaultAttackerLoss(totals.defence(), totals.defenderModifier, side, lossAdjustment),
            parameters.assaultDefenderLoss(totals.attack(), totals.attackModifier(), otherSide(side), lossAdjustment)};
    };
    const AssaultLosses first = draw();
    if (!hasRule(Rule::OptionalAssaultResults)) return first;
    const AssaultLosses second = draw();
    // Whole division drops the half: draws of 7 and 10 give 8.
    return {(first.attacker + second.attacker) / 2, (first.defender + second.defender) / 2};
}

StrengthTotals AssaultLayer::applyDefenderLosses(int loss) {
    LossShares shares(loss, totals.defenderCount);
    for (HexUnit& unit : defenders()) {
        const int share = shares.drawShare();
        markAssaulted(unit, lossFatigue(unit, share), /*doubleFatigue=*/false);
        if (losesNerve(unit, share)) disruptUnit(unit);
        if (applyStepLosses(unit, shares.settle(unit, share))) eliminateUnit(assaultedHex, unit);
    }
    return shares.perCategory;
}

StrengthTotals AssaultLayer::applyAttackerLosses(int loss) {
    LossShares shares(loss, totals.attackerCount);
    const double shock = attackerDisruptionFactor();
    for (const auto& [unit, hex] : attackers()) {
        unit.set(Status::Moved | Status::Active | Status::FiredThisTurn);
        const int share = shares.drawShare();
        markAssaulted(unit, lossFatigue(unit, share), /*doubleFatigue=*/true);
        // The factor weighs on the test of nerve alone; the steps lost come from the plain share.
        if (losesNerve(unit, static_cast<int>(share * shock))) unit.set(Status::Disrupted);
        // An attacker that is destroyed is not listed among the eliminated units.
        if (applyStepLosses(unit, shares.settle(unit, share))) stacks[hex].remove(unit);
    }
    return shares.perCategory;
}

double AssaultLayer::attackerDisruptionFactor() const {
    // The floor of -99 keeps the divisor at 1 or more. A modifier of 0 gives 2 by day and 4 by
    // night, and -50 gives 4 and 8.
    const int cover = std::max(parameters.terrainCombatModifier[effectiveTerrain(assaultedHex)], -99);
    return 200.0 / (cover + 100) * (isDaytime() ? 1 : 2);
}

// --- The outcome

bool AssaultLayer::attackerFails() {
    // `all_of` is true for an empty list, so a hex without fighting defenders passes on to the
    // next test. There, an unoccupied hex falls even to spent attackers, while one still holding
    // units needs at least one attacker that is neither disrupted nor broken.
    if (!std::ranges::all_of(defenders(), &HexUnit::isDisruptedOrBroken)) return true;
    const auto isSpent = [](const Attacker& attacker) { return attacker.unit.isDisruptedOrBroken(); };
    return isOccupied(assaultedHex) && std::ranges::all_of(attackers(), isSpent);
}

void AssaultLayer::retreatDefenders() {
    clearUnitStateBitsAt(assaultedHex, Status::DiggingIn | Status::BridgeOps | Status::RailMode | Status::LayingMines |
                                           Status::Clearing);
    const StackPositions movers = positionsWhere(stacks[assaultedHex], canGetAway);
    if (movers.empty() || onlySupplyUnits(assaultedHex)) return;

    const Side side = occupyingSide(assaultedHex);
    const MovingGroup group = movingGroup(assaultedHex, movers);
    const auto isOpen = [&](HexCoord hex) {
        if (occupyingSide(hex) == otherSide(side) || testHexFlag(hex, anyMines)) return false;
        // A hex held by the retreating side stays open even in an enemy zone of control; an empty
        // one does not.
        if (!isOccupied(hex) && inEnemyZoc(hex, side)) return false;
        // The movers go together, so one unit that does not fit closes the hex to the group.
        return std::ranges::all_of(selectedUnits(assaultedHex, movers), [&](const HexUnit& unit) {
            return checkStacking(unit, assaultedHex, hex, group) != 0;
        });
    };
    std::optional<HexCoord> refuge;
    RandomPick pick;
    for (const auto [direction, hex] : map.neighbors(assaultedHex)) {
        if (isOpen(hex) && pick.accept()) refuge = hex;
    }
    if (refuge) moveUnitsToHex(assaultedHex, *refuge, movers);
}

HeapString AssaultLayer::captureDefenders() {
    if (testHexFlag(assaultedHex, anyFortification)) setHexFlag(assaultedHex, HexFlag::ReducedFortification);

    StrengthTotals captured;
    for (HexUnit& unit : defenders()) {
        const bool surrenders = !canGetAway(unit) || (hasRule(Rule::OptionalSurrender) && unit.has(Status::Broken));
        // Halving rounds down: a unit of 7 loses 3, and one of 1 loses nothing and stays.
        const int steps = surrenders ? unit.strength : unit.strength / 2;
        if (steps == 0) continue;
        LossShares::tally(captured, unit, steps);
        if (applyStepLosses(unit, steps)) eliminateUnit(assaultedHex, unit);
    }
    return captured == StrengthTotals{} ? "" : "Defenders have " + lossListText(captured) + " captured\n";
}

void AssaultLayer::advanceAttackers() {
    for (HexUnit& supplies : stacks[assaultedHex]) {
        supplies.toggle(Status::Captured);
        // Supplies of 9 become 4, but a strength of 1 is kept rather than halved to 0.
        if (supplies.strength / 2 != 0) supplies.strength /= 2;
    }
    clearHexFlag(assaultedHex, HexFlag::Changed);

    for (const auto [direction, hex] : map.neighbors(assaultedHex)) {
        const StackPositions movers =
            positionsWhere(stacks[hex], [](const HexUnit& unit) { return unit.has(PhaseMark::Attacking); });
        if (movers.empty()) continue;
        for (HexUnit& unit : selectedUnits(hex, movers)) {
            // The mark goes before the move, because `clearAssault` searches the neighbors and
            // would miss a unit already inside the target hex.
            unit.clear(PhaseMark::Attacking);
            if (testHexFlag(assaultedHex, HexFlag::Chemicals)) unit.set(Status::Disrupted);
        }
        moveUnitsToHex(hex, assaultedHex, movers);
        spotAdjacentEnemies(assaultedHex);
    }
    if (testHexFlag(assaultedHex, anyMinesOrObstacles)) setHexFlag(assaultedHex, HexFlag::Breached);
}

}  // namespace dunmarch

/*
 * Lets units near an action fire in response, in two steps that share `reaction`.
 * `opportunityFire` or `aaFire` first resets it to the target hex, draws a firing hex and a unit,
 * and records the line of fire. `fireReport` or `aaFireReport` then resolves the shot and clears
 * the firing hex, so that a second call reports nothing. The eligibility checks read the target
 * hex from `reaction`, so it must be set before they run.
 */
#include "rules/reaction_fire_layer.h"

namespace dunmarch {
namespace {

/// How far from the action, in columns and rows, a unit may stand and still react.
constexpr int reactionRadius = 20;

/// The position of one of the units that qualify, each with the same chance; 0 when none does.
int pickPosition(const UnitStack& stack, auto qualifies) {
    RandomPick pick;
    int choice = 0;
    int position = 0;
    for (const HexUnit& unit : stack) {
        ++position;
        // `accept` is asked just for units that qualify, as each call enters one more candidate;
        // the last one accepted replaces those before it.
        if (qualifies(unit) && pick.accept()) choice = position;
    }
    return choice;
}

}  // namespace

// --- Opportunity fire

bool ReactionFireLayer::opportunityFire(HexCoord hex, bool afterMovement) {
    reaction = {.targetHex = hex};
    if (!isOccupied(hex)) {
        shotCounter = 1;
        return false;
    }
    if (!isSpotted(hex)) return false;

    RandomPick pick;
    for (const HexCoord from : occupiedHexes(map.clampSquare(hex, reactionRadius))) {
        if (occupyingSide(from) == occupyingSide(hex)) continue;
        if (!stacks[from].any([&](const HexUnit& unit) { return canReact(unit, from, afterMovement); })) continue;
        // Distance and earlier shots thin the fire out: from 4 hexes away, with `shotCounter` at
        // 3, the chance is `reactionBase` / 15. The added 1 keeps a distance of 0 from dividing by
        // zero.
        const double chance = reactionBase / (hexDistance(from, hex) + 1) / shotCounter;
        if (randomUniform() < chance && pick.accept()) reaction.firingHex = from;
    }

    if (hasPendingFire()) {
        const HexCoord from = reaction.firingHex;
        reaction.firerPosition =
            pickPosition(stacks[from], [&](const HexUnit& unit) { return canReact(unit, from, afterMovement); });
        // Without a valid target the shot is withdrawn, which also sets `shotCounter` back to 1
        // below.
        if (!commitReaction()) reaction.firingHex = noHex;
    }
    shotCounter = hasPendingFire() ? shotCounter + 1 : 1;
    return hasPendingFire();
}

bool ReactionFireLayer::canReact(const HexUnit& unit, HexCoord from, bool afterMovement) const {
    if (unit.is(UnitClass::Naval)) return false;
    // Right after a move, indirect fire reacts from no farther than the next hex.
    if (afterMovement && unit.has(Capability::IndirectFire) && hexDistance(from, reaction.targetHex) > 1) return false;
    return validateFireAtHex(unit, from, reaction.targetHex);
}

bool ReactionFireLayer::commitReaction() {
    const HexCoord from = reaction.firingHex;
    const HexCoord target = reaction.targetHex;
    HexUnit& firer = *stackUnitAt(from, reaction.firerPosition);
    reaction.targetPosition = chooseTarget(firer, from, target);
    // Leaves before anything is spotted, recorded or turned, so a failed choice changes nothing
    // but `reaction`.
    if (reaction.targetPosition == 0) return false;

    if (canSee(from, target)) spotted[occupyingSide(target)][from] = SpotState::Identified;
    setLastFire(firer.edgePosition, from, stackUnitAt(target, reaction.targetPosition)->edgePosition, target);
    turnUnitToward(firer, from, target);
    return true;
}

int ReactionFireLayer::chooseTarget(const HexUnit& firer, HexCoord from, HexCoord target) const {
    using Preference = bool (*)(const HexUnit&);
    constexpr auto preferences = std::to_array<Preference>({
        [](const HexUnit& unit) { return unit.has(PhaseMark::Attacking); },
        [](const HexUnit& unit) { return !unit.isDisruptedOrBroken(); },
        [](const HexUnit&) { return true; },
    });
    // Preference outranks armour: an anti-tank firer tries attacking units that are protected,
    // then any attacking unit, and only then those in good order. It thus takes attacking infantry
    // before an idle tank.
    for (const Preference isPreferred : preferences) {
        for (const bool armourOnly : {true, false}) {
            if (armourOnly && !firer.unit->isAntiTankType()) continue;
            const int position = pickPosition(stacks[target], [&](const HexUnit& unit) {
                return isPreferred(unit) && (!armourOnly || isProtected(unit, target)) &&
                       validateFireAtUnit(firer, from, unit, target);
            });
            if (position != 0) return position;
        }
    }
    return 0;
}

bool ReactionFireLayer::targetIsFlyingHelicopter() {
    const HexUnit* target =
        map.contains(reaction.targetHex) ? stackUnitAt(reaction.targetHex, reaction.targetPosition) : nullptr;
    return target != nullptr && target->isFlyingHelicopter();
}

HeapString ReactionFireLayer::firingUnitLine(const HexUnit& firer) const {
    return joinText("Firing unit: ", unitTextPair(firer, reaction.firingHex), '\n');
}

HeapString ReactionFireLayer::fireReport() {
    if (!hasPendingFire()) return {};
    const auto [from, target, firerPosition, targetPosition] = reaction;
    const StackPositions group = collectFiringGroup(from, target, firerPosition);
    HeapString report;
    // These lines read `reaction.firingHex`, so they are written before it is cleared.
    for (const HexUnit& firer : selectedUnits(from, group)) report += firingUnitLine(firer);
    reaction.firingHex = noHex;
    return report + resolveFire(from, target, group, targetPosition, Munition::Ordinary);
}

// --- AA fire

bool ReactionFireLayer::canFireAa(const HexUnit& unit, HexCoord from, bool highFlying) const {
    const int distance = hexDistance(from, reaction.targetHex);
    return unit.unit->aaAttack != 0 && !unit.has(Status::Broken) && !unit.has(PhaseMark::FiredAa) &&
           distance >= unit.unit->aaMinRange && distance <= unit.unit->aaRange &&
           (!highFlying || unit.is(UnitType::HeavyAntiAircraft));
}

bool ReactionFireLayer::aaFire(HexCoord hex, bool highFlying) {
    reaction = {.targetHex = hex};
    RandomPick pick;
    for (const HexCoord from : occupiedHexes(map.clampSquare(hex, reactionRadius))) {
        // Here the side to move is what counts, not who holds the target hex, which may be empty.
        if (occupyingSide(from) == clock.sideToMove) continue;
        const int position =
            pickPosition(stacks[from], [&](const HexUnit& unit) { return canFireAa(unit, from, highFlying); });
        // One unit is drawn per hex and then one hex among them, so a hex with a single gun is as
        // likely to fire as one with three.
        if (position != 0 && pick.accept()) reaction = {from, hex, position};
    }
    if (!hasPendingFire()) return false;

    HexUnit& firer = *stackUnitAt(reaction.firingHex, reaction.firerPosition);
    setLastFire(firer.edgePosition, reaction.firingHex, HexDirection::None, hex);
    if (!firer.has(Status::BridgeOps | Status::HasBridge)) turnUnitToward(firer, reaction.firingHex, hex);
    return true;
}

HeapString ReactionFireLayer::aaFireReport(HexUnit& airUnit) {
    if (!hasPendingFire()) return {};
    HexUnit& firer = *stackUnitAt(reaction.firingHex, reaction.firerPosition);
    // Built in its own statement because it needs the firing hex that `std::exchange` clears
    // below; within one expression the order would not be guaranteed.
    const HeapString heading = firingUnitLine(firer);
    return heading + aaFireResult(firer, std::exchange(reaction.firingHex, noHex), airUnit, reaction.targetHex);
}

void ReactionFireLayer::clearAaFiredMarks(HexCoord hex) {
    // Covers the same square as `aaFire`, so every unit that could have been chosen against this
    // hex loses its mark, whatever its side.
    for (const HexCoord from : occupiedHexes(map.clampSquare(hex, reactionRadius))) {
        for (HexUnit& unit : stacks[from]) unit.clear(PhaseMark::FiredAa);
    }
}

}  // namespace dunmarch

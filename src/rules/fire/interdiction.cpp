/*
 * Lets enemy aircraft or a deception unit disturb units on the move. Both work in two steps: a
 * first call tests the conditions, rolls and keeps the outcome in a member flag, and a report call
 * then clears the flag and carries out the effect. The report calls do not look at the flag, so
 * the caller must ask for them only after a hit.
 */
#include <algorithm>

#include "rules/special_attack_layer.h"

namespace dunmarch {

const HexUnit* SpecialAttackLayer::pickInterdictionAirUnit() const {
    const HexUnit* choice = nullptr;
    RandomPick pick;
    for (const HexUnit& unit : airUnits) {
        const bool patrols =
            !unit.unit->isHeavyBomberOrReconAircraft() && !unit.has(Capability::SingleUse | Capability::JetAircraft);
        if (unit.side() != clock.sideToMove && patrols && pick.accept()) choice = &unit;
    }
    return choice;
}

bool SpecialAttackLayer::interdiction(HexCoord hex) {
    const int effort = parameters.airInterdiction[otherSide(clock.sideToMove)];
    if (!isDaytime() || visibility == 1 || effort == 0 || pickInterdictionAirUnit() == nullptr) return false;

    // With 600 travelling, effort 50 and maximum stacking 1200 the chance is 30000 / 120000 =
    // 0.25. A terrain modifier of -20 makes it 0.2, and dawn or dusk 0.1.
    double chance = 1.0 * travelModeStackingValue(hex) * effort / (std::max(parameters.maximumStacking, 1) * 100.0);
    chance *= (parameters.terrainCombatModifier[effectiveTerrain(hex)] + 100) / 100.0;
    if (isDawnTurn() || isDuskTurn()) chance *= 0.5;
    if (hasRule(Rule::LowVisibilityAirEffects)) chance *= parameters.levelPercent(visibility) / 100.0;
    interdictionHit = randomUniform() < chance;
    return interdictionHit;
}

HeapString SpecialAttackLayer::interdictionReport(HexCoord hex) {
    interdictionHit = false;
    HexUnit* target = nullptr;
    RandomPick pick;
    for (HexUnit& unit : stacks[hex]) {
        if (unit.isInTravelOrRailMode() && pick.accept()) target = &unit;
    }
    // Picked afresh, so it need not be the aircraft found during the roll. Without an aircraft or
    // a travelling target the report is empty.
    const HexUnit* attacker = pickInterdictionAirUnit();
    if (target == nullptr || attacker == nullptr) return {};
    return airStrikeAtUnit(*attacker, *target, hex, AirAttack::Interdiction);
}

bool SpecialAttackLayer::deception(HexCoord hex, Selection positions) {
    const Side enemy = otherSide(occupyingSide(hex));
    const auto isOnTheRoad = [](const HexUnit& unit) {
        return unit.has(Status::TravelMode) && !unit.isFlyingHelicopter();
    };
    if (!isValidSelection(hex, positions) || std::ranges::none_of(selectedUnits(hex, positions), isOnTheRoad) ||
        !deceptionUnitInRange(hex, enemy)) {
        return false;
    }
    deceptionHit = randomUniform() < parameters.deceptionEffect[enemy] / 100.0;
    return deceptionHit;
}

HeapString SpecialAttackLayer::deceptionReport(HexCoord hex, Selection positions) {
    deceptionHit = false;
    if (!isValidSelection(hex, positions)) return {};
    for (HexUnit& unit : selectedUnits(hex, positions)) {
        if (!unit.has(Status::TravelMode)) continue;
        // A broken unit is not marked disrupted as well, but like the others it loses the rest of
        // its movement.
        if (!unit.has(Status::Broken)) unit.set(Status::Disrupted);
        unit.movementUsed = movementAllowance(unit);
    }
    return "*** Movement disrupted by Deception Unit ***";
}

}  // namespace dunmarch

/*
 * Keeps a unit's condition: fatigue and status flags feed its morale, combat results add to them,
 * and rallying takes back one step.
 */
#include "rules/unit_status_layer.h"

#include <algorithm>

#include "model/battle/unit_queries.h"

namespace dunmarch {

int moraleLevel(const HexUnit& unit) {
    constexpr int exhaustionPenalty = 4;

    // Full fatigue costs 4 in place of the fatigue level, not on top of it.
    int penalty = unit.fatigue == maxFatigue ? exhaustionPenalty : fatigueLevel(unit);
    if (unit.has(Status::LowAmmo | Status::LowFuel)) ++penalty;
    if (unit.isDisruptedOrBroken()) ++penalty;
    if (unit.has(Status::Isolated)) ++penalty;
    // Raising quality to at least the penalty keeps the result from going negative: quality 3 with
    // penalty 5 gives 5 - 5 = 0.
    return std::max(toInt(unit.unit->quality), penalty) - penalty;
}

bool moraleCheck(const HexUnit& unit) {
    return randomInt(6) <= moraleLevel(unit);
}

void UnitStatusLayer::markFired(HexUnit& target, int fatigue) {
    addFatigue(target, fatigue);
    target.set(Status::UnderFire | Status::Active);
}

void UnitStatusLayer::markAssaulted(HexUnit& unit, int fatigue, bool doubleFatigue) {
    addFatigue(unit, doubleFatigue ? 2 * fatigue : fatigue);
    unit.set(Status::Moved | Status::HasAssaulted | Status::Active);
}

bool UnitStatusLayer::disruptUnit(HexUnit& unit) {
    if (!unit.isDisruptedOrBroken()) {
        unit.set(Status::Disrupted);
    } else if (unit.has(Status::Disrupted) && unit.fatigue == maxFatigue && !unit.is(UnitClass::Naval)) {
        unit.clear(Status::Disrupted | Status::BridgeOps | Status::HasBridge);
        unit.set(Status::Broken);
    } else {
        return false;
    }
    unit.clear(Status::DiggingIn);
    unit.clear(PhaseMark::Attacking);
    return true;
}

void UnitStatusLayer::rallyStep(HexUnit& unit) {
    // A Broken unit loses Broken and the toggle makes it Disrupted; a Disrupted one just has
    // Disrupted toggled off. The unit must be in one of these states, since the toggle would
    // disrupt one in good order.
    if (!unit.has(Status::Disrupted)) unit.clear(Status::Broken);
    unit.toggle(Status::Disrupted);
}

}  // namespace dunmarch

/*
 * Brings the air units of the side to move up to date. Each one first recovers, rallies or becomes
 * available again; only then, under the visibility rule, are surplus ready units grounded at
 * random, because that step counts the units as upkeep has left them. Losses in strength are made
 * good separately by recoverAirUnitLosses.
 */
#include <algorithm>

#include "rules/turn/report_lines.h"
#include "rules/turn_start_layer.h"

namespace dunmarch {
namespace {

// These are second names for shared status bits: whatever reads Fixed or LowAmmo on an air unit
// sees these marks.
constexpr Status unavailable = Status::Fixed;
constexpr Status grounded = Status::LowAmmo;

}  // namespace

void TurnStartLayer::airUnitUpkeep() {
    for (HexUnit& unit : airUnits) {
        if (unit.side() == clock.sideToMove) upkeepAirUnit(unit);
    }
    if (hasRule(Rule::LowVisibilityAirEffects)) limitAirUnitsByVisibility();
}

void TurnStartLayer::upkeepAirUnit(HexUnit& unit) const {
    // An active unit only loses this mark; recovery, rally and availability wait for a later call.
    if (unit.has(Status::Active)) return unit.clear(Status::Active);

    if (unit.fatigue > 0) unit.fatigue = std::max(0, unit.fatigue - drawFatigue(fatigueRecoveryRate()));
    if (unit.isDisruptedOrBroken()) {
        if (moraleCheck(unit)) rallyStep(unit);
    } else if (unit.has(Status::MissionFlown)) {
        if (percentRoll(parameters.airAvailability[clock.sideToMove])) unit.clear(Status::MissionFlown);
        // Once flown, a single-use unit becomes unavailable whatever the availability roll gave.
        if (unit.has(Capability::SingleUse)) unit.set(unavailable);
    }
}

void TurnStartLayer::limitAirUnitsByVisibility() {
    int active = 0;
    std::vector<HexUnit*> ready;
    for (HexUnit& unit : airUnits) {
        unit.clear(grounded);
        if (unit.side() != clock.sideToMove) continue;
        if (unit.strength != 0 && !unit.has(unavailable)) ++active;
        if (isAirUnitReady(unit)) ready.push_back(&unit);
    }

    // With 10 active units and a level of 40 percent, 4 may stay ready; if 6 are ready, 2 get
    // grounded.
    const int limit = std::max(0, percentOf(active, parameters.levelPercent(visibility)));
    while (std::ssize(ready) > limit) {
        RandomPick pick;
        HexUnit* chosen = ready.front();
        for (HexUnit* unit : ready) {
            if (pick.accept()) chosen = unit;
        }
        chosen->set(grounded);
        std::erase(ready, chosen);
    }
}

HeapString TurnStartLayer::recoverAirUnitLosses(EventPositions& replenishedAirUnitPositions) {
    const int percent = parameters.unitRecovery[clock.sideToMove];
    int count = 0;
    int position = 0;
    for (HexUnit& unit : airUnits) {
        // Counted before anything is skipped, so that it stays the unit's position in airUnits,
        // from 1.
        ++position;
        const int missing = unit.fullStrength() - unit.strength;
        if (unit.side() != clock.sideToMove || missing <= 0 || unit.has(Status::Broken)) continue;

        // The percentage works twice: at 30 percent with 10 missing, three times in ten the unit
        // regains 3.
        const int gain = percentRoll(percent) ? randomRound(percent * missing, 100) : 0;
        if (gain == 0) continue;
        unit.strength += gain;
        replenishedAirUnitPositions.push_back(position);
        ++count;
    }
    return countLine(count, "air unit", "recovered losses");
}

}  // namespace dunmarch

/*
 * Moves the battle from phase to phase and plays out what happens when a side's turn starts:
 * weather, supply changes, arrivals, releases and withdrawals. The clock advances first and the
 * per-turn marks are cleared when a movement phase begins; the start report then works from the
 * phase and side the clock shows. Each event adds its text to the report and its positions or
 * hexes to the lists the caller passes in.
 */
#include <algorithm>

#include "model/battle/weather.h"
#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

constexpr StatusFlags marksOfOneTurn =
    Status::HasAssaulted | Status::HasFired | Status::MovementReserved | Status::Deploying;

/// Unlike `std::clamp`, takes bounds in the wrong order, as a file may give them.
int keptWithin(int value, int minimum, int maximum) {
    // With minimum 5 and maximum 2, a value of 3 gives 5 and a value of 7 gives 2.
    return value < minimum ? minimum : std::min(value, maximum);
}

bool tossesHeads() {
    return randomUniform() < 0.5;
}

}  // namespace

bool ScenarioLayer::battleCanContinue() const {
    PerSide<bool> hasTarget{};
    for (const HexCoord hex : objectives.allHexes()) {
        const ObjectiveCell& objective = objectives[hex];
        if (objective.nationality == Nationality::None) continue;
        // An objective is a target for the side that does not own it; any other owned cell is a
        // target for its own side.
        hasTarget[objective.isObjective() ? otherSide(objective.side()) : objective.side()] = true;
    }
    // With no targets at all there is nothing to decide the end by, so the battle goes on.
    if (!hasTarget[0] && !hasTarget[1]) return true;

    const auto hasSomethingToFightFor = [&](Side side) { return isSide(side) && hasTarget[side]; };
    for (const HexCoord hex : occupiedHexes()) {
        if (hasSomethingToFightFor(occupyingSide(hex))) return true;
    }
    return std::ranges::any_of(scheduledReinforcements, [&](const ScheduledReinforcement& reinforcement) {
        return hasSomethingToFightFor(reinforcement.group.side());
    });
}

bool ScenarioLayer::advancePhase(int turnHours, bool phased) {
    // The clock is left alone when the battle cannot continue.
    if (!battleCanContinue() || !clock.advance(firstSide, turnHours, phased)) return false;
    if (clock.phase == Phase::Movement) {
        clearUnitStateBits(marksOfOneTurn);
        resetTurnCounters();
        applyAirAvailabilityChanges();
    }
    return true;
}

void ScenarioLayer::clearUnitStateBits(StatusFlags bits) {
    for (const HexCoord hex : occupiedHexes()) clearUnitStateBitsAt(hex, bits);
}

void ScenarioLayer::clearUnitStateBitsAt(HexCoord hex, StatusFlags bits) {
    for (HexUnit& unit : stacks[hex]) unit.clear(bits);
}

void ScenarioLayer::resetTurnCounters() {
    for (const HexCoord hex : deceptionStacks.occupiedHexes()) {
        for (HexUnit& unit : deceptionStacks[hex]) unit.movementUsed = 0;
    }
    for (const HexCoord hex : occupiedHexes()) {
        for (HexUnit& unit : stacks[hex]) {
            // Asked before movementUsed is zeroed, so that it speaks of the movement just ended.
            if (!unit.isUnmoved()) unit.set(Status::Active);
            unit.movementUsed = 0;
        }
    }
    airStrikeCounts.fill(0);
}

HeapString ScenarioLayer::turnStartReport(bool isMidnight, TurnStartEvents& events) {
    if (clock.phase != Phase::Movement) return {};
    // Weather changes once a turn, with the first side. The ground goes first because a weather
    // file may also set new visibility limits, which updateVisibility then applies.
    if (clock.sideToMove == firstSide) {
        if (isMidnight) updateGroundCondition();
        updateVisibility();
    }

    HeapString report;
    if (visibilityTrend < 0) report += "*** Visibility is worsening ***\n";
    if (visibilityTrend > 0) report += "*** Visibility is improving ***\n";
    if (isMidnight) report += applySupplyVariations(events.supplyChanges);
    report += arriveReinforcements(events.arrivals);
    report += releaseScheduledUnits(events.releases, events.changedHexes);
    report += withdrawUnits(events.withdrawals, events.changedHexes);
    report += removeSingleUseUnits(events.changedHexes);
    // Follows the events above, so that hexes they flagged are collected in the same report.
    collectChangedHexes(events.changedHexes);
    clearTurnGrids();
    return report;
}

// --- Weather

void ScenarioLayer::updateVisibility() {
    if (visibilityTrend != 0) {
        if (tossesHeads()) visibilityTrend = 0;
    } else if (randomUniform() < 0.1) {
        visibilityTrend = tossesHeads() ? 1 : -1;
    }
    const int next = keptWithin(visibility + visibilityTrend, visibilityMin, visibilityMax);
    // The trend is taken from the real change: at a limit it falls to 0 and nothing is reported,
    // while a maximum lowered from 8 to 5 pulls visibility down and shows as worsening.
    visibilityTrend = next > visibility ? 1 : next < visibility ? -1 : 0;
    visibility = next;
}

void ScenarioLayer::updateGroundCondition() {
    // A weather file that exists but has no forecast for this date still rules out the random
    // change.
    if (hasRule(Rule::ProgrammedWeather) && applyWeatherFile()) return;
    if (randomUniform() >= 0.2) return;
    const int direction = tossesHeads() ? 1 : -1;
    const int steps = tossesHeads() ? 1 : 2;
    groundCondition = static_cast<GroundCondition>(
        keptWithin(toInt(groundCondition) + direction * steps, toInt(groundConditionMin), toInt(groundConditionMax)));
}

bool ScenarioLayer::applyWeatherFile() {
    const auto [fileFound, forecast] = readWeatherFile(clock.date);
    if (forecast) {
        chooseGroundCondition(forecast->percentages);
        visibilityMin = forecast->visibilityMin;
        visibilityMax = forecast->visibilityMax;
    }
    return fileFound;
}

void ScenarioLayer::chooseGroundCondition(const PerGroundCondition<int>& percentages) {
    // The roll is 0 to 99. With 20, 30 and 50 percent, 19 picks the first condition, 20 the second
    // and 50 the third. If the sum stays at or below the roll, the ground keeps its condition.
    const int roll = static_cast<int>(randomUniform() * 100);
    // Wide enough that large percentages from a file cannot overflow the sum.
    std::int64_t sum = 0;
    for (const GroundCondition condition : allGroundConditions) {
        sum += percentages[condition];
        if (sum > roll) {
            groundCondition = condition;
            return;
        }
    }
}

// --- Supply variations

HeapString ScenarioLayer::applySupplyVariations(EventPositions& supplyChanges) {
    std::optional<int> total;
    for (auto next = supplyVariations.begin(); next != supplyVariations.end();) {
        // Steps on before the variation is applied, since a one-shot variation is unlinked there.
        const SupplyVariation& variation = *next++;
        if (!fallsDue(variation.date, variation.side, variation.percent)) continue;
        total = total.value_or(0) + variation.delta;
        // Taken while the variation is still listed. Positions count the list as it stands at that
        // moment, so earlier one-shot removals shift them.
        supplyChanges.push_back(supplyVariations.positionOf(variation));
        applySupplyVariation(variation);
    }
    // Changes of +10 and -10 are reported as 0, while no change due gives no text.
    return total ? formatText("*** Supply levels have changed by %d ***\n", *total) : "";
}

void ScenarioLayer::applySupplyVariation(const SupplyVariation& variation) {
    if (!isSide(variation.side)) return;
    bool hasSource = false;
    for (const HexCoord hex : supplyGrid.allHexes()) {
        SideValueCell& source = supplyGrid[hex];
        if (source.side != variation.side) continue;
        // At a level of 100, a source of 90 raised by 20 stops at 100.
        source.value = std::min(std::max(source.value + variation.delta, 0), supplyLevel[variation.side]);
        hasSource = true;
    }
    // Without a source on the map, the change goes to the side's general level, which is not
    // limited here.
    if (!hasSource) supplyLevel[variation.side] += variation.delta;
    if (variation.oneShot) supplyVariations.unlink(variation);
}

}  // namespace dunmarch

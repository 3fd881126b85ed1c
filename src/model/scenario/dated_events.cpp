/*
 * Applies what the date and the rules change in a battle: air units become available or not,
 * strategy decisions fall due, and the year decides which organizations count as corps. Air
 * changes and strategy decisions leave their lists once applied, so that none takes effect twice.
 * Supply units are taken out when the rules do not use them, which needs the optional rules to be
 * set first.
 */
#include <algorithm>

#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

// Russian corps give way to armies from 1942, so the same organization can pass in 1941 and fail
// in 1942 as the clock moves on.
Echelon corpsLevel(Nationality nation, int year) {
    if (isAnyOf(nation, Nationality::Russian, Nationality::RussianGuards) && year >= 1942) return Echelon::Army;
    return nation == Nationality::Israeli ? Echelon::Division : Echelon::Corps;
}

// An entry of the other side is skipped with all below it, while the search goes on below a
// formation already found.
void collectFormations(const ScenarioLayer& battle, const OobEntryList& entries, Side side, CorpsFormations& found) {
    for (const auto& entry : entries) {
        Organization* organization = entry->asOrganization();
        if (organization == nullptr || entry->side() != side) continue;
        if (battle.isCorpsFormation(*organization)) {
            found.formations.push_back(organization);
            for (const auto& child : organization->children) {
                if (!child->isUnit() || !child->asUnit()->isHq()) found.attachable.push_back(child.get());
            }
        }
        collectFormations(battle, organization->children, side, found);
    }
}

bool isSupplyUnit(const HexUnit& unit) {
    return unit.is(UnitType::Supply);
}

}  // namespace

void ScenarioLayer::applyAirAvailabilityChanges() {
    const auto isDue = [this](const AirAvailabilityChange& change) { return change.date <= clock.date; };
    for (const AirAvailabilityChange& change : airAvailabilityChanges) {
        if (!isDue(change)) continue;
        for (const OobUnit* unit : change.units) setAirUnitAvailable(*unit, change.available);
    }
    // Removal waits for a second pass, so the loop above walks an unchanging list. Where two due
    // changes name one unit, the later in the list wins.
    airAvailabilityChanges.remove_if(isDue);
}

void ScenarioLayer::setAirUnitAvailable(const OobUnit& unit, bool available) {
    const auto record = std::ranges::find(airUnits, &unit, &HexUnit::unit);
    if (record != airUnits.end()) record->set(Status::Fixed, !available);
}

bool ScenarioLayer::isCorpsFormation(const OobEntry& organization) const {
    return organization.hasHqUnit() && organization.echelon == corpsLevel(organization.nationality, clock.date.year);
}

CorpsFormations ScenarioLayer::collectCorpsFormations(Side side) const {
    CorpsFormations found;
    collectFormations(*this, orderOfBattle.entries, side, found);
    return found;
}

// True when supply units were found, even if they have just been removed. When there are none, the
// rule itself is switched off.
bool ScenarioLayer::removeSupplyUnits() {
    const bool removes = !hasRule(Rule::ExplicitSupply);
    bool anyFound = false;
    for (const HexCoord hex : occupiedHexes()) {
        if (stacks[hex].any(isSupplyUnit)) anyFound = true;
        if (removes) stacks[hex].removeIf(isSupplyUnit);
    }
    for (auto next = scheduledReinforcements.begin(); next != scheduledReinforcements.end();) {
        SList<HexUnit>& units = next->group.units;
        if (std::ranges::any_of(units, isSupplyUnit)) anyFound = true;
        // Only a group that this removal emptied is erased; one that was empty before stays
        // scheduled.
        const bool emptied = removes && units.remove_if(isSupplyUnit) > 0 && units.empty();
        next = emptied ? scheduledReinforcements.erase(next) : std::next(next);
    }
    if (!anyFound) optionalRules.clear(Rule::ExplicitSupply);
    return anyFound;
}

const StrategyDecision* ScenarioLayer::dueStrategyDecision() const {
    const auto due = std::ranges::find_if(strategyDecisions, [this](const StrategyDecision& decision) {
        return decision.date <= clock.date && decision.side == clock.sideToMove;
    });
    return due != strategyDecisions.end() ? &*due : nullptr;
}

void ScenarioLayer::applyStrategy(const StrategyDecision& decision, const Strategy* strategy,
                                  EventPositions& arrivals) {
    if (strategy != nullptr) {
        for (const ScheduledReinforcement& operation : strategy->operations) {
            arriveIfDue(scheduledReinforcements.append(operation), arrivals);
        }
    }
    // Unlinked even without a strategy, or dueStrategyDecision would offer the same decision
    // again.
    strategyDecisions.unlink(decision);
}

}  // namespace dunmarch

/*
 * Brings a battle's unit events into effect: reinforcements arrive, fixed units are released,
 * withdrawing units leave the map and single-use units are removed. The functions return text for
 * the turn's report, empty when there is nothing to tell, and add the hexes and event positions
 * concerned to the caller's lists. Scheduled arrivals and releases pass through `fallsDue`, which
 * draws a random number only once date and side match, so the sequence of draws depends on the
 * order of the records. Used arrival and release records are destroyed, so each position is taken
 * just before its record is unlinked and counts in the list as earlier removals left it.
 */
#include <algorithm>

#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

// The limit is inclusive: a withdrawal 24 hours away is announced, one 30 hours away is not.
constexpr int withdrawalWarningHours = 24;
constexpr const char* releasedHeading = "*** Units that have been released ***\n";

HeapString nameLine(const OobEntry& entry) {
    return joinText("    ", entry.name, '\n');
}

// Keeps a heading out of the report when nothing would stand below it.
HeapString underHeading(const char* heading, const HeapString& lines) {
    return lines.empty() ? lines : heading + lines;
}

bool isSingleUse(const HexUnit& unit) {
    return unit.has(Capability::SingleUse);
}

}  // namespace

// --- Reinforcements

HeapString ScenarioLayer::arriveReinforcements(EventPositions& arrivals) {
    bool anyArrived = false;
    for (auto next = scheduledReinforcements.begin(); next != scheduledReinforcements.end();) {
        // The iterator moves on before the call, because an arriving record is unlinked and an
        // iterator still on it would be void. A record whose draw fails stays in the list and is
        // tried again at the next call.
        if (arriveIfDue(*next++, arrivals)) anyArrived = true;
    }
    return anyArrived ? "*** Reinforcements have arrived ***\n" : "";
}

bool ScenarioLayer::arriveIfDue(const ScheduledReinforcement& reinforcement, EventPositions& arrivals) {
    if (!fallsDue(reinforcement.date, reinforcement.group.side(), reinforcement.percent)) return false;
    // The position has to be taken while the record is still linked.
    arrivals.push_back(scheduledReinforcements.positionOf(reinforcement));
    moveGroupToArrived(reinforcement);
    return true;
}

void ScenarioLayer::moveGroupToArrived(const ScheduledReinforcement& reinforcement) {
    // The group goes to the placement list before `unlink` destroys the record that holds it. A
    // group whose side is not a real one is dropped with its record.
    if (const Side side = reinforcement.group.side(); isSide(side)) placementLists[side].append(reinforcement.group);
    scheduledReinforcements.unlink(reinforcement);
}

// --- Releases

HeapString ScenarioLayer::takeRelease(const ReleaseEvent& release, EventPositions& releases) {
    // Both the line and the position are read from the record first, since `release` refers to
    // nothing after `unlink`.
    HeapString line = nameLine(*release.entry);
    releases.push_back(releaseEvents.positionOf(release));
    releaseEvents.unlink(release);
    return line;
}

// Collects all the due entries first, so that a single sweep of the map serves them together. The
// entry pointer is saved before `takeRelease` destroys its record.
HeapString ScenarioLayer::releaseScheduledUnits(EventPositions& releases, PairList& changedHexes) {
    HeapString lines;
    std::vector<const OobEntry*> entries;
    for (auto next = releaseEvents.begin(); next != releaseEvents.end();) {
        const ReleaseEvent& release = *next++;
        if (!fallsDue(release.date, release.entry->side(), release.percent)) continue;
        entries.push_back(release.entry);
        lines += takeRelease(release, releases);
    }
    releaseEntries(std::move(entries), changedHexes);
    return underHeading(releasedHeading, lines);
}

// Frees every unit on the map that belongs to one of the entries. The list is taken by value
// because the sweep uses it up.
void ScenarioLayer::releaseEntries(std::vector<const OobEntry*> entries, PairList& changedHexes) {
    for (const HexCoord hex : occupiedHexes()) {
        if (entries.empty()) return;
        for (HexUnit& unit : stacks[hex]) {
            const auto holdsUnit = [&](const OobEntry* entry) { return entry->containsEntry(*unit.unit); };
            if (std::ranges::none_of(entries, holdsUnit)) continue;
            unit.clear(Status::Fixed);
            changedHexes.appendOnce(hex);
            // An entry that is itself this unit has been found and needs no further search. A
            // formation never equals a single unit, so it stays in the list and keeps the sweep
            // going to the last hex; with single units only, the sweep can stop early.
            std::erase(entries, unit.unit);
        }
    }
}

// Frees the fixed units of the side to move in hexes that the enemy has identified; a hex that is
// merely `Unidentified` does not count. A unit without a contact event is freed too, but adds no
// line to the report.
HeapString ScenarioLayer::releaseSpottedUnits(EventPositions& releases, PairList& changedHexes) {
    HeapString report;
    for (const HexCoord hex : occupiedHexes()) {
        if (occupyingSide(hex) != clock.sideToMove || isSpottedByEnemy(hex) != SpotState::Identified) continue;
        for (HexUnit& unit : stacks[hex]) {
            // This also skips units that an earlier contact in the same sweep has freed. If one
            // battalion sets off the release of its whole division, the division's other
            // battalions are no longer fixed when their turn comes.
            if (!unit.has(Status::Fixed)) continue;
            unit.clear(Status::Fixed);
            changedHexes.appendOnce(hex);
            report += releaseOnContact(*unit.unit, releases, changedHexes);
        }
    }
    return report;
}

HeapString ScenarioLayer::releaseOnContact(const OobEntry& spottedUnit, EventPositions& releases,
                                           PairList& changedHexes) {
    // Only the first matching event is used, and its date and percentage play no part here.
    const auto release = std::ranges::find_if(releaseEvents, [&](const ReleaseEvent& event) {
        return event.onContact && event.entry->containsEntry(spottedUnit);
    });
    if (release == releaseEvents.end()) return {};
    // The units are freed first, because `takeRelease` destroys the record that names the entry.
    releaseEntries({release->entry}, changedHexes);
    return releasedHeading + takeRelease(*release, releases);
}

// --- Withdrawals

HeapString ScenarioLayer::withdrawUnits(EventPositions& withdrawals, PairList& changedHexes) {
    // Warnings and completed withdrawals are gathered apart, so that the report gives all warnings
    // first and then one list under a single heading.
    HeapString warnings;
    HeapString withdrawn;
    for (WithdrawalEvent& withdrawal : withdrawalEvents) {
        const OobEntry& entry = *withdrawal.entry;
        if (entry.side() != clock.sideToMove) continue;
        if (clock.date < withdrawal.date) {
            const int hours = hoursBetween(withdrawal.date, clock.date);
            if (hours > withdrawalWarningHours) continue;
            warnings += formatText("*** Withdrawal in %d hours for ***\n", hours) + nameLine(entry);
        } else if (!eventRollSucceeds(withdrawal.percent)) {
            // If the draw succeeds but no unit could be removed, the event is neither reported nor
            // recorded, and its percentage stays as it was.
            warnings += "*** Withdrawal is pending for ***\n" + nameLine(entry);
        } else if (removeEntryUnits(entry, changedHexes)) {
            // The record stays, so that units which reach the map later follow at once.
            withdrawal.percent = 100;
            withdrawals.push_back(withdrawalEvents.positionOf(withdrawal));
            withdrawn += nameLine(entry);
        }
    }
    return warnings + underHeading("*** Units that have been withdrawn ***\n", withdrawn);
}

bool ScenarioLayer::removeEntryUnits(const OobEntry& entry, PairList& changedHexes) {
    // Isolated units stay on the map. As the withdrawal record is kept, a later call can take them
    // once they are no longer isolated.
    const auto leaves = [&](const HexUnit& unit) {
        return entry.containsEntry(*unit.unit) && !unit.has(Status::Isolated);
    };
    bool anyRemoved = false;
    for (const HexCoord hex : occupiedHexes()) {
        if (stacks[hex].removeIf(leaves) == 0) continue;
        changedHexes.appendOnce(hex);
        anyRemoved = true;
    }
    return anyRemoved;
}

// --- Single-use units

bool ScenarioLayer::singleUseUnitPresent() const {
    // In phased play the answer can be true only in the Assault phase; without phases, the phase
    // is not looked at.
    if (isPhased() && clock.phase != Phase::Assault) return false;
    return std::ranges::any_of(occupiedHexes(), [this](HexCoord hex) { return stacks[hex].any(isSingleUse); });
}

HeapString ScenarioLayer::removeSingleUseUnits(PairList& changedHexes) {
    const std::size_t listedBefore = changedHexes.size();
    for (const HexCoord hex : occupiedHexes()) {
        // Lists the hex once for each unit removed, so two units add it twice. With `appendOnce`,
        // a hex already in the list would not lengthen it, and the size comparison below would
        // miss the removal.
        for (int removed = stacks[hex].removeIf(isSingleUse); removed > 0; --removed) changedHexes.append(hex);
    }
    return changedHexes.size() > listedBefore ? "*** Single Use units have been removed ***\n" : "";
}

}  // namespace dunmarch

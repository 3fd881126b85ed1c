/*
 * Carries the battle from one phase to the next and builds the report for the side to move.
 * `endPhase` moves the clock on and `startNextPhase` then does the work of the new phase, so they
 * must be called in that order; `startScenario` does similar work right after loading. In both,
 * the turn start steps come before spotting, and the release of spotted units follows it.
 */
#include "rules/turn_start_layer.h"

namespace dunmarch {

HeapString TurnStartLayer::statusCaption() const {
    // The first match wins, so dawn and dusk must be asked for before plain daylight.
    const char* partOfDay = isDawnTurn() ? "Dawn" : isDuskTurn() ? "Dusk" : isDaytime() ? "Day" : "Night";
    return LogisticsLayer::statusCaption() + ", " + partOfDay;
}

void TurnStartLayer::reset() {
    resetCursor();
    LogisticsLayer::reset();
}

bool TurnStartLayer::readState(std::istream& in, bool upgrade) {
    // Done before reading, so that the search position and the pending assault of the old battle
    // are gone even when reading fails.
    resetCursor();
    clearAssault();
    return LogisticsLayer::readState(in, upgrade);
}

bool TurnStartLayer::startScenario(std::istream& in, HeapString& report, OptionalRules rules) {
    resetCursor();
    clearAssault();
    if (!loadScenario(in, rules)) return false;

    // Every player starts from the battle as it is after this, so nobody needs to be told of the events.
    PhaseStartEvents events;
    report = phaseNotices();
    report += supportNotices();
    report += arriveReinforcements(events.arrivals);
    report += releaseScheduledUnits(events.releases, events.changedHexes);
    report += withdrawUnits(events.withdrawals, events.changedHexes);
    report += runTurnStartSteps(events);
    respotAll();
    report += releaseSpottedUnits(events.releases, events.changedHexes);
    report += detectBySignals(events.changedHexes);
    return true;
}

bool TurnStartLayer::endPhase() {
    // Asked before the clock moves, because the answer depends on the side, turn and phase that
    // are now ending. A decisive result leaves clock and cursor as they are.
    if (isDecisiveResult()) return false;
    resetCursor();
    return advancePhase(isDaytime() ? parameters.dayTurnHours : parameters.nightTurnHours, isPhased());
}

HeapString TurnStartLayer::startNextPhase(PhaseStartEvents& events) {
    const bool startsTurn = clock.phase == Phase::Movement;

    // This call does more than build text: in the Movement phase it also runs the air unit upkeep,
    // so it must be made exactly once.
    HeapString report = phaseNotices();
    report += turnStartReport(isMidnightTurn(), events);
    report += supportNotices();
    if (startsTurn) {
        clearAssault();
        report += runTurnStartSteps(events);
    }
    if (startsTurn || clock.phase == Phase::DefensiveFire) {
        // Spotting has to be renewed first, since the release below is for units that have been
        // spotted.
        respotAndCollectChanges(events.changedHexes);
        report += releaseSpottedUnits(events.releases, events.changedHexes);
    }
    if (startsTurn) report += detectBySignals(events.changedHexes);
    return report;
}

HeapString TurnStartLayer::phaseNotices() {
    if (clock.phase != Phase::Movement) return {};

    HeapString notices;
    if (!isDaytime()) {
        notices = "*** Night Turn ***\n";
    } else if (isDawnTurn()) {
        notices = "*** Dawn Turn ***\n";
    } else if (isDuskTurn()) {
        notices = "*** Dusk Turn ***\n";
    }
    // Before the weather changes: aircraft are grounded by the visibility of the turn before.
    airUnitUpkeep();

    if (canRedeployDeception()) {
        notices += "*** Corps Attachments are possible ***\n";
        if (sideHasDeceptionUnit()) notices += "*** Deception Units can be redeployed ***\n";
    }
    return notices;
}

HeapString TurnStartLayer::supportNotices() const {
    HeapString notices;
    // The single use notice takes precedence, so at most one of the two air lines appears.
    if (canCallAirMission(true)) {
        notices = "*** Single Use air units are available ***\n";
    } else if (canCallAirMission(false)) {
        notices = "*** Air units are available ***\n";
    }
    if (const int rounds = chemicalAmmo[clock.sideToMove]; rounds > 0) {
        notices += joinText("Chemical ammunition available: ", rounds, '\n');
    }
    if (const int rounds = artilleryMineAmmo[clock.sideToMove]; rounds > 0) {
        notices += joinText("Artillery mine ammunition available: ", rounds, '\n');
    }
    return notices;
}

HeapString TurnStartLayer::runTurnStartSteps(PhaseStartEvents& events) {
    PairList& changedHexes = events.changedHexes;

    HeapString report = completeBridgeOperations(changedHexes);
    report += traceSupply(changedHexes);
    // Turn 1 traces supply but skips resupply, command and recovery, whether the steps run from
    // `startScenario` or from `startNextPhase`.
    if (clock.turn > 1) {
        report += resupplyAndCommand(changedHexes);
        report += recoverUnits(changedHexes);
    }
    report += recoverAirUnitLosses(events.replenishedAirUnitPositions);
    report += improvePositions(changedHexes);
    report += clearHexes(changedHexes);
    report += layMines(changedHexes);
    report += restoreEliminatedHqs(changedHexes, events.restoredUnitPositions);
    report += regainTransport(changedHexes);
    report += checkDeceptionUnits(changedHexes);
    return report;
}

}  // namespace dunmarch

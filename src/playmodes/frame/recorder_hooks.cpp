/*
 * Turns actions that have already been carried out into messages, which `encoder` sends on. Most
 * hooks forward one message and do nothing in `PlayMode::Normal`; the combat hooks build a
 * sequence in which the action comes before its results, ending with `recordLosses`. The start of
 * a phase is sent as list positions, which the receiver looks up in its own copy of the lists.
 * Callers must therefore keep to the order of the real events.
 */
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"

namespace dunmarch {

void MainFrameMode::recordFullBattle() {
    if (!isRecording()) return;
    // Lives to the end of the function, so the wait cursor covers the whole transfer.
    const WaitCursor hourglass;
    encoder->sendFullBattle(localSide);
}

// --- Hexes

void MainFrameMode::recordHex(HexCoord hex) {
    if (isRecording()) encoder->sendHexUpdate(hex);
}

void MainFrameMode::recordHexMarked(HexCoord hex) {
    if (isRecording()) encoder->sendHexMarkedUpdate(hex);
}

void MainFrameMode::recordHexList(const PairList& hexes) {
    if (isRecording()) encoder->sendMarkedHexes(hexes);
}

void MainFrameMode::recordHexArea(HexCoord hex) {
    if (isRecording()) encoder->sendHexArea(hex);
}

void MainFrameMode::recordUnitModeChange(HexCoord hex) {
    if (isRecording()) encoder->sendHexRespot(hex);
}

void MainFrameMode::recordStackMove(HexCoord from, HexCoord to) {
    if (isRecording()) encoder->sendStackMove(from, to);
}

void MainFrameMode::recordObjective(HexCoord hex) {
    if (isRecording()) encoder->sendObjectiveHex(hex);
}

void MainFrameMode::recordRailDamage(HexCoord hex) {
    if (!isRecording()) return;
    // Two messages: the respot replaces the hex and spots from it, and the flag change sets the
    // rail damage and redraws the whole map.
    encoder->sendHexRespot(hex);
    encoder->sendHexFlagChange(hex);
}

// --- Combat. Any attack can drive a broken unit into a neighbouring hex, so those are sent too.

void MainFrameMode::recordLosses() {
    if (!isRecording()) return;
    encoder->sendLossTablesUpdate();
    // Units that came from another player are already marked as sent by the decoder, so they are
    // not echoed back.
    encoder->sendUnitListAppends();
}

void MainFrameMode::recordFire(int position, HexCoord from, HexDirection direction, HexCoord target,
                               bool atHelicopter) {
    if (!isRecording()) return;
    encoder->sendHexUpdate(from);
    // If no unit stands at `position`, only the fire action is left out; the hexes and the losses
    // still go.
    if (const HexUnit* firer = gameState.stackAt(from).unitAt(position)) {
        encoder->sendFireAction(*firer, from, direction, target, atHelicopter);
    }
    // After the fire action, so that the receiver shows the shot while its map still holds the
    // target as it was.
    encoder->sendHexArea(target);
    recordLosses();
}

void MainFrameMode::recordAssault(HexCoord hex) {
    if (!isRecording()) return;
    encoder->sendAssaultHex(hex);
    for (auto [direction, next] : gameState.map.neighbors(hex)) encoder->sendHexUpdate(next);
    // Last, because the receiver puts a unit where its latest record has it: one that advanced out
    // of a neighbouring hex ends up here.
    encoder->sendHexUpdate(hex);
    recordLosses();
}

void MainFrameMode::recordMineAttack(HexCoord hex) {
    if (!isRecording()) return;
    encoder->sendMineAttackHex(hex);
    // The results follow the attack message, so the receiver shows the explosion before the hexes
    // change.
    encoder->sendHexArea(hex);
    recordLosses();
}

void MainFrameMode::recordInterdiction(HexCoord hex) {
    if (!isRecording()) return;
    encoder->sendInterdictionHex(hex);
    encoder->sendHexArea(hex);
    recordLosses();
}

void MainFrameMode::recordAirMission(HexCoord target, int position, const HexUnit& aircraft) {
    if (isRecording()) encoder->sendAirMissionUnit(target, position, aircraft);
}

void MainFrameMode::recordReport(std::string_view text) {
    if (isRecording()) encoder->sendReportText(text);
}

// --- Orders

void MainFrameMode::recordGroupPlaced(int position) {
    if (!isRecording()) return;
    encoder->sendArrivedGroupPlaced(position);
    recordLosses();
}

void MainFrameMode::recordAiOrder(const OobEntry& organization, HexCoord target, ExistingOrder existing) {
    if (isRecording()) encoder->sendAiOrderSet(organization, target, existing);
}

void MainFrameMode::recordAiOrderDeleted(const OobEntry& organization) {
    if (isRecording()) encoder->sendAiOrderDelete(organization);
}

void MainFrameMode::recordCorpsAttachments(Side side) {
    if (isRecording()) encoder->sendCorpsAttachments(side);
}

// --- Phases

void MainFrameMode::recordPhaseEnd() {
    // An e-mail or hot-seat game can replay the opponent's turn while its mode is on; the phase
    // ends applied then are not logged again.
    if (isRecording() && !isReplaying()) encoder->sendPhaseEnd();
}

void MainFrameMode::recordEach(const EventPositions& positions, void (MessageEncoder::*send)(int)) {
    if (!isRecording()) return;
    // Sent in the order given. `std::invoke` dereferences the smart pointer to reach the member
    // function.
    for (int position : positions) std::invoke(send, encoder, position);
}

void MainFrameMode::recordArrivals(const EventPositions& reinforcements) {
    recordEach(reinforcements, &MessageEncoder::sendReinforcementArrived);
}

void MainFrameMode::recordReleases(const EventPositions& releases) {
    recordEach(releases, &MessageEncoder::sendReleaseApplied);
}

void MainFrameMode::recordWithdrawalsPending(const EventPositions& withdrawals) {
    recordEach(withdrawals, &MessageEncoder::sendWithdrawalPending);
}

// The receiver unlinks each unit before it reads the next message, so a position must count in the
// list as already shortened: to remove the first two units, send 1, 1 or 2, 1, but not 1, 2.
void MainFrameMode::recordListRemovals(const EventPositions& eliminatedUnits) {
    recordEach(eliminatedUnits, &MessageEncoder::sendUnitListRemove);
}

void MainFrameMode::recordSupplyChanges(const EventPositions& variations) {
    recordEach(variations, &MessageEncoder::sendSupplyVariationApplied);
}

void MainFrameMode::recordUnitRecords(const EventPositions& airUnits) {
    if (!isRecording()) return;
    for (int position : airUnits) {
        // A position without a unit is skipped. Unlike the other lists, this one sends the record
        // itself, which overwrites the receiver's.
        if (const HexUnit* unit = gameState.airUnits.atPosition(position))
            encoder->sendUnitRecordUpdate(position, *unit);
    }
}

void MainFrameMode::recordWeather() {
    if (isRecording()) encoder->sendWeatherState();
}

void MainFrameMode::sendPhaseReport(std::string_view report) {
    // Addressed to `localSide`: a receiver playing the other side ignores the text.
    if (isRecording() && playMode != PlayMode::Email) encoder->sendSideText(localSide, report);
}

void MainFrameMode::recordStrategyDecision(int decision, int strategy) {
    if (isRecording()) encoder->sendStrategyDecisionTaken(decision, strategy);
}

}  // namespace dunmarch

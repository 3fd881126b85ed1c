/*
 * Turns the callbacks around one combat event into map drawing, recorded events and report boxes.
 * A before-call shows the event and, where the after-call needs it, stores how things stood; the
 * after-call compares with that, records the outcome and reports it. The calls of a pair must
 * therefore come in order and for the same event. The stored fields are shared between events, so
 * a new before-call overwrites what an earlier one kept.
 */
#include "game/ai/combat_reporter.h"

#include "platform/message_box.h"
#include "playmodes/main_frame_mode.h"

namespace dunmarch {

void CombatReporter::report(const HeapString& text, std::string_view caption) {
    frame.showReport(resolveAlternatives(text, Alternative::First), caption);
    frame.recordReport(resolveAlternatives(text, Alternative::Second));
}

// Selected positions are kept only when the hex is the hot spot; any other hex is remembered with
// an empty selection. A second call replaces the first.
void CombatReporter::rememberSelection(HexCoord hex) {
    selection.emplace(frame.gameState.stackAt(hex),
                      hex == frame.hotSpot() ? frame.selectedPositions() : StackPositions{});
}

void CombatReporter::restoreSelection(HexCoord hex) {
    if (!selection) return;
    // The stack is read again because the event can have changed it; the remembered units are
    // looked up in the stack as it is now.
    frame.selectHexUnits(hex, selection->positionsIn(frame.gameState.stackAt(hex)));
}

// --- Fire

void CombatReporter::showShot(const ReactionShot& shot) {
    frame.mapView->redrawHex(shot.firingHex);
    if (shot.atAircraft) {
        frame.showFireAtHelicopterFromStack(shot.firingHex, shot.firerPosition, shot.targetHex);
    } else {
        frame.showFireFromStack(shot.firingHex, shot.firerPosition, shot.targetHex);
    }
}

void CombatReporter::beforeOpportunityFire(const ReactionShot& shot) {
    rememberSelection(shot.targetHex);
    // Copied before the shot, since lastFire may have moved on by the time afterOpportunityFire
    // records it.
    fireDirection = frame.gameState.lastFire.targetEdge;
    hadRubble = frame.gameState.testHexFlag(shot.targetHex, HexFlag::Rubble);
    showShot(shot);
}

void CombatReporter::afterOpportunityFire(const ReactionShot& shot, const HeapString& text) {
    MapView& map = *frame.mapView;
    // Only rubble that this shot made forces a full redraw; a hex that had it before does not.
    if (!hadRubble && frame.gameState.testHexFlag(shot.targetHex, HexFlag::Rubble)) map.redrawAll();
    if (map.shadeMode() == ShadeMode::Reachable && !frame.gameState.hexShowsUnits(shot.targetHex)) {
        map.setShadeMode(ShadeMode::Off);
    }
    restoreSelection(shot.targetHex);
    frame.clearFireLine(shot.firingHex, shot.targetHex);
    frame.recordFire(shot.firerPosition, shot.firingHex, fireDirection, shot.targetHex, shot.atAircraft);
    report(text, "Fire Report");
    frame.clearUndoHexes();
}

void CombatReporter::aircraftArrives(const HexUnit& airUnit) {
    frame.playAircraftSound(airUnit);
}

void CombatReporter::beforeAaShot(const ReactionShot& shot) {
    showShot(shot);
}

void CombatReporter::afterAaShot(const ReactionShot& shot) {
    frame.clearFireLine(shot.firingHex, shot.targetHex);
    // No target edge is kept for an AA shot, and it is recorded as fire at aircraft whatever
    // shot.atAircraft says.
    frame.recordFire(shot.firerPosition, shot.firingHex, HexDirection::None, shot.targetHex, true);
}

// --- Mines, interdiction and deception

void CombatReporter::beforeMineAttack(HexCoord hex) {
    wasSpotted = frame.gameState.isSpottedByEnemy(hex) == SpotState::Identified;
    frame.showMineEffects(hex, HexDirection::None);
}

void CombatReporter::afterMineAttack(HexCoord hex, Selection survivors, const HeapString& text) {
    frame.recordMineAttack(hex);
    // Under fog, the recorded report goes out only if the hex was identified before the mines went
    // off. The box below is shown either way.
    if (wasSpotted || !frame.gameState.sidePlaysUnderFog(frame.gameState.clock.sideToMove)) {
        frame.selectHexUnits(hex, survivors);
        frame.recordReport(resolveAlternatives(text, Alternative::Second));
    }
    frame.showReport(resolveAlternatives(text, Alternative::First), "Mine Attack Report");
    frame.clearUndoHexes();
    frame.markChanged();
}

void CombatReporter::beforeInterdiction(HexCoord hex) {
    rememberSelection(hex);
    frame.showBombingEffects(hex, false);
}

void CombatReporter::afterInterdiction(HexCoord hex, const HeapString& text) {
    frame.recordInterdiction(hex);
    restoreSelection(hex);
    report(text, "Interdiction Report");
    frame.clearUndoHexes();
    frame.markChanged();
}

void CombatReporter::afterDeception(HexCoord hex, const HeapString& text) {
    frame.refreshCurrentHex();
    frame.recordHexList({hex});
    showMessage(&frame, text, "Deception Message");
}

}  // namespace dunmarch

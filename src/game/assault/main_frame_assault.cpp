/*
 * Handles the assault commands, from naming a defending hex through adding units to resolving it.
 * The pending assault lives in gameState, where an empty refusal text means success, and the
 * methods here keep map, records and reports in step with it. Added units can draw opportunity
 * fire, which is checked after the display has been brought up to date.
 */
#include "game/main_frame_assault.h"

#include "platform/message_box.h"

namespace dunmarch {

MainFrameAssault::MainFrameAssault() {
    commands.bind(Command::BeginAssault, [this] { beginAssaultAt(hotSpot()); });
    commands.bind(Command::CancelAssault, {this, &MainFrameAssault::onCancelAssault});
    commands.bind(Command::AddToAssault, {this, &MainFrameAssault::onAddToAssault});
    commands.bind(Command::ResolveAssault, {this, &MainFrameAssault::onResolveAssault});
    commands.bind(Command::ShowOdds, [this] { showMessage(this, gameState.assaultOddsText(), "Assault Odds"); });
}

HeapString MainFrameAssault::directAssaultAt(HexCoord hex) {
    // Read first, because a successful beginAssault replaces it and the old hex must then be
    // redrawn.
    const HexCoord formerHex = gameState.defendingHex();
    HeapString refusal = gameState.beginAssault(hex);
    if (refusal.empty() && formerHex != noHex) mapView->redrawHexArea(formerHex);
    return refusal;
}

void MainFrameAssault::beginAssaultAt(HexCoord hex) {
    // The control check stands first, so under Remote Control the game state is not touched.
    if (!checkControl("Cannot begin assault when under Remote Control") || !accepted(directAssaultAt(hex))) return;
    mapView->setShowAssaultMarker(true);
    forceSelectHex(hex);
}

void MainFrameAssault::onCancelAssault() {
    if (checkControl("Cannot clear assault when under Remote Control")) cancelAssault();
}

void MainFrameAssault::onAddToAssault() {
    if (!checkControl("Cannot add to assault when under Remote Control")) return;
    const auto positions = commandedSelection();
    if (!positions) return;

    const HexCoord hex = hotSpot();
    const UnitStack before = gameState.stackAt(hex);
    const HeapString refusal = gameState.addToAssault(hex, *positions);
    // The units before one that was refused are committed all the same.
    if (refusal.empty() || gameState.stackAt(hex) != before) {
        refreshCurrentHex();
        markChanged();
        followUp.checkOpportunityFire(hex, false);
    }
    if (!refusal.empty()) showRefusal(refusal);
}

void MainFrameAssault::assaultByDrag(HexCoord target) {
    clearBlockingHex();
    const auto positions = commandedSelection();
    if (!positions) return;

    const HexCoord from = hotSpot();
    // Both flags must be read before directAssaultAt, which changes the defending hex. A drag onto
    // the hex already under assault skips the new start and only adds units.
    const bool wasPending = gameState.defendingHex() != noHex;
    const bool isNew = gameState.defendingHex() != target;
    HeapString status = isNew ? directAssaultAt(target) : "";
    bool anyAdded = false;
    if (status.empty()) {
        // Units are added one at a time, so a refusal does not hold back the rest. If the second
        // of three is refused, two join and the status has one refusal line followed by the odds.
        for (int position : *positions) {
            const HeapString refusal = gameState.addToAssault(from, {position});
            if (refusal.empty()) {
                anyAdded = true;
            } else {
                status += refusal + '\n';
            }
        }
        // An assault that the drag put in the place of another stays, as a Begin Assault there would.
        if (!wasPending && !anyAdded) gameState.clearAssault();
    }

    if (anyAdded) {
        status += gameState.assaultOddsText();
        mapView->setShowAssaultMarker(true);
        refreshCurrentHex();
        mapView->redrawHexArea(from);
        markChanged();
    }
    showMessage(this, status, "Assault Status");
    // Checked after the status box, so the player reads the outcome of the drag before any fire it
    // provokes.
    if (anyAdded) followUp.checkOpportunityFire(from, false);
}

void MainFrameAssault::onResolveAssault() {
    if (!checkControl("Cannot resolve assault when under Remote Control")) return;
    clearBlockingHex();
    if (!accepted(gameState.checkAssaultReady())) return;

    clearUndoHexes();
    // Kept for the effects and records below, since resolving can clear the pending assault.
    const HexCoord hex = gameState.defendingHex();
    mapView->setShowAssaultMarker(false);
    redrawHex(hex);
    const HeapString report = gameState.resolveAssault();
    showAssaultEffects(hex);
    markChangedAt(hex);
    recordAssault(hex);
    recordReport(resolveAlternatives(report, Alternative::Second));
    showReport(resolveAlternatives(report, Alternative::First), "Assault Results");
}

}  // namespace dunmarch

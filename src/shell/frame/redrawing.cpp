/*
 * Brings the map, the information panel and the status bar into step after the battle has changed.
 * The clearing operations follow one order: read from the game state which hexes are affected,
 * clear the state, then redraw, so that the drawing no longer finds what was cleared. Hexes off
 * the map are passed over.
 */
#include "shell/main_frame_base.h"

namespace dunmarch {

void MainFrameBase::redrawHex(HexCoord hex) {
    if (gameState.map.contains(hex)) mapView->redrawHexArea(hex);
}

void MainFrameBase::refreshHex(HexCoord hex) {
    if (!gameState.map.contains(hex)) return;
    const bool isCurrent = hex == hotSpot();
    // The map's selection goes before the hex is drawn, and the panel is refreshed last.
    if (isCurrent) mapView->clearSelectedUnits();
    mapView->redrawHex(hex);
    if (isCurrent) infoPanel->refresh();
}

void MainFrameBase::refreshCurrentHex() {
    refreshHex(hotSpot());
}

void MainFrameBase::refreshCurrentHex(const TrackedUnits& selected) {
    // While the panel shows another hex, its selection belongs to that one.
    if (infoPanel->hex() != hotSpot() || !gameState.map.contains(hotSpot())) return refreshCurrentHex();
    mapView->clearSelectedUnits();
    mapView->redrawHex(hotSpot());
    // The positions are looked up in the stack as it is now and count from 1, while the panel
    // wants rows from 0: positions 1 and 3 become rows 0 and 2.
    infoPanel->setSelection(toZeroBased(selected.positionsIn(gameState.stackAt(hotSpot()))));
}

void MainFrameBase::markChangedAt(HexCoord hex) {
    changed = true;
    redrawHex(hex);
    // Forced, because selectHex() would do nothing if the changed hex were the hot spot already.
    forceSelectHex(hex);
}

void MainFrameBase::clearBlockingHex() {
    updateStatusBar();
    const HexCoord blocking = gameState.blockingHex();
    // The map keeps its own marked hex, which can differ from the battle's. Both are then redrawn,
    // but a shared one only once.
    const HexCoord marked = mapView->takeBlockingMark();
    gameState.clearBlockingHex();
    redrawHex(blocking);
    if (marked != blocking) redrawHex(marked);
}

void MainFrameBase::clearUndoHexes() {
    // The list has to be taken before clearUndo().
    const PairList hexes = gameState.listUndoHexes();
    gameState.clearUndo();
    mapView->redrawHexList(hexes);
}

void MainFrameBase::cancelAssault() {
    const HexCoord defended = gameState.defendingHex();
    if (defended == noHex) return;
    gameState.clearAssault();
    refreshCurrentHex();
    redrawHex(defended);
}

void MainFrameBase::clearFireLine(HexCoord from, HexCoord to) {
    gameState.clearLastFire();
    gameState.isPhased() ? infoPanel->selectAllUnits(false) : infoPanel->refresh();
    mapView->redrawLineBetween(from, to);
    // This call goes straight to the map view, past the check in redrawHex(), and so needs its
    // own.
    if (gameState.map.contains(from)) mapView->redrawHex(from);
    redrawHex(to);
}

void MainFrameBase::updateStatusBar() {
    const ParameterData& times = gameState.parameters;
    setStatusText(getStatusCaption());
    statusBar->setDayClock({.hour = gameState.clock.date.hour,
                            .turnLength = gameState.isDaytime() ? times.dayTurnHours : times.nightTurnHours,
                            .dawn = times.dayStartHour,
                            .dusk = times.nightStartHour,
                            .twilightLength = times.hasDawnDuskTurns ? times.dayTurnHours : 0});
}

void MainFrameBase::updateWindowTitle() {
    setWindowTitle(gameState.title.empty() ? "Dunmarch" : toQString(gameState.title));
}

}  // namespace dunmarch

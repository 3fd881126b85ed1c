/*
 * Connects the map's mouse input and the help commands to the game. Right clicks and drags pass a
 * control check and then a chain of tests, in which the first match decides between firing,
 * assaulting and moving, so the order of the tests is part of the rules. Both measure enemy and
 * adjacency from the hot spot, the hex the order comes from.
 */
#include "game/main_frame.h"

#include <QApplication>

#include "game/info/parameter_data_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"

namespace dunmarch {

MainFrame::MainFrame(const StartOptions& start) : MainFrameFile(start) {
    mapView->clickListener = {this, &MainFrame::onMapClick};
    mapView->doubleClickListener = {this, &MainFrame::onMapDoubleClick};
    mapView->rightClickListener = {this, &MainFrame::onMapRightClick};
    mapView->dragListener = {this, &MainFrame::onMapDrag};
    // The map view is the context object, so the connection ends when the view is destroyed.
    // Scrolling stops while another application is in front.
    connect(qApp, &QApplication::applicationStateChanged, mapView,
            [this](Qt::ApplicationState state) { mapView->suspendAutoScroll(state != Qt::ApplicationActive); });
    bindHelpCommands();
}

void MainFrame::bindHelpCommands() {
    commands.bind(Command::GeneralHelp, [this] { showHelpContents(this); });
    commands.bind(Command::UsersManual, [this] { showHelpContents(this, "user.hlp"); });
    commands.bind(Command::CampaignNotes, [this] { showHelpContents(this, "notes.hlp"); });
    commands.bind(Command::ShowParameterData, [this] { ParameterDataDialog(this, gameState.parameters).runModal(); });
    commands.bind(Command::About, [this] {
        showMessage(this, "Dunmarch, Version 1.02\nA turn-based hex wargame by the Dunmarch team", "About Dunmarch");
    });
}

// Shows the refusal itself, so callers simply return on false.
bool MainFrame::mayGiveOrders() {
    if (!hasLocalControl()) showRefusal("Invalid command while under Remote Control");
    return hasLocalControl();
}

// Enemy means the side opposite to whoever occupies the hot spot, not to the side to move. A hex
// that shows no units is never enemy.
bool MainFrame::showsEnemy(HexCoord hex) const {
    return gameState.hexShowsAnyUnits(hex) &&
           gameState.occupyingSide(hex) == otherSide(gameState.occupyingSide(hotSpot()));
}

void MainFrame::onMapClick() {
    clearBlockingHex();
    clearUndoHexes();
    syncInfoPanelHex();
}

void MainFrame::onMapDoubleClick() {
    if (hasLocalControl()) {
        selectAllPanelUnits();
    } else {
        showRefusal("Cannot select units while under Remote Control");
    }
}

void MainFrame::onMapRightClick() {
    const HexCoord target = mapView->dropHex;
    clearBlockingHex();
    if (!mayGiveOrders()) return;

    // Selected artillery comes before the mode test, so it fires even in move mode. In the assault
    // phase a click in move mode begins an assault without testing for an enemy or adjacency here.
    if (hasArtillerySelection()) {
        fireWithArtillery(target);
    } else if (!isMoveMode()) {
        fireFromHotSpot(target);
    } else if (gameState.clock.phase == Phase::Assault) {
        beginAssaultAt(target);
    } else if (showsEnemy(target) && isAdjacentToHotSpot(target)) {
        assaultByDrag(target);
    } else {
        moveOrOrder(target);
    }
}

void MainFrame::onMapDrag() {
    const HexCoord target = mapView->dropHex;
    if (!mayGiveOrders()) return;

    // A hex that this turn's fire has emptied can still be entered by assault.
    const bool contested = showsEnemy(target) || gameState.testHexFlag(target, HexFlag::Changed);
    // With nothing selected, a drag only selects the hex it ends on. A contested hex that is not
    // adjacent falls through to the move order below.
    if (selectedPositions().empty()) {
        forceSelectHex(target);
    } else if (!isMoveMode()) {
        fireFromHotSpot(target);
    } else if (contested && isAdjacentToHotSpot(target)) {
        assaultByDrag(target);
    } else {
        dragMoveOrOrder(target);
    }
}

}  // namespace dunmarch

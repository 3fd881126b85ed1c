/*
 * Binds the command orders to their handlers and supplies the checks that those orders share.
 * Rules and checks report a refusal as text, where an empty text means consent, and `accepted`
 * shows the text and turns it into a yes or no. The rest drives the artillery and selection
 * dialogs: the first stays open and reports back through listeners, the second runs modally and
 * ends in a new selection.
 */
#include "game/main_frame_command.h"

#include "game/command/art_dialog.h"
#include "game/command/stack_dialogs.h"

namespace dunmarch {

namespace {

constexpr const char* notCommanded = "Units are not under your command";

}  // namespace

MainFrameCommand::MainFrameCommand() {
    bindUnitOrders();
    bindMoveOrders();
    commands.bind(Command::AirMission, {this, &MainFrameCommand::onAirMission});
    commands.bind(Command::ShowArtilleryDialog, {this, &MainFrameCommand::onArtilleryDialog});
    commands.bind(Command::ShowSelectionDialog, {this, &MainFrameCommand::onSelectionDialog});
    commands.bindChecked(
        Command::UseAlternateFire, [this] { useAlternateFire = !useAlternateFire; },
        [this] { return useAlternateFire; });
}

// Defined here, where ArtDialog is a complete type, as its owning pointer needs in order to delete
// it.
MainFrameCommand::~MainFrameCommand() = default;

void MainFrameCommand::createModelessDialogs() {
    // The dialogs of the base class are created first; the artillery dialog does not exist before
    // this call, so nothing may reach for it earlier.
    MainFrameTurn::createModelessDialogs();
    artDialog = std::make_unique<ArtDialog>(this, gameState, Callback{this, &MainFrameCommand::onArtillerySelected},
                                            Callback{this, &MainFrameCommand::onArtilleryFind});
}

void MainFrameCommand::clearCommandDisplay() {
    MainFrameTurn::clearCommandDisplay();
    artDialog->hide();
    infoPanel->redraw();
    // The highlight follows the artillery selection, so it goes when the dialog does.
    mapView->setUnitHighlight(UnitHighlight::None);
}

void MainFrameCommand::toggleUnitIcons() {
    MainFrameTurn::toggleUnitIcons();
    artDialog->setGraphicalIcons(mapView->graphicalIcons());
}

// --- What orders share

bool MainFrameCommand::checkControl(std::string_view remoteRefusal) {
    return accepted(HeapString(hasLocalControl() ? "" : remoteRefusal));
}

bool MainFrameCommand::checkCommand(HexCoord hex, Selection positions) {
    return accepted(unitsUnderLocalCommand(hex, positions) ? "" : notCommanded);
}

bool MainFrameCommand::checkCommand(const OobEntry& organization) {
    return accepted(commandsUnit(organization) ? "" : notCommanded);
}

// Shows the refusal as a side effect, so a caller that gets false should return without a message
// of its own.
bool MainFrameCommand::accepted(const HeapString& refusal) {
    if (!refusal.empty()) showRefusal(refusal);
    return refusal.empty();
}

// Empty when the units are not under local command, in which case the player has already been
// told.
std::optional<StackPositions> MainFrameCommand::commandedSelection() {
    StackPositions positions = selectedPositions();
    if (!checkCommand(hotSpot(), positions)) return std::nullopt;
    return positions;
}

// --- The artillery and selection dialogs

void MainFrameCommand::onArtilleryDialog() {
    clearBlockingHex();
    if (!checkControl("Artillery dialog unavailable while under Remote Control")) return;

    artDialog->setGraphicalIcons(mapView->graphicalIcons());
    // The limit to the two fire phases applies to phased play; otherwise the dialog opens at any
    // time in the turn.
    if (gameState.isPhased() && !isAnyOf(gameState.clock.phase, Phase::DefensiveFire, Phase::OffensiveFire)) {
        showRefusal("Artillery dialog only available in fire phase");
    } else if (artDialog->showArtillery()) {
        infoPanel->redraw();
        // Move mode is off while the dialog is in use. onArtillerySelected restores it when no
        // entry is left.
        setMoveMode(false);
    } else {
        showRefusal("No artillery units available");
    }
}

// Called for a new selection and also when the dialog closes, which shows as a null entry and
// undoes the highlight and the move mode. If the selected unit can no longer be found, the display
// is left as it is.
void MainFrameCommand::onArtillerySelected() {
    const ArtilleryEntry* entry = artDialog->selectedEntry();
    if (entry == nullptr) {
        refreshCurrentHex();
        mapView->setUnitHighlight(UnitHighlight::None);
        restoreMoveMode();
    } else if (const HexUnit* unit = gameState.findUnitById(entry->hex, entry->id)) {
        mapView->setHighlightSourceUnit(*unit, entry->hex);
    }
}

void MainFrameCommand::onArtilleryFind() {
    if (const ArtilleryEntry* entry = artDialog->selectedEntry()) selectHexAndScroll(entry->hex, ScrollGoal::Centred);
}

void MainFrameCommand::onSelectionDialog() {
    const HexCoord hex = hotSpot();
    if (!checkControl("Selection Dialog is not available under Remote Control")) return;
    if (!gameState.hexShowsUnits(hex)) return showRefusal("Hex is empty or contains unknown units");

    SelectionDialog dialog(this, gameState, hex, selectedPositions());
    dialog.setGraphicalIcons(mapView->graphicalIcons());
    // The positions are asked for after the dialog has closed, so that they fit the stack as it is
    // then.
    if (dialog.runModal()) selectHexUnits(hex, dialog.selection());
}

}  // namespace dunmarch

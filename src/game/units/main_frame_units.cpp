/*
 * Binds the menu commands for reinforcements, corps attachments and deception units, and carries
 * out what is decided in their dialogs. Arrived groups go from onArrived through
 * placeArrivedGroup, unit by unit, to showPlacement; attachments and deception units have to pass
 * mayManage first. Changes to the battle are redrawn and recorded as they are made. The battle can
 * move on while a dialog is open, so control, clock or unit is looked at again before acting on an
 * answer.
 */
#include "game/main_frame_units.h"

#include <QApplication>

#include "game/units/corps_attach_dialog.h"
#include "game/units/deception_dialog.h"
#include "game/units/event_dialogs.h"
#include "game/units/reinforcement_dialogs.h"
#include "game/units/strategy_dialogs.h"

namespace dunmarch {

MainFrameUnits::MainFrameUnits() {
    commands.bind(Command::Scheduled,
                  [this] { ScheduleDialog(this, gameState, mapView->graphicalIcons(), hexBrowser()).runModal(); });
    commands.bind(Command::Arrived, [this] { onArrived(); });
    commands.bind(Command::Releases,
                  [this] { showEventDialog<ReleaseDialog>("Cannot show releases while under remote control"); });
    commands.bind(Command::Withdrawals,
                  [this] { showEventDialog<WithdrawDialog>("Cannot show withdrawals while under remote control"); });
    commands.bind(Command::AirAvailability, [this] { AirAvailDialog(this, gameState).runModal(); });
    commands.bind(Command::SupplyVariations, [this] { SupplyVarDialog(this, gameState).runModal(); });
    commands.bind(Command::Strategies, [this] { StrategyDialog(this, gameState, hexBrowser()).runModal(); });
    commands.bind(Command::CorpsAttachments, {this, &MainFrameUnits::onCorpsAttachments});
    commands.bind(Command::DeceptionUnits, {this, &MainFrameUnits::onDeceptionUnits});
}

CallbackWith<HexCoord> MainFrameUnits::hexBrowser() {
    return [this](HexCoord hex) { selectHexAndScroll(hex, ScrollGoal::InView); };
}

template <class EventDialog>
void MainFrameUnits::showEventDialog(std::string_view refusal) {
    if (!hasLocalControl()) {
        showRefusal(refusal);
        return;
    }
    EventDialog dialog(this, gameState, [this](const OobEntry* entry) {
        setSelectedUnit(entry);
        selectHexAndScroll(gameState.centreOfOwnUnits(entry), ScrollGoal::InView);
    });
    // OK leaves the unit that was browsed last selected; cancelling clears the selection.
    if (!dialog.runModal()) setSelectedUnit(nullptr);
}

// --- Placing reinforcements

bool MainFrameUnits::onArrived() {
    bool placed = false;
    if (!hasLocalControl()) {
        showRefusal("Cannot show arrived units while under remote control");
    } else if (!hasCommandControl()) {
        showRefusal("Only Commander can place reinforcements");
    } else {
        // The call must stand before placed: the other way round, || would skip placements after
        // the first successful one.
        const auto place = [&](int position) { placed = placeArrivedGroup(position) || placed; };
        ArrivedDialog dialog(this, gameState, place);
        // OK also places the group that is still selected; 0 means none, as positions count from
        // 1.
        if (dialog.runModal() && dialog.selectedGroup() != 0) place(dialog.selectedGroup());
    }
    infoPanel->refresh();
    return placed;
}

bool MainFrameUnits::placeArrivedGroup(int position) {
    ReinforcementGroup* group = gameState.placementList().atPosition(position);
    // The turn timer can end the phase while the dialog is open.
    if (group == nullptr || !hasCommandControl()) return false;

    const GameClock begun = gameState.clock;
    bool anyTaken = false;
    bool anyLanded = false;
    // Runs until placeUnitCommand has taken the last unit out of the group. A refusal midway
    // leaves the group in the placement list with its remaining units, and the result still tells
    // whether earlier ones were taken.
    while (!group->units.empty()) {
        Placement placed;
        PairList struckHexes;
        if (const HeapString refusal = gameState.placeUnitCommand(*group, placed, struckHexes); !refusal.empty()) {
            showRefusal(refusal);
            return anyTaken;
        }
        anyTaken = true;
        // positions can be empty although the command was not refused. exchange sets the flag at
        // the first landing, so the sound plays once for the group.
        if (!placed.positions.empty() && !std::exchange(anyLanded, true)) playLandingSound(group->placementFlags);
        markChanged();
        clearUndoHexes();
        mapView->redrawHexList(struckHexes);
        recordHexList(struckHexes);
        if (!placed.positions.empty()) showPlacement(placed);
        // A different clock means that the phase ended during this pass, so the group is not
        // touched again and is not recorded as placed.
        if (gameState.clock != begun) return true;
    }
    // The record needs the position as it was before the unlink: once group 2 of 3 is gone,
    // position 2 belongs to the former third.
    gameState.placementList().unlink(*group);
    recordGroupPlaced(position);
    return anyTaken;
}

void MainFrameUnits::showPlacement(Placement& placed) {
    selectHexUnitsAndScroll(placed.hex, placed.positions, ScrollGoal::InView);
    redrawHex(placed.hex);
    recordStackMove(placed.hex, placed.hex);

    // The reports need the front window as their parent. While ArrivedDialog is open that is the
    // active modal widget, otherwise this window serves. The context pushed here has to be popped
    // once both checks are done.
    QWidget* dialog = QApplication::activeModalWidget();
    pushReportContext(dialog != nullptr ? dialog : this, false, reportContext.delay);
    followUp.checkMineAttack(placed.hex, placed.positions);
    followUp.checkOpportunityFire(placed.hex, true);
    popReportContext();
}

// --- The Commander's other decisions

bool MainFrameUnits::mayManage(std::string_view withoutControl, std::string_view underFog,
                               std::string_view notCommander) {
    if (!hasLocalControl()) {
        showRefusal(withoutControl);
    } else if (gameState.sidePlaysUnderFog(gameState.clock.sideToMove)) {
        showRefusal(underFog);
    } else if (!hasCommandControl()) {
        showRefusal(notCommander);
    } else {
        return true;
    }
    return false;
}

void MainFrameUnits::onCorpsAttachments() {
    if (!mayManage("Cannot manage Corps Attachments while under remote control",
                   "Cannot manage Corps Attachments for side under Fog-Of-War",
                   "Only the Commander can change Corps assignments")) {
        return;
    }
    // The rule for redeploying deception units also decides when attachments may be changed.
    if (!gameState.canRedeployDeception()) {
        showRefusal("Corps Attachments are not possible at this time");
        return;
    }
    // Taken before the dialog opens, because the clock may have passed to the other side by the
    // time it closes.
    const Side side = gameState.clock.sideToMove;
    CorpsAttachDialog dialog(this, gameState);
    dialog.runModal();
    if (!dialog.changed) return;
    mapView->redrawAll();
    recordCorpsAttachments(side);
    markChanged();
}

void MainFrameUnits::onDeceptionUnits() {
    if (!mayManage("Cannot deploy Deception Units while under remote control",
                   "Cannot deploy Deception Units for side under Fog-Of-War",
                   "Only the Commander can deploy Deception Units")) {
        return;
    }
    const HexCoord target = hotSpot();
    DeceptionDialog dialog(this, gameState, target);
    if (!dialog.runModal() || !dialog.chosen || !hasCommandControl()) return;

    const HexCoord from = dialog.chosen->hex;
    const bool redeploy = dialog.chosen->redeploy;
    // A team mate may have moved the unit while the dialog was open.
    const HexUnit* unit = dialog.chosen->find(gameState);
    if (unit == nullptr) return;

    // Redeployment is tested again, since the dialog settled it for its list when it opened. An
    // empty refusal means that the unit has been deployed.
    const HeapString refusal = redeploy && !gameState.canRedeployDeception()
                                   ? "Deception Unit redeployment is not possible at this time"
                                   : gameState.deployDeceptionUnit(*unit, from, target, redeploy);
    if (!refusal.empty()) {
        showRefusal(refusal);
        return;
    }
    clearUndoHexes();
    refreshCurrentHex();
    recordHex(target);
    mapView->redrawHex(from);
    recordHex(from);
    markChanged();
}

}  // namespace dunmarch

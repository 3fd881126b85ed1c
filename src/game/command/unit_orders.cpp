/*
 * Carries the player's orders for the units of the hot spot hex to the rules layer, then brings
 * the display and the record up to date. Most orders are rows of one table and share a path: check
 * control, take the selection, let the rules accept or refuse, mark the battle changed, and run
 * the after-handler of that row. Orders that ask a question, bring back extra data or need another
 * order of steps have handlers of their own. A refused order leaves before the battle is marked
 * changed or the hex recorded.
 */
#include "game/command/hexside_dialogs.h"
#include "game/main_frame_command.h"
#include "platform/message_box.h"

namespace dunmarch {

// Each row pairs a command with its refusal text, a member function of the rules layer and an
// after-handler. The choice of after-handler decides what follows: afterModeChange and
// afterRailDamage also run the mine and opportunity fire checks, while the others stop at display
// and record.
void MainFrameCommand::bindUnitOrders() {
    using Frame = MainFrameCommand;
    using Rules = UnitCommandLayer;
    constexpr const char* noChange = "Cannot change units while under Remote Control";
    constexpr const char* noMove = "Cannot move units while under Remote Control";
    constexpr const char* noMode = "Cannot change Travel or Rail Mode while under Remote Control";
    constexpr const char* noMines = "Cannot perform minefield or rubble operations while under Remote Control";

    bindUnitOrder(Command::ToTopOfStack, noChange, &Rules::toTopOfStackCommand, &Frame::afterStackChange);
    bindUnitOrder(Command::ToBottomOfStack, noChange, &Rules::toBottomOfStackCommand, &Frame::afterStackChange);
    bindUnitOrder(Command::TurnClockwise, noMove, &Rules::turnClockwiseCommand, &Frame::afterTurning);
    bindUnitOrder(Command::TurnCounterclockwise, noMove, &Rules::turnCounterclockwiseCommand, &Frame::afterTurning);
    bindUnitOrder(Command::MoveForward, noMove, &Rules::moveForwardCommand, &Frame::afterShifting);
    bindUnitOrder(Command::MoveBackward, noMove, &Rules::moveBackwardCommand, &Frame::afterShifting);
    bindUnitOrder(Command::ChangeTravelMode, noMode, &Rules::changeTravelModeCommand, &Frame::afterModeChange);
    bindUnitOrder(Command::ChangeRailMode, noMode, &Rules::changeRailModeCommand, &Frame::afterModeChange);
    bindUnitOrder(Command::ClearMines, noMines, &Rules::clearMinesCommand, &Frame::afterStackChange);
    bindUnitOrder(Command::LayMines, noMines, &Rules::layMinesCommand, &Frame::afterStackChange);
    // This row alone passes an update handler, which disables the command while the game is
    // phased.
    bindUnitOrder(Command::SaveMovementCosts, "Cannot buy bullet under Remote Control",
                  &Rules::saveMovementCostsCommand, &Frame::afterTaskChange,
                  [this] { return CommandState{.enabled = !gameState.isPhased()}; });
    bindUnitOrder(Command::ToggleDiggingIn, "Cannot toggle digging-in while under Remote Control",
                  &Rules::toggleDiggingInCommand, &Frame::afterTaskChange);
    bindUnitOrder(Command::DamageRail, "Cannot damage rail while under Remote Control", &Rules::damageRailCommand,
                  &Frame::afterRailDamage);
    bindUnitOrder(Command::GoOnFoot, "Cannot change to On-Foot while under Remote Control", &Rules::goOnFootCommand,
                  &Frame::afterStackChange);

    // These do not fit the table's path and make the control check themselves, so a new one must
    // do so too.
    commands.bind(Command::CombineBreakdown, {this, &Frame::onCombineBreakdown});
    commands.bind(Command::ReconSpotting, {this, &Frame::onReconSpotting});
    commands.bind(Command::RemoveFromMap, {this, &Frame::onRemoveFromMap});
    commands.bind(Command::BridgeOperations, {this, &Frame::onBridgeOperations});
    commands.bind(Command::DamageBridge, {this, &Frame::onDamageBridge});
}

// Builds one closure for all the table's orders. It keeps remoteRefusal as a bare pointer, so the
// text must live as long as the binding, as string literals do.
void MainFrameCommand::bindUnitOrder(Command id, const char* remoteRefusal, UnitOrder order, AfterOrder after,
                                     UpdateHandler update) {
    const auto giveOrder = [=, this] {
        // The hex is read once, so the order and its after-handler work on the same one.
        const HexCoord hex = hotSpot();
        const auto positions = beginOrder(remoteRefusal);
        // The order runs inside this condition, and only when the optional is filled. A refusal
        // from the rules therefore returns before anything is marked or recorded.
        if (!positions || !accepted((gameState.*order)(hex, *positions))) return;
        // The after-handler gets the positions as chosen before the order; they are not looked up
        // again.
        markChanged();
        (this->*after)(hex, *positions);
    };
    commands.bind(id, giveOrder, std::move(update));
}

// Common start of an order. Control is checked first, so a refusal leaves the blocking hex as it
// was. An empty optional means that the caller must stop. A filled one may still hold an empty
// list, which onCombineBreakdown tests for.
std::optional<StackPositions> MainFrameCommand::beginOrder(std::string_view remoteRefusal) {
    if (!checkControl(remoteRefusal)) return std::nullopt;
    clearBlockingHex();
    return commandedSelection();
}

// --- After an order that needs no question

void MainFrameCommand::afterStackChange(HexCoord hex, Selection /*positions*/) {
    // The old positions are not selected again here, unlike in afterTaskChange.
    refreshCurrentHex();
    recordHex(hex);
}

// Selects the same positions again, so it suits orders that leave the units at their places in the
// stack.
void MainFrameCommand::afterTaskChange(HexCoord hex, Selection positions) {
    selectHexUnits(hex, positions);
    recordHex(hex);
}

// Adds the info panel to what afterShifting does, as a turn or a mode change also has to show
// there.
void MainFrameCommand::afterTurning(HexCoord hex, Selection positions) {
    infoPanel->refresh();
    afterShifting(hex, positions);
}

// Redraws this one hex and records a mode change rather than the whole hex.
void MainFrameCommand::afterShifting(HexCoord hex, Selection /*positions*/) {
    mapView->redrawHex(hex);
    recordUnitModeChange(hex);
}

// Display and record come first, so that the checks after them start from a state already shown.
// The checks work on a list of their own made from the positions. Interdiction is tested after
// this kind of order alone, and the opportunity fire check gets true where afterRailDamage passes
// false.
void MainFrameCommand::afterModeChange(HexCoord hex, Selection positions) {
    afterTurning(hex, positions);
    StackPositions survivors = positions.toPositions();
    followUp.checkMineAttack(hex, survivors);
    followUp.checkOpportunityFire(hex, true);
    followUp.checkInterdiction(hex);
}

void MainFrameCommand::afterRailDamage(HexCoord hex, Selection positions) {
    infoPanel->refresh();
    // The whole map is redrawn, not just the hex that the order was given in.
    mapView->redrawAll();
    recordRailDamage(hex);
    StackPositions survivors = positions.toPositions();
    followUp.checkMineAttack(hex, survivors);
    followUp.checkOpportunityFire(hex, false);
}

// --- Orders with steps of their own

void MainFrameCommand::onCombineBreakdown() {
    // Alt is read first, as it stands when the command arrives, not after calls that may take
    // time.
    const bool combineAll = isAltHeld();
    const HexCoord hex = hotSpot();
    const auto positions = beginOrder("Cannot Combine/Breakdown while under Remote Control");
    if (!positions || !accepted(gameState.combineBreakdownCommand(hex, *positions, combineAll))) return;

    // Combining or splitting can shift the places in the stack, so the old list is not selected
    // again in full: of positions 1, 2 and 3 only 1 stays selected. An empty list has no front to
    // take and gets a plain refresh.
    if (positions->empty()) {
        refreshCurrentHex();
    } else {
        selectHexUnits(hex, {positions->front()});
    }
    markChanged();
    recordHex(hex);
}

// The optional rule is tested before control, so a game without it gives that refusal even under
// remote control.
void MainFrameCommand::onReconSpotting() {
    if (!gameState.hasRule(Rule::ReconSpotting)) return showRefusal("Optional Rule Recon Spotting not enabled");

    const HexCoord hex = hotSpot();
    const auto positions = beginOrder("Cannot perform Recon Spotting while under Remote Control");
    PairList spottedHexes;
    // The rules fill spottedHexes during this call; the list is meaningful only once the order is
    // accepted.
    if (!positions || !accepted(gameState.reconSpottingCommand(hex, *positions, spottedHexes))) return;

    refreshCurrentHex();
    mapView->redrawHexList(spottedHexes);
    recordHexList(spottedHexes);
    recordHex(hex);
    markChanged();
}

void MainFrameCommand::onRemoveFromMap() {
    if (!checkControl("May not remove units under Remote Control")) return;
    clearBlockingHex();
    clearUndoHexes();
    if (!askYesNo(this, "OK to remove selected units from map?", "Remove Dialog")) return;

    // Hex and selection are read after the question, so they are those that hold when the answer
    // is given, even if the hex changed in the meantime.
    const HexCoord hex = hotSpot();
    const auto positions = commandedSelection();
    if (!positions || !accepted(gameState.removeFromMapCommand(hex, *positions))) return;

    markChanged();
    forceSelectHex(hex);
    recordHex(hex);
    recordObjective(hex);
}

void MainFrameCommand::onBridgeOperations() {
    const HexCoord hex = hotSpot();
    auto positions = beginOrder("Cannot change bridge operations under Remote Control");
    if (!positions) return;

    // With no site to choose from, no dialog opens and the order goes out with None, leaving the
    // verdict to the rules.
    HexDirection direction = HexDirection::None;
    if (const DirectionSet sites = gameState.bridgeDirections(hex, *positions); !sites.isEmpty()) {
        // Must be built before the dialog opens, because it ties the chosen positions to the units
        // that stand there at that moment.
        const TrackedUnits engineers(gameState.stackAt(hex), *positions);
        BridgeBuildDialog dialog(this, sites);
        if (!dialog.runModal()) return;
        // A team mate's move, applied while the dialog was open, may have rewritten the hex.
        StackPositions now = engineers.positionsIn(gameState.stackAt(hex));
        // Positions may have shifted, say from 1 and 3 to 0 and 2, and the order goes on with the
        // new ones. If one of three units has left, 2 differs from 3 and the order is dropped
        // rather than given to a part of the selection.
        if (now.size() != positions->size()) return;
        *positions = std::move(now);
        direction = dialog.choice();
    }
    if (!accepted(gameState.bridgeOperationCommand(hex, *positions, direction))) return;
    markChanged();
    afterTaskChange(hex, *positions);
}

// Does not use beginOrder, because the selection is to be taken only after the dialog.
void MainFrameCommand::onDamageBridge() {
    if (!checkControl("Cannot damage bridge or AT ditch while under Remote Control")) return;
    clearBlockingHex();
    const HexCoord hex = hotSpot();
    if (!gameState.hasAdjacentBridge(hex) && gameState.antiTankDitchMasks[hex].isEmpty() &&
        !gameState.hasAdjacentWiredBridge(hex)) {
        return showRefusal("No valid bridge or AT ditch exists adjacent to current Hot Spot hex");
    }

    BridgeDamageDialog dialog(this, gameState, hex);
    if (!dialog.runModal()) return;
    // Taken after the dialog, so the positions need no tracking as in onBridgeOperations.
    const auto positions = commandedSelection();
    if (!positions) return;

    const HexDirection hexside = dialog.choice();
    const auto [refusal, failedByDeception] = gameState.damageBridge(hex, *positions, hexside);
    // A failure by deception is an attempt that was made, so it must not end here like a refusal:
    // the battle is still marked changed and the hex recorded.
    if (!failedByDeception && !accepted(refusal)) return;

    clearUndoHexes();
    markChanged();
    if (failedByDeception) {
        showMessage(this, refusal, "Damage Attempt");
        return afterStackChange(hex, *positions);
    }
    // A hexside belongs to two hexes. afterStackChange records the near one, and the far one is
    // recorded separately.
    showMineEffects(hex, hexside);
    mapView->redrawAll();
    afterStackChange(hex, *positions);
    recordHex(adjacentHex(hex, hexside));
    recordLosses();
    followUp.checkOpportunityFire(hex, false);
}

}  // namespace dunmarch

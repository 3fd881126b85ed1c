/*
 * Turns a fire order, from the hot spot or from the artillery dialog, into resolved shots. Both
 * entries check command, let the player choose a munition, have the rules prepare the fire, and
 * then hand over to performFire, which picks a target and fires once or repeatedly. Modal dialogs
 * can let the game state change beneath an order, so the firers are tracked as units and their
 * stack positions worked out again afterwards. A target position of 0 means that the fire is
 * called off. The choice of a target in an air strike shares the same helpers.
 */
#include <algorithm>

#include "game/command/alt_fire_dialog.h"
#include "game/command/art_dialog.h"
#include "game/command/stack_dialogs.h"
#include "game/main_frame_command.h"

namespace dunmarch {
void MainFrameCommand::fireFromHotSpot(HexCoord target) {
    clearBlockingHex();
    clearUndoHexes();
    FireOrder order{hotSpot(), selectedPositions(), target};
    if (!checkCommand(order.from, order.firers) || !chooseAlternativeFire(order)) return;

    if (accepted(gameState.prepareFire(order.from, order.firers, target, order.munition))) {
        performFire(order);
    } else if (gameState.blockingHex() != noHex) {
        // Shows the hex that blocked the fire. This works because the blocking hex was cleared at
        // the start, so a value found here comes from this order.
        mapView->redrawHex(gameState.blockingHex());
    }
}

bool MainFrameCommand::hasArtillerySelection() const {
    return artDialog->selectedEntry() != nullptr;
}

void MainFrameCommand::fireWithArtillery(HexCoord target) {
    clearBlockingHex();
    clearUndoHexes();
    // Needs a selected entry: callers have to test hasArtillerySelection first, as a null entry is
    // not handled here.
    const ArtilleryEntry& entry = *artDialog->selectedEntry();
    const HexUnit* battery = gameState.findUnitById(entry.hex, entry.id);
    // The entry may be out of date, its unit having moved or been lost since it was listed.
    if (battery == nullptr) return;

    FireOrder order{entry.hex, {gameState.stackAt(entry.hex).positionOf(*battery)}, target};
    if (!checkCommand(order.from, order.firers) || !chooseAlternativeFire(order)) return;
    if (!accepted(gameState.prepareFire(order.from, order.firers, target, order.munition))) return;

    // Pushed for this one shot and popped straight after it. A return added in between would leave
    // the context in place.
    pushReportContext(artDialog.get(), false, reportContext.delay);
    selectHexUnits(order.from, order.firers);
    performFire(order);
    popReportContext();
    // Rebuilds the entries of the dialog, so the reference `entry` must not be used after this.
    artDialog->afterFire();
}

bool MainFrameCommand::chooseAlternativeFire(FireOrder& order) {
    if (!useAlternateFire || !gameState.hasSpecialMunitionUnits(order.from, order.firers)) return true;

    // Taken before the dialog runs, so that the same units can be found again if their stack
    // changes meanwhile.
    const TrackedUnits firers(gameState.stackAt(order.from), order.firers);
    AltFireDialog dialog(this, gameState, order.from, order.firers);
    if (!dialog.runModal() || !followFirers(firers, order)) return false;
    order.munition = dialog.choice();
    return true;
}

bool MainFrameCommand::followFirers(const TrackedUnits& firers, FireOrder& order) const {
    StackPositions now = firers.positionsIn(gameState.stackAt(order.from));
    // Fewer positions than firers means that a unit has left the hex, and the whole order is
    // dropped rather than fired with the rest.
    if (now.size() != order.firers.size()) return false;
    order.firers = std::move(now);
    return true;
}

void MainFrameCommand::performFire(FireOrder order) {
    markChanged();
    mapView->redrawHex(order.from);
    // Read before a target dialog can open, so that the key counts as it was when the order was
    // given.
    const bool repeat = isAltHeld();
    const TrackedUnits firers(gameState.stackAt(order.from), order.firers);
    const int targetPosition = chooseTarget(order);
    // The firers have turned toward the target, even if they hold their fire after all.
    if (targetPosition == 0 || !followFirers(firers, order)) return recordHex(order.from);
    repeat ? fireRepeatedly(order, targetPosition) : fireOnce(order, targetPosition);
}

// --- Choosing the target

int MainFrameCommand::chooseTarget(const FireOrder& order) {
    // A target that is not fully identified is drawn at random, as a dialog would give away what
    // the hex holds.
    if (gameState.isSpottedByEnemy(order.target) != SpotState::Identified) return drawUnseenTarget(order.target);
    if (!gameState.needsTargetChoice(order.from, order.firers, order.target, order.munition)) return 1;
    return askForTarget(TargetDialog(this, gameState, order.from, order.firers, order.target));
}

int MainFrameCommand::chooseAirTarget(const HexUnit& aircraft, HexCoord target) {
    if (gameState.isSpottedByEnemy(target) != SpotState::Identified) return drawUnseenTarget(target);
    if (!gameState.needsAirTargetChoice(aircraft, target)) return 1;
    return askForTarget(TargetDialog(this, gameState, target));
}

// With three units and a draw of 0.5, 1.5 is cut to 1 and the result is position 2. An empty hex
// gives 1, not 0, so the order goes ahead and does not betray that nobody is there.
int MainFrameCommand::drawUnseenTarget(HexCoord target) const {
    // Drawn even for an empty hex.
    return static_cast<int>(randomUniform() * gameState.stackSize(target)) + 1;
}

int MainFrameCommand::askForTarget(TargetDialog&& dialog) {
    dialog.setGraphicalIcons(mapView->graphicalIcons());
    return dialog.runModal() ? dialog.targetPosition() : 0;
}

// --- Firing

int MainFrameCommand::firstNonHqFirer(const FireOrder& order) const {
    const UnitStack& stack = gameState.stackAt(order.from);
    const auto found =
        std::ranges::find_if(order.firers, [&](int firer) { return !stack.unitAt(firer)->unit->isHq(); });
    // If the firers are all headquarters the first stands in. The list must not be empty.
    return found != order.firers.end() ? *found : order.firers.front();
}

void MainFrameCommand::fireOnce(const FireOrder& order, int targetPosition) {
    const auto& [from, firers, target, munition] = order;
    // Null when the drawn position names no unit. Edge and flight are noted now, because
    // resolveFire can remove the unit before recordFire needs them.
    const HexUnit* targetUnit = gameState.stackUnitAt(target, targetPosition);
    const HexDirection edge = targetUnit != nullptr ? targetUnit->edgePosition : HexDirection::None;
    const bool flying = targetUnit != nullptr && targetUnit->isFlyingHelicopter();
    const int firer = firstNonHqFirer(order);
    // Judged before the shot, so that its outcome does not change which report the player may
    // read.
    const bool seen = gameState.isSpottedByEnemy(target) == SpotState::Identified;

    gameState.setLastFireForUnits(from, firers, target, targetPosition);
    if (flying && munition == Munition::Ordinary) {
        showFireAtHelicopterFromStack(from, firer, target);
    } else {
        showFireFromStack(from, firer, target);
    }

    const bool hadRubble = gameState.testHexFlag(target, HexFlag::Rubble);
    const HeapString report = gameState.resolveFire(from, target, firers, targetPosition, munition);
    if (!hadRubble && gameState.testHexFlag(target, HexFlag::Rubble)) mapView->redrawAll();
    clearFireLine(from, target);

    recordFire(firer, from, edge, target, flying);
    recordReport(resolveAlternatives(report, Alternative::Second));
    showReport(seen ? resolveAlternatives(report, Alternative::First) : "Fire on empty or unspotted hex",
               "Fire Report");
    // Comes last, once the shot has been recorded and reported, because it can bring fire on the
    // firing hex.
    followUp.checkOpportunityFire(from, false);
}

void MainFrameCommand::fireRepeatedly(const FireOrder& order, int targetPosition) {
    if (gameState.stackUnitAt(order.target, targetPosition) == nullptr) return;

    const UnitStack& firingStack = gameState.stackAt(order.from);
    const UnitStack& targetStack = gameState.stackAt(order.target);
    const StackPositions targetPositions{targetPosition};
    const TrackedUnits firers(firingStack, order.firers);
    const TrackedUnits target(targetStack, targetPositions);
    // Compares positions as well as presence. If the target stood at 2 and a loss above it moves
    // it to 1, the old number would name another unit, so the firing stops.
    const auto allInPlace = [&] {
        return firers.positionsIn(firingStack) == order.firers && target.positionsIn(targetStack) == targetPositions;
    };
    const auto hasAmmunition = [&] {
        return order.munition == Munition::Ordinary ||
               gameState.canFireSpecialMunition(order.from, order.firers, order.munition);
    };

    // Tested before each shot, the first included. The positions are checked first because the
    // other two tests rely on order.firers still naming the same units.
    while (allInPlace() && hasAmmunition() &&
           gameState.validateFireGroup(order.from, order.firers, order.target, order.munition)) {
        fireOnce(order, targetPosition);
    }
}

}  // namespace dunmarch

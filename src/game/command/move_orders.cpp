/*
 * Handles movement by key, by click and by drag, the A/I orders that take its place while Alt is
 * held, and the undo of the last move. Every move of selected units goes through moveSelectionTo,
 * which makes one step, records it and runs the checks that may follow it. A drag repeats that
 * step along a route and stops as soon as one step is refused or provokes something. Each step
 * starts from the hot spot and selection that the one before left behind, so the steps cannot be
 * reordered.
 */
#include "game/main_frame_command.h"

namespace dunmarch {

namespace {

constexpr const char* remoteRefusal = "Cannot move units while under Remote Control";

/// The highest organization above the unit that is lower than a corps.
const OobEntry& formationOf(const OobUnit& unit) {
    const OobEntry* formation = &unit;
    // The parent is taken without a look at its echelon; the loop tests the levels above it. From
    // a battalion in a regiment, division and corps it starts at the regiment, climbs to the
    // division and stops there. A unit without a parent is its own formation.
    if (unit.parent != nullptr) formation = unit.parent;
    while (formation->parent != nullptr && !isCorpsOrAbove(formation->parent->echelon)) formation = formation->parent;
    return *formation;
}

}  // namespace

void MainFrameCommand::bindMoveOrders() {
    const auto bindKey = [this](Command id, HexDirection direction) {
        commands.bind(id, [this, direction] { onMoveDirection(direction); });
    };
    bindKey(Command::MoveUp, HexDirection::Up);
    bindKey(Command::MoveUpRight, HexDirection::UpRight);
    bindKey(Command::MoveDownRight, HexDirection::DownRight);
    bindKey(Command::MoveDown, HexDirection::Down);
    bindKey(Command::MoveDownLeft, HexDirection::DownLeft);
    bindKey(Command::MoveUpLeft, HexDirection::UpLeft);
    commands.bind(Command::UndoLastMovement, {this, &MainFrameCommand::onUndoLastMovement});
}

void MainFrameCommand::onMoveDirection(HexDirection direction) {
    clearBlockingHex();
    // At the edge of the map there is no neighbour, and the key does nothing.
    if (const auto target = gameState.map.neighbor(hotSpot(), direction)) moveOrOrder(*target);
}

void MainFrameCommand::moveOrOrder(HexCoord target) {
    if (!checkControl(remoteRefusal)) return;
    if (isAltHeld()) return issueAiOrder(target);
    moveSelectionTo(target);
}

void MainFrameCommand::dragMoveOrOrder(HexCoord target) {
    if (!checkControl(remoteRefusal)) return;
    if (isAltHeld()) return issueAiOrder(target);
    moveAlongPath(target);
}

bool MainFrameCommand::moveSelectionTo(HexCoord target) {
    clearBlockingHex();
    const HexCoord from = hotSpot();
    auto positions = commandedSelection();
    if (!positions) return false;

    if (const HeapString refusal = gameState.moveUnitsCommand(from, target, *positions); !refusal.empty()) {
        // A refused move still redraws the hex of the units, but nothing is marked as changed or
        // recorded.
        redrawHex(from);
        showRefusal(refusal);
        return false;
    }
    markChanged();
    // After the move the positions refer to the stack in the target hex, no longer to the one that
    // was left.
    selectHexUnits(target, *positions);
    redrawHex(from);
    redrawHex(target);
    recordStackMove(from, target);

    // Each check runs whatever the ones before it found.
    const TrackedUnits movers(gameState.stackAt(target), *positions);
    const bool mined = followUp.checkMineAttack(target, *positions);
    const bool firedAt = followUp.checkOpportunityFire(target, true);
    const bool interdicted = followUp.checkInterdiction(target);
    // Earlier checks may have cost units, so the positions are worked out again from the tracked
    // movers instead of being reused.
    const bool deceived = followUp.checkDeception(target, movers.positionsIn(gameState.stackAt(target)));
    // True only for an undisturbed move. False also covers moves that did take place but met
    // mines, fire, interdiction or deception.
    return !mined && !firedAt && !interdicted && !deceived;
}

void MainFrameCommand::moveAlongPath(HexCoord target) {
    clearBlockingHex();
    clearUndoHexes();
    const HexCoord start = hotSpot();
    const auto positions = commandedSelection();
    if (!positions) return;

    PairList route;
    if (mapView->shadeMode() == ShadeMode::Reachable) {
        route = planMovePath(start, target);
    } else if (Path path = gameState.findPath(start, target, *positions, PathMode::AsIs, Hazards::Avoid);
               path.reachesTarget()) {
        route = std::move(path.route);
    }
    // Also reached when findPath returned a path that stops short of the target, since such a
    // route is not taken over.
    if (route.empty()) return showRefusal("There is no direct path to specified hex");

    // Must be set back after the loop on every way out, which is why the loop breaks and does not
    // return.
    panelListenerEnabled = false;
    for (HexCoord hex : route) {
        // The starting hex may be part of the route and is skipped. Any false ends the drag, so
        // units that run into trouble on the third hex stay there and do not press on.
        if (hex != start && !moveSelectionTo(hex)) break;
    }
    panelListenerEnabled = true;
    // The steps kept the panel quiet: the shading is built once, for the hex that was reached. Without shading the
    // status bar still has to leave the hex that the units came from.
    if (mapView->shadeMode() != ShadeMode::Off) {
        onPanelSelectionChanged();
    } else {
        statusBar->setHexCoordinates(hotSpot());
    }
}

void MainFrameCommand::issueAiOrder(HexCoord target) {
    clearBlockingHex();
    clearUndoHexes();
    const SelectedUnits units = gameState.selectedUnits(hotSpot(), selectedPositions());
    if (units.empty()) return showRefusal("No units have been selected to issue A/I Orders");
    if (gameState.occupyingSide(hotSpot()) != gameState.clock.sideToMove) {
        return showRefusal("Cannot issue A/I orders for units from other side");
    }
    // The first selected unit alone decides which formation gets the order. The empty selection
    // was refused above, so front() is valid.
    const OobEntry& formation = formationOf(*units.front().unit);
    if (!checkCommand(formation)) return;

    const auto order = [&](const OobEntry& organization, ExistingOrder existing) {
        gameState.orderOrganization(organization, target, existing);
        recordAiOrder(organization, target, existing);
    };
    // The formation comes first and replaces an order it already has; its subordinates are then
    // ordered with Keep.
    order(formation, ExistingOrder::Replace);
    if (const Organization* organization = formation.asOrganization()) {
        for (const auto& subordinate : organization->children) {
            // Goes one level down only, and passes over subordinates without a headquarters unit
            // or outside the player's command.
            if (subordinate->hasHqUnit() && commandsUnit(*subordinate)) order(*subordinate, ExistingOrder::Keep);
        }
    }
    setSelectedUnit(&formation);
    mapView->setShowAiOrders(true);
    markChanged();
}

void MainFrameCommand::onUndoLastMovement() {
    // The test is on the other side: undo is refused when the opponent of the side to move plays
    // under fog of war.
    if (gameState.sidePlaysUnderFog(otherSide(gameState.clock.sideToMove))) {
        return showRefusal("No movement undo when FOW is in effect");
    }
    if (playMode != PlayMode::Normal) return showRefusal("No movement undo when using modems");

    // Listed before the undo is carried out and cleared, because the list is still needed for the
    // redraw. An empty list means that there was nothing to undo, and the game is not marked as
    // changed.
    const PairList hexes = gameState.listUndoHexes();
    gameState.undoLastMovement();
    gameState.clearUndo();
    mapView->redrawHexList(hexes);
    forceSelectHex(hotSpot());
    if (!hexes.empty()) markChanged();
}

}  // namespace dunmarch

/*
 * Carries out the computer's movement one action per step(): reinforcements, then scripted
 * engineering, then deception units, then the orders. What has been done is kept in progress, so
 * each call goes on where the last one stopped, and a call without an action means that nothing is
 * left. The order cursor is a position in ownOrders(), counted from 1 and empty when no order
 * remains to be worked on.
 */
#include "ai/ai_move_layer.h"

#include "ai/movement/action_writer.h"
#include "ai/movement/deception_deployment.h"
#include "ai/movement/order_movement.h"
#include "ai/movement/scripted_engineering.h"

namespace dunmarch {

void AiMoveLayer::reset() {
    AiFireLayer::reset();
    restartCursor();
}

bool AiMoveLayer::startScenario(std::istream& in, HeapString& report, OptionalRules rules) {
    restartCursor();
    return AiFireLayer::startScenario(in, report, rules);
}

bool AiMoveLayer::readState(std::istream& in, bool upgrade) {
    restartCursor();
    return AiFireLayer::readState(in, upgrade);
}

HeapString AiMoveLayer::startNextPhase(PhaseStartEvents& events) {
    HeapString report = AiFireLayer::startNextPhase(events);
    restartCursor();
    if (clock.phase == Phase::Movement) {
        // Marks from earlier would hold units back in this phase: the search for engineers, for
        // one, passes over reserved units.
        clearAllMarks();
        moveCursorTo(1);
    }
    return report;
}

void AiMoveLayer::resumeAfterRead() {
    if (clock.phase == Phase::Movement) moveCursorTo(1);
}

void AiMoveLayer::sideMadeManual(Side side) {
    if (side == ownSide()) restartCursor();
}

void AiMoveLayer::addOrder(const AiOrder& order, ExistingOrder existing) {
    AiFireLayer::addOrder(order, existing);
    // Positions in the list may have shifted, so the cursor starts over. Orders of the other side
    // leave it alone, as it counts through ownOrders() only.
    if (order.organization->side() == ownSide()) moveCursorTo(1);
}

void AiMoveLayer::deleteOrder(const OobEntry& organization) {
    removeOrder(organization);
    moveCursorTo(1);
}

void AiMoveLayer::moveCursorTo(int position) {
    // With three orders, position 3 is kept and 4 empties the cursor, which ends carryOutOrders().
    // With no orders even 1 empties it.
    progress.orderCursor = position <= ownOrders().count() ? std::optional(position) : std::nullopt;
    // The next order must not inherit the posture or the area scan of the one before.
    progress.order = {};
}

AiOrder* AiMoveLayer::orderAtCursor() {
    return progress.orderCursor ? ownOrders().atPosition(*progress.orderCursor) : nullptr;
}

void AiMoveLayer::clearAllMarks() {
    for (HexCoord hex : occupiedHexes())
        for (HexUnit& unit : stackAt(hex)) unit.clear(PhaseMark::AiHandled | PhaseMark::AiReserved);
}

std::optional<MoveAction> AiMoveLayer::step() {
    if (auto action = placeReinforcements()) return action;
    if (auto action = runScriptedEngineering()) return action;
    if (progress.deceptionPending) {
        if (auto action = deployDeceptionUnits(*this)) return action;
        progress.deceptionPending = false;
    }
    return carryOutOrders();
}

Attempt AiMoveLayer::placeReinforcements() {
    if (!progress.reinforcementsPending) return std::nullopt;

    for (ReinforcementGroup& group : placementList())
        if (auto action = placeGroup(group)) return action;
    // Reached only after a pass over the whole list without a placement. Until then each call
    // searches again from the first group.
    progress.reinforcementsPending = false;
    return std::nullopt;
}

Attempt AiMoveLayer::placeGroup(ReinforcementGroup& group) {
    // The index is taken now, because the group may be unlinked from the list below.
    PlacedGroup placedGroup{.index = placementList().positionOf(group), .group = group};
    Placement placed;
    PairList struckHexes;
    if (!placeUnit(group, placed, struckHexes)) return std::nullopt;

    MoveAction action = actionInPlace(*this, "Placing reinforcements", placed.hex, placed.positions);
    opportunityFire(placed.hex, true);
    noteUnitsAt(placed.hex);

    placedGroup.isNewGroup = &group != progress.lastPlacedGroup;
    placedGroup.isEmptied = group.units.empty();
    // An emptied group leaves the list, so no pointer to it is kept for the next comparison.
    progress.lastPlacedGroup = placedGroup.isEmptied ? nullptr : &group;
    if (placedGroup.isEmptied) placementList().unlink(group);

    action.changedHexes = std::move(struckHexes);
    action.placedGroup = std::move(placedGroup);
    return action;
}

Attempt AiMoveLayer::runScriptedEngineering() {
    if (clock.phase != Phase::Movement) return std::nullopt;

    UnitMover mover(*this, orderAtCursor(), progress);
    while (const AiBridgeEvent* event = aiBridgeEvents.atPosition(progress.scriptCursor)) {
        // Advances before the event runs, so an event is tried once whether or not it yields an
        // action.
        ++progress.scriptCursor;
        if (auto action = ScriptedEngineering(*this, mover).run(*event)) return action;
    }
    return std::nullopt;
}

Attempt AiMoveLayer::carryOutOrders() {
    // The cursor stays on an order for as long as orderStep() yields actions, and moves on when it
    // yields none. Orders on Hold are passed over.
    while (progress.orderCursor) {
        AiOrder* order = orderAtCursor();
        if (order != nullptr && !order->has(OrderFlag::Hold))
            if (auto action = OrderMovement(*this, *order, progress).orderStep()) return action;
        moveCursorTo(*progress.orderCursor + 1);
    }
    return std::nullopt;
}

}  // namespace dunmarch

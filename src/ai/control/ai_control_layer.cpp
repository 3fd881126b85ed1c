/*
 * Keeps for each side whether the computer plays it and under what fog, and moves sides between
 * manual and automatic play. Taking over a side turns the scenario's pending orders into real ones
 * and, if that side is to move, recomputes the maps before strategy is planned. The overrides run
 * the AiMoveLayer version too, and the saved state puts this layer's fields after that layer's, so
 * reading has to keep the same order.
 */
#include "ai/ai_control_layer.h"

namespace dunmarch {

HeapString AiControlLayer::statusCaption() const {
    return AiMoveLayer::statusCaption() + (isAiToMove() ? " A/I Control" : "");
}

void AiControlLayer::reset() {
    AiMoveLayer::reset();
    makeBothSidesManual();
}

void AiControlLayer::makeBothSidesManual() {
    for (Side side : bothSides) setManual(side);
}

bool AiControlLayer::startScenario(std::istream& in, PerSide<Control> controls, PerSide<bool> fogs, HeapString& report,
                                   OptionalRules rules) {
    // Clears the orders of an earlier battle. It also resets control and fog, so it has to come
    // before the two assignments.
    makeBothSidesManual();
    aiControlled = controls;
    fogOfWar = fogs;
    if (!AiMoveLayer::startScenario(in, report, rules)) return false;

    for (Side side : {ownSide(), enemySide()})
        if (isAutomatic(side)) takeOver(side);
    return true;
}

HeapString AiControlLayer::startNextPhase(PhaseStartEvents& events) {
    HeapString report = AiMoveLayer::startNextPhase(events);
    // A manual side that has orders needs fresh maps as well, but only a side under the computer
    // gets a new plan.
    if (clock.phase == Phase::Movement && (isAiToMove() || !ownOrders().empty())) {
        recomputeMaps();
        orderUpkeep();
        if (isAiToMove()) planStrategy();
    }
    return report;
}

void AiControlLayer::setManual(Side side) {
    aiControlled[side] = Control::Manual;
    fogOfWar[side] = false;
    aiOrders[side].clear();
    sideMadeManual(side);
}

void AiControlLayer::setAutomatic(Side side, bool fog) {
    aiControlled[side] = Control::Automatic;
    fogOfWar[side] = fog;
    takeOver(side);
}

/// Hands the side the orders that the scenario has kept for it, and plans if it is to move.
void AiControlLayer::takeOver(Side side) {
    const auto isOfSide = [side](const PendingOrgOrder& pending) {
        return pending.entry != nullptr && pending.entry->side() == side;
    };
    // The orders are given before they are removed, because the entries are read from the same
    // list. Those of the other side stay until it is taken over, and those without an entry match
    // neither side.
    for (const PendingOrgOrder& pending : pendingOrgOrders)
        if (isOfSide(pending)) giveScenarioOrder(*pending.entry, pending.hex);
    pendingOrgOrders.remove_if(isOfSide);

    if (side != ownSide()) return;
    recomputeMaps();
    planStrategy();
}

void AiControlLayer::giveScenarioOrder(const OobEntry& organization, HexCoord target) {
    // An unset target passes and becomes a Hold order below. A target off the map drops the order
    // for the organization and everything under it.
    if (isSet(target) && !map.contains(target)) return;

    orderOrganization(organization, target, ExistingOrder::Replace);
    if (isSide(organization.side())) {
        // Relies on orderOrganization() having just left an order for this organization in its
        // side's list.
        AiOrder* order = findByOrganization(organization, aiOrders[organization.side()]);
        order->flags.set(isSet(target) ? OrderFlag::FromScenario : OrderFlag::Hold);
    }
    if (organization.isUnit()) return;
    for (const auto& child : organization.asOrganization()->children)
        if (child->hasHqUnit()) giveScenarioOrder(*child, target);
}

bool AiControlLayer::writeState(std::ostream& out) const {
    if (!AiMoveLayer::writeState(out)) return false;

    for (Side side : bothSides) writeFields(out, aiControlled[side], fogOfWar[side]) << '\n';
    for (const SList<AiOrder>& orders : aiOrders) {
        out << orders.count() << '\n';
        for (const AiOrder& order : orders) out << order << '\n';
    }
    return !out.fail();
}

bool AiControlLayer::readState(std::istream& in, bool upgrade) {
    // readOrders() appends, so without this the old battle's orders would stay beside the loaded
    // ones.
    makeBothSidesManual();
    if (!AiMoveLayer::readState(in, upgrade)) return false;

    for (Side side : bothSides) {
        bool automatic = false;
        if (!readFields(in, automatic, fogOfWar[side])) return false;
        aiControlled[side] = automatic ? Control::Automatic : Control::Manual;
    }
    for (Side side : bothSides) readOrders(in, side);

    if (isAiToMove() || !ownOrders().empty()) {
        recomputeMaps();
        resumeAfterRead();
    }
    return true;
}

/// The battle can be played without its orders, so a damaged list only loses those that cannot be read.
void AiControlLayer::readOrders(std::istream& in, Side side) {
    int count = 0;
    for (readField(in, count); count > 0 && !in.fail(); --count) {
        AiOrder order;
        if (order.read(in, orderOfBattle, map.size())) aiOrders[side].append(std::move(order));
    }
}

}  // namespace dunmarch

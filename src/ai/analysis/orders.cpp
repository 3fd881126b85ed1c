/*
 * Keeps a list of orders for each side, with one order per organization, and records in each where
 * the organization's units are. A new order gets its whereabouts first, then its front line, and
 * is then put in the list ahead of its superiors. Later the whereabouts are rebuilt for all own
 * orders in one pass, or supplemented from a single hex.
 */
#include <algorithm>
#include <unordered_map>

#include "ai/ai_analysis_layer.h"
#include "ai/analysis/front_line.h"

namespace dunmarch {

void AiAnalysisLayer::orderOrganization(const OobEntry& organization, HexCoord target, ExistingOrder existing) {
    // An order may have no target, but a target that is set must be on the map.
    if (!isSide(organization.side()) || (isSet(target) && !map.contains(target))) return;
    // Only the first order of a side's list recomputes the maps; those that follow share them.
    if (aiOrders[organization.side()].empty()) recomputeMaps();

    AiOrder order(organization, target, gatherOrganization(organization));
    if (order.hasTarget()) layFrontLine(*this, order);
    addOrder(order, existing);
}

void AiAnalysisLayer::addOrder(const AiOrder& order, ExistingOrder existing) {
    if (!isSide(order.organization->side())) return;
    SList<AiOrder>& orders = aiOrders[order.organization->side()];

    AiOrder* listed = findByOrganization(*order.organization, orders);
    if (listed == nullptr) {
        const auto isSuperior = [&](const AiOrder& other) {
            return other.organization->containsEntry(*order.organization);
        };
        // Subordinates thus stand before their superiors: a division goes in just ahead of its
        // corps. Without a listed superior the order goes to the end.
        orders.insert(std::ranges::find_if(orders, isSuperior), order);
    } else if (existing == ExistingOrder::Replace) {
        // Must be read before the assignment overwrites the old order. A hold without a target
        // outlives the replacement.
        const bool wasHolding = !listed->hasTarget() && listed->has(OrderFlag::Hold);
        *listed = order;
        if (wasHolding) listed->flags.set(OrderFlag::Hold);
    }
}

void AiAnalysisLayer::removeOrder(const OobEntry& organization) {
    if (!isSide(organization.side())) return;
    SList<AiOrder>& orders = aiOrders[organization.side()];
    if (const AiOrder* order = findByOrganization(organization, orders)) orders.unlink(*order);
}

bool AiAnalysisLayer::isTargetOfOtherOrder(HexCoord hex, const OobEntry* organization) const {
    // With a null organization, every own order counts.
    return std::ranges::any_of(
        ownOrders(), [&](const AiOrder& order) { return order.target == hex && order.organization != organization; });
}

void AiAnalysisLayer::orderUpkeep() {
    std::unordered_map<const OobEntry*, Whereabouts> found;
    const auto note = [&](const HexUnit& unit, HexCoord hex) {
        // Noting a unit for its own entry and for all above it lets one pass serve every order: a
        // battalion under a regiment and a division is noted three times.
        for (const OobEntry* entry = unit.unit; entry != nullptr; entry = entry->parent)
            found[entry].note(unit, hex, *entry);
    };
    for (HexCoord hex : occupiedHexes()) {
        if (!isOwnHex(hex)) continue;
        for (const HexUnit& unit : stackAt(hex)) note(unit, hex);
    }
    for (const ReinforcementGroup& group : placementList())
        for (const HexUnit& unit : group.units) note(unit, group.entryHex);

    // An organization with no units left gets an empty record here, which clears the old one. The
    // cast limits the assignment to the whereabouts and leaves the rest of the order alone.
    for (AiOrder& order : ownOrders()) static_cast<Whereabouts&>(order) = found[order.organization];
}

void AiAnalysisLayer::noteUnitsAt(HexCoord hex) {
    for (AiOrder& order : ownOrders()) refreshOrderFromHex(hex, order);
}

void AiAnalysisLayer::refreshOrderFromHex(HexCoord hex, AiOrder& order) const {
    // Adds to what the order already holds without clearing it first.
    collectOrganizationHex(hex, *order.organization, order);
}

void AiAnalysisLayer::collectOrganizationHex(HexCoord hex, const OobEntry& organization,
                                             Whereabouts& whereabouts) const {
    for (const HexUnit& unit : stackAt(hex))
        if (organization.containsEntry(*unit.unit)) whereabouts.note(unit, hex, organization);
}

Whereabouts AiAnalysisLayer::gatherOrganization(const OobEntry& organization) const {
    Whereabouts whereabouts;
    for (HexCoord hex : occupiedHexes()) collectOrganizationHex(hex, organization, whereabouts);
    for (const ReinforcementGroup& group : placementList())
        for (const HexUnit& unit : group.units)
            if (organization.containsEntry(*unit.unit)) whereabouts.note(unit, group.entryHex, organization);
    return whereabouts;
}

}  // namespace dunmarch

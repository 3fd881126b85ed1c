/*
 * Lays out the line that an order's units are to man, then sends the units to it one at a time.
 * buildFrontLine stores the slots, the quota for each and a cursor in progress.order.line, and
 * manFrontLine fills them over later calls, so the line has to be built first. Slots fill from one
 * end to the other. Units that find no open slot, or already stand in a filled one, hold or dig
 * in.
 */
#include <algorithm>

#include "ai/movement/action_writer.h"
#include "ai/movement/order_movement.h"

namespace dunmarch {

void OrderMovement::buildFrontLine() {
    HexCoord firstEnd = order.frontEnd1;
    HexCoord secondEnd = order.frontEnd2;
    if (!isAtOrAfterInScan(firstEnd, secondEnd, order.direction)) std::swap(firstEnd, secondEnd);

    LineSlots& line = progress.order.line;
    line = {};
    // A slot on every second hex still makes a line. Four combined units can cover a distance of
    // 7, and from 8 on they are to be broken down.
    line.breakDownForLine = hexDistance(firstEnd, secondEnd) > 2 * countLineUnits(Parts::Combined) - 1;
    const int units = countLineUnits(line.breakDownForLine ? Parts::Separately : Parts::Combined);
    const MovementClasses classes = lineClasses();

    std::vector<HexCoord>& slots = line.frontLineSlots;
    slots = layWing(battle, order.target, firstEnd, units / 2, classes);
    std::ranges::reverse(slots);
    slots.push_back(order.target);
    // The target takes one slot, and what the first wing could not use goes to the second. With 7
    // units the first wing gets up to 3 and the second 3; if the first finds room for only 1, the
    // second gets up to 5.
    const int unitsLeft = units - static_cast<int>(slots.size());
    std::ranges::copy(layWing(battle, order.target, secondEnd, unitsLeft, classes), std::back_inserter(slots));

    // The target is among the slots, so the divisor is at least 1. Ten units on 4 slots give 2
    // each, and the last two find no open slot. The lower bound matters when the order has no line
    // units.
    line.unitsPerSlot = std::max(1, units / static_cast<int>(slots.size()));
    line.unitsAtSlot = countHexLineUnits(slots.front());
}

bool OrderMovement::countsForLine(const HexUnit& unit) const {
    return unit.unit->isManeuverType() && !unit.has(Status::Broken | Status::RailMode) && belongsToOrder(unit);
}

int OrderMovement::countHexLineUnits(HexCoord hex, Parts parts) const {
    // Nobody stands in the slot that an order without a target has off the map.
    if (!battle.map.contains(hex)) return 0;
    int count = 0;
    for (const HexUnit& unit : battle.stackAt(hex)) {
        if (!countsForLine(unit)) continue;
        ++count;
        // A combined unit with two attached parts counts as 3, which is what breaking it down can
        // yield.
        if (parts == Parts::Separately && unit.has(Status::Combined)) count += static_cast<int>(unit.attached.size());
    }
    return count;
}

int OrderMovement::countLineUnits(Parts parts) const {
    int count = 0;
    for (HexCoord hex : battle.occupiedHexes(order.area)) count += countHexLineUnits(hex, parts);
    return count;
}

MovementClasses OrderMovement::lineClasses() const {
    MovementClasses classes;
    for (HexCoord hex : battle.occupiedHexes(order.area))
        for (const HexUnit& unit : battle.stackAt(hex))
            if (countsForLine(unit)) classes.insert(unit.unit->movementClass);
    return classes;
}

/// Moves the slot cursor past the slots that have their units. False when all have.
bool OrderMovement::findOpenSlot() {
    LineSlots& line = progress.order.line;
    const std::size_t slotCount = line.frontLineSlots.size();
    // Units standing in a slot are counted once, when the cursor reaches it; after that
    // manFrontLine keeps the count. The inner test prevents a read past the last slot.
    while (line.slotCursor < slotCount && line.unitsAtSlot >= line.unitsPerSlot)
        if (++line.slotCursor < slotCount) line.unitsAtSlot = countHexLineUnits(line.frontLineSlots[line.slotCursor]);
    return line.slotCursor < slotCount;
}

bool OrderMovement::isFrontLineHexTaken(HexCoord hex) const {
    const LineSlots& line = progress.order.line;
    const auto filledSlots = std::span(line.frontLineSlots).first(line.slotCursor);
    return holdsObjective(hex) || std::ranges::find(filledSlots, hex) != filledSlots.end();
}

Attempt OrderMovement::manFrontLine(UnitPlace place) {
    if (auto move = firstOf(place, {&OrderMovement::holdNearbyObjective, &OrderMovement::moveOnFoot})) return move;

    const bool isFortifiedReserve =
        !withinReach(unitAt(place), place.hex) && battle.testHexFlag(place.hex, anyFortification);
    // findOpenSlot has to come first: it moves the cursor, and isFrontLineHexTaken takes the slots
    // before the cursor as filled.
    if (!findOpenSlot() || isFrontLineHexTaken(place.hex) || isFortifiedReserve)
        return mover.holdOrDigIn(place, Digging::Allowed);

    LineSlots& line = progress.order.line;
    const bool brokeDown = line.breakDownForLine && breakDown(place);
    // The unit counts for the slot even when it cannot get there.
    ++line.unitsAtSlot;
    if (auto move = mover.moveTowardHex(place, line.frontLineSlots[line.slotCursor])) return move;
    if (auto action = mover.holdOrDigIn(place, Digging::Allowed)) return action;
    // Breaking down has already changed the stack, so it is reported as an action in place even if
    // the unit then neither moved nor dug in.
    return brokeDown ? Attempt(moveInPlace(battle, place.hex, {place.position})) : std::nullopt;
}

/// As far as it goes. True when any part came off.
bool OrderMovement::breakDown(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    const std::size_t partsBefore = unit.attached.size();
    for (std::size_t part = 0; part < partsBefore && unit.has(Status::Combined); ++part)
        if (!battle.combineUnits(place.hex, {place.position})) break;
    return unit.attached.size() < partsBefore;
}

}  // namespace dunmarch

/*
 * Edits the list of units in a hex and, after each change, brings the stack's bit in the grid's
 * index into line. Insertions go through `insert` and moves between stacks through `transfer`, so
 * the update sits in one place for each. Selections turn positions into unit pointers, and
 * `TrackedUnits` turns remembered units back into current positions.
 */
#include "model/battle/unit_stack.h"

#include <iterator>
#include <numeric>
#include <utility>

namespace dunmarch {
namespace {

template <class Selected>
Selected selectFrom(auto& units, Selection positions) {
    Selected selected;
    // Different positions can name one unit: in a stack of three, {3, 0, 5} selects the bottom
    // unit once, since 3 and 0 both mean it and 5 does not exist.
    for (int position : positions) {
        auto* unit = units.atPosition(position);
        const auto isThatUnit = [unit](const HexUnit& other) { return &other == unit; };
        if (unit != nullptr && std::ranges::none_of(selected, isThatUnit)) selected.append(*unit);
    }
    return selected;
}

}  // namespace

StackPositions UnitStack::allPositions() const {
    StackPositions positions(size());
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

SelectedUnits UnitStack::select(Selection positions) {
    return selectFrom<SelectedUnits>(units, positions);
}

ConstSelectedUnits UnitStack::select(Selection positions) const {
    return selectFrom<ConstSelectedUnits>(units, positions);
}

HexUnit& UnitStack::push(HexUnit unit) {
    return insert(begin(), std::move(unit));
}

HexUnit& UnitStack::append(HexUnit unit) {
    return insert(end(), std::move(unit));
}

HexUnit& UnitStack::insertAfter(const HexUnit& above, HexUnit unit) {
    return insert(std::next(units.locate(above)), std::move(unit));
}

void UnitStack::moveToTopOf(UnitStack& destination, const HexUnit& unit) {
    transfer(unit, destination, destination.begin());
}

void UnitStack::moveToBottomOf(UnitStack& destination, const HexUnit& unit) {
    transfer(unit, destination, destination.end());
}

void UnitStack::remove(const HexUnit& unit) {
    units.unlink(unit);
    updateIndex();
}

UnitStack::iterator UnitStack::erase(const_iterator position) {
    const auto next = units.erase(position);
    updateIndex();
    return next;
}

void UnitStack::clear() {
    units.clear();
    updateIndex();
}

void UnitStack::swap(UnitStack& other) noexcept {
    // Only the units change places. The index word and bit belong to the hex and stay, so both
    // stacks must then update their bits.
    units.swap(other.units);
    updateIndex();
    other.updateIndex();
}

HexUnit& UnitStack::insert(const_iterator before, HexUnit unit) {
    HexUnit& inserted = *units.insert(before, std::move(unit));
    updateIndex();
    return inserted;
}

void UnitStack::transfer(const HexUnit& unit, UnitStack& destination, const_iterator before) {
    // Splicing relinks the unit without copying it, which keeps references to it valid.
    destination.units.splice(before, units, units.locate(unit));
    updateIndex();
    destination.updateIndex();
}

void UnitStack::updateIndex() noexcept {
    // The word is shared with other hexes, so only this stack's own bit may change: with bit 0x4,
    // a word of 0x5 becomes 0x1 once the stack is empty. A stack outside a grid has no word.
    if (indexWord != nullptr) *indexWord = empty() ? *indexWord & ~indexBit : *indexWord | indexBit;
}

TrackedUnits::TrackedUnits(const UnitStack& stack, Selection positions) {
    for (const HexUnit& unit : stack.select(positions)) entries.push_back(unit.unit);
}

StackPositions TrackedUnits::positionsIn(const UnitStack& stack) const {
    StackPositions positions;
    // Results follow the order of tracking and count from the top as the stack is now. If the
    // units at 1 and 3 were tracked and the one at 2 has gone, this gives {1, 2}.
    for (const OobUnit* entry : entries) {
        const auto found = std::ranges::find(stack, entry, &HexUnit::unit);
        if (found != stack.end()) positions.push_back(stack.positionOf(*found));
    }
    return positions;
}

}  // namespace dunmarch

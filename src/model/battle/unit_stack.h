#pragma once

#include <algorithm>
#include <cstdint>

#include "model/base/slist.h"
#include "model/battle/hex_unit.h"
#include "model/battle/selection.h"

namespace dunmarch {

/// The units of one hex, from the top down. A unit keeps its address until it is removed, even from stack to stack.
///
/// Every change to a stack is one of these operations, and a stack that belongs to a `UnitStackGrid` keeps the grid's
/// index of occupied hexes right by itself. A copy belongs to no grid.
class UnitStack {
public:
    using value_type = HexUnit;
    using iterator = SList<HexUnit>::iterator;
    using const_iterator = SList<HexUnit>::const_iterator;

    UnitStack() = default;
    UnitStack(const UnitStack& other) : units(other.units) {}
    UnitStack(UnitStack&& other) noexcept { swap(other); }
    UnitStack& operator=(UnitStack other) noexcept {
        swap(other);
        return *this;
    }
    ~UnitStack() = default;

    iterator begin() { return units.begin(); }
    iterator end() { return units.end(); }
    const_iterator begin() const { return units.begin(); }
    const_iterator end() const { return units.end(); }

    bool empty() const { return units.empty(); }
    std::size_t size() const { return units.size(); }
    int count() const { return units.count(); }

    /// The stack must not be empty.
    HexUnit& top() { return units.front(); }
    const HexUnit& top() const { return units.front(); }

    /// Position 1 is the top, 0 the bottom. Null when there is no such position.
    HexUnit* unitAt(int position) { return units.atPosition(position); }
    const HexUnit* unitAt(int position) const { return units.atPosition(position); }
    /// From 1 at the top; 0 when this very record is not in the stack.
    int positionOf(const HexUnit& unit) const { return units.positionOf(unit); }
    /// 1, 2, ... for the whole stack.
    StackPositions allPositions() const;

    /// `for (HexUnit& unit : stack.select(positions))`. Skips a position that does not exist or names a unit again.
    SelectedUnits select(Selection positions);
    ConstSelectedUnits select(Selection positions) const;
    /// True when `select` would skip nothing. Check positions that come from a file or a peer.
    bool holds(Selection positions) const { return select(positions).size() == positions.size(); }

    bool any(auto predicate) const { return std::ranges::any_of(units, predicate); }
    /// True for an empty stack.
    bool all(auto predicate) const { return std::ranges::all_of(units, predicate); }

    /// On top.
    HexUnit& push(HexUnit unit);
    /// At the bottom.
    HexUnit& append(HexUnit unit);
    /// Directly below a unit of this stack.
    HexUnit& insertAfter(const HexUnit& above, HexUnit unit);

    /// Moves a unit of this stack to the top or the bottom of a stack, which may be this one.
    void moveToTopOf(UnitStack& destination, const HexUnit& unit);
    void moveToBottomOf(UnitStack& destination, const HexUnit& unit);

    /// Destroys a unit of this stack. To go on with a loop over the stack, use `erase` or `removeIf`.
    void remove(const HexUnit& unit);
    iterator erase(const_iterator position);
    /// Returns how many were removed.
    int removeIf(auto predicate) {
        const auto removed = units.remove_if(predicate);
        updateIndex();
        return static_cast<int>(removed);
    }
    void clear();
    /// Exchanges the units; each stack stays in its hex.
    void swap(UnitStack& other) noexcept;

    bool operator==(const UnitStack& other) const { return units == other.units; }

private:
    friend class UnitStackGrid;

    HexUnit& insert(const_iterator before, HexUnit unit);
    void transfer(const HexUnit& unit, UnitStack& destination, const_iterator before);
    void updateIndex() noexcept;

    SList<HexUnit> units;
    std::uint64_t* indexWord = nullptr;
    std::uint64_t indexBit = 0;
};

/// Some units of a hex, which can be found again after fire has eliminated or driven off others.
class TrackedUnits {
public:
    TrackedUnits(const UnitStack& stack, Selection positions);

    /// Of those that are still in the stack.
    StackPositions positionsIn(const UnitStack& stack) const;

private:
    std::vector<const OobUnit*> entries;
};

}  // namespace dunmarch

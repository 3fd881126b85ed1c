#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "model/battle/hex_unit.h"

namespace dunmarch {

/// Places in a stack, to keep: 1 is the top unit, 2 the one below it, and 0 stands for the bottom unit.
using StackPositions = std::vector<int>;

/// Stack positions as an argument: pass a `StackPositions`, an array or `{1, 3}`. Like any span it owns nothing, so
/// never keep one in a variable or a field.
class Selection : public std::span<const int> {
public:
    /// The most units that one command can take.
    static constexpr int maxCount = 128;

    using span::span;
    constexpr Selection(std::span<const int> positions) : span(positions) {}
    constexpr Selection(std::initializer_list<int> positions) : span(positions.begin(), positions.size()) {}

    int count() const { return static_cast<int>(size()); }
    StackPositions toPositions() const { return {begin(), end()}; }
};

/// The units that a selection named, in its order. They stay valid while units move within and between stacks.
template <class Unit>
class UnitRefs {
public:
    class Iterator {
    public:
        using value_type = HexUnit;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Unit* const* start) : current(start) {}
        Unit& operator*() const { return **current; }
        Unit* operator->() const { return *current; }
        Iterator& operator++() {
            ++current;
            return *this;
        }
        Iterator operator++(int) { return Iterator(current++); }
        Iterator& operator--() {
            --current;
            return *this;
        }
        Iterator operator--(int) { return Iterator(current--); }
        bool operator==(const Iterator&) const = default;

    private:
        Unit* const* current = nullptr;
    };

    void append(Unit& unit) { units.push_back(&unit); }

    bool empty() const { return units.empty(); }
    std::size_t size() const { return units.size(); }
    int count() const { return static_cast<int>(units.size()); }
    Unit& front() const { return *units.front(); }
    Unit& back() const { return *units.back(); }
    Unit& operator[](std::size_t index) const { return *units[index]; }
    Iterator begin() const { return Iterator(units.data()); }
    Iterator end() const { return Iterator(units.data() + units.size()); }

private:
    std::vector<Unit*> units;
};

using SelectedUnits = UnitRefs<HexUnit>;
using ConstSelectedUnits = UnitRefs<const HexUnit>;

}  // namespace dunmarch

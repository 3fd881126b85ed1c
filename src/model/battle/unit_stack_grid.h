#pragma once

#include <cstdint>
#include <vector>

#include "model/battle/unit_stack.h"
#include "model/map/hex_rect.h"

namespace dunmarch {

class UnitStackGrid;

/// The hexes of an area that hold units, column by column and each column from the top. Each step looks at the stacks
/// as they are then, so a loop may change them and still meets exactly the hexes that a sweep of the area would.
class OccupiedHexes {
public:
    class Iterator {
    public:
        using value_type = HexCoord;
        using difference_type = int;

        Iterator() = default;
        Iterator(const UnitStackGrid& stacks, HexRect bounds);
        HexCoord operator*() const { return hex; }
        Iterator& operator++();
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return hex == other.hex; }

    private:
        const UnitStackGrid* grid = nullptr;
        HexRect area;
        HexCoord hex = noHex;
    };

    OccupiedHexes(const UnitStackGrid& stacks, HexRect bounds) : grid(&stacks), area(bounds) {}

    Iterator begin() const { return {*grid, area}; }
    Iterator end() const { return {}; }
    bool empty() const { return begin() == end(); }

private:
    const UnitStackGrid* grid;
    HexRect area;
};

/// A stack for each hex of the map, with an index of the stacks that are not empty.
class UnitStackGrid {
public:
    UnitStackGrid() = default;
    UnitStackGrid(const UnitStackGrid&) = delete;
    UnitStackGrid& operator=(const UnitStackGrid&) = delete;

    /// Takes the size, with every stack empty.
    void reset(MapSize size);
    MapSize size() const { return dimensions; }

    UnitStack& operator[](HexCoord hex) { return cells[static_cast<std::size_t>(dimensions.indexOf(hex))]; }
    const UnitStack& operator[](HexCoord hex) const { return cells[static_cast<std::size_t>(dimensions.indexOf(hex))]; }

    /// Quicker than asking the stack: the whole index fits in the processor's cache.
    bool isOccupied(HexCoord hex) const {
        const auto index = static_cast<std::size_t>(dimensions.indexOf(hex));
        return (occupied[index / wordBits] >> (index % wordBits) & 1U) != 0;
    }

    OccupiedHexes occupiedHexes() const { return {*this, HexRect::covering(dimensions)}; }
    /// The area may reach beyond the map.
    OccupiedHexes occupiedHexes(HexRect area) const { return {*this, area.clippedTo(dimensions)}; }

private:
    friend class OccupiedHexes::Iterator;
    static constexpr std::size_t wordBits = 64;

    /// The first occupied hex of the area from this one on, or `noHex`.
    HexCoord nextOccupied(HexCoord from, const HexRect& area) const;

    MapSize dimensions;
    std::vector<UnitStack> cells;
    std::vector<std::uint64_t> occupied;
};

}  // namespace dunmarch

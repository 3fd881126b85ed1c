#pragma once

#include <algorithm>
#include <vector>

#include "model/map/hex_coord.h"
#include "model/map/hex_rect.h"

namespace dunmarch {

/// One value for each hex of the map, stored and iterated column by column. `grid[hex]` needs a hex on the map.
template <class T>
class HexGrid {
public:
    HexGrid() = default;
    explicit HexGrid(MapSize size, const T& value = T{}) { reset(size, value); }

    /// Takes the size and gives every cell the value.
    void reset(MapSize size, const T& value = T{}) {
        dimensions = size;
        cells.assign(static_cast<std::size_t>(size.hexCount()), value);
    }
    void fill(const T& value) { std::fill(cells.begin(), cells.end(), value); }

    MapSize size() const { return dimensions; }
    int columns() const { return dimensions.columns; }
    int rows() const { return dimensions.rows; }
    bool contains(HexCoord hex) const { return dimensions.contains(hex); }
    HexRect allHexes() const { return HexRect::covering(dimensions); }

    decltype(auto) operator[](HexCoord hex) { return cells[static_cast<std::size_t>(dimensions.indexOf(hex))]; }
    decltype(auto) operator[](HexCoord hex) const { return cells[static_cast<std::size_t>(dimensions.indexOf(hex))]; }

    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

    bool operator==(const HexGrid&) const = default;

private:
    MapSize dimensions;
    std::vector<T> cells;
};

}  // namespace dunmarch

#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "model/base/text_stream.h"

namespace dunmarch {

/// A hex: x is the column, y the row, (0, 0) the top left. Hexes have flat tops, and even columns sit half a hex lower
/// than odd ones. Hexes compare in the order in which the rules visit them: by column, then by row.
struct HexCoord {
    int x = 0;
    int y = 0;

    auto operator<=>(const HexCoord&) const = default;

    std::istream& read(std::istream& in) {
        readFields(in, x, y);
        return in;
    }
    void write(std::ostream& out) const { writeFields(out, x, y); }
};

/// What files and messages carry in place of a hex.
inline constexpr HexCoord noHex{-1, -1};

struct MapSize {
    int columns = 0;
    int rows = 0;

    constexpr bool contains(HexCoord hex) const { return hex.x >= 0 && hex.x < columns && hex.y >= 0 && hex.y < rows; }
    constexpr int hexCount() const { return columns * rows; }
    /// Hexes are numbered column by column.
    constexpr int indexOf(HexCoord hex) const { return hex.y + hex.x * rows; }
    constexpr HexCoord hexAt(int index) const { return {index / rows, index % rows}; }

    bool operator==(const MapSize&) const = default;
};

}  // namespace dunmarch

template <>
struct std::hash<dunmarch::HexCoord> {
    std::size_t operator()(dunmarch::HexCoord hex) const noexcept {
        return static_cast<std::size_t>(hex.x) * 65521U + static_cast<std::size_t>(hex.y);
    }
};

#pragma once

#include <algorithm>

#include "model/map/hex_coord.h"

namespace dunmarch {

/// A rectangle of hexes, bounds included. Iterates column by column, each column from the top.
struct HexRect {
    class Iterator {
    public:
        using value_type = HexCoord;
        using difference_type = int;

        constexpr Iterator() = default;
        constexpr Iterator(HexCoord start, int lastRow) : hex(start), top(start.y), bottom(lastRow) {}
        constexpr HexCoord operator*() const { return hex; }
        constexpr Iterator& operator++() {
            hex = hex.y < bottom ? HexCoord{hex.x, hex.y + 1} : HexCoord{hex.x + 1, top};
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator& other) const { return hex == other.hex; }

    private:
        HexCoord hex;
        int top = 0;
        int bottom = 0;
    };

    int xMin = -1;
    int xMax = -1;
    int yMin = -1;
    int yMax = -1;

    static constexpr HexRect spanning(HexCoord topLeft, HexCoord bottomRight) {
        return {topLeft.x, bottomRight.x, topLeft.y, bottomRight.y};
    }
    static constexpr HexRect covering(MapSize size) { return {0, size.columns - 1, 0, size.rows - 1}; }

    /// All four bounds are -1.
    constexpr bool isEmpty() const { return *this == HexRect{}; }
    /// Neither empty nor turned inside out.
    constexpr bool hasHexes() const { return !isEmpty() && xMin <= xMax && yMin <= yMax; }
    constexpr bool contains(HexCoord hex) const {
        return !isEmpty() && hex.x >= xMin && hex.x <= xMax && hex.y >= yMin && hex.y <= yMax;
    }

    constexpr void clear() { *this = {}; }
    /// Widens the rectangle to take the hex in.
    constexpr void extend(HexCoord hex) {
        if (isEmpty()) *this = spanning(hex, hex);
        *this = {std::min(xMin, hex.x), std::max(xMax, hex.x), std::min(yMin, hex.y), std::max(yMax, hex.y)};
    }

    /// The part that is on a map of this size; it may have no hexes.
    constexpr HexRect clippedTo(MapSize size) const {
        return {std::max(xMin, 0), std::min(xMax, size.columns - 1), std::max(yMin, 0), std::min(yMax, size.rows - 1)};
    }

    constexpr Iterator begin() const { return {{xMin, yMin}, yMax}; }
    constexpr Iterator end() const { return hasHexes() ? Iterator({xMax + 1, yMin}, yMax) : begin(); }

    bool operator==(const HexRect&) const = default;
};

}  // namespace dunmarch

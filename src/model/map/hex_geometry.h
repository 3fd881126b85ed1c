#pragma once

#include <array>
#include <optional>

#include "model/base/heap_string.h"
#include "model/map/hex_coord.h"
#include "model/map/hex_direction.h"

namespace dunmarch {

/// The hex across a side; none when that is off the map or the direction is not one of the six.
constexpr std::optional<HexCoord> hexNeighbor(HexCoord hex, HexDirection direction, MapSize size) {
    const HexCoord next = adjacentHex(hex, direction);
    if (!direction.isSingle() || !size.contains(next)) return std::nullopt;
    return next;
}

struct Neighbor {
    HexDirection direction;
    HexCoord hex;
};

/// The neighbours of a hex that are on the map, clockwise from Up.
class Neighbors {
public:
    constexpr Neighbors(HexCoord hex, MapSize size) {
#pragma GCC unroll 6
        for (HexDirection direction : allDirections) {
            const HexCoord next = adjacentHex(hex, direction);
            if (size.contains(next)) found[count++] = {direction, next};
        }
    }

    constexpr const Neighbor* begin() const {
        return found.data();
    }
    constexpr const Neighbor* end() const {
        return found.data() + count;
    }
    constexpr int size() const {
        return count;
    }

private:
    std::array<Neighbor, directionCount> found;
    int count = 0;
};

constexpr int columnDistance(int x1, int x2) {
    return x2 > x1 ? x2 - x1 : x1 - x2;
}

struct RowSpan {
    int top;
    int bottom;
};

/// The rows of a column that are reached from a hex with no more steps than there are columns between them.
constexpr RowSpan rowsReached(HexCoord from, int column) {
    const int steps = columnDistance(from.x, column);
    const int parity = from.x % 2;
    return {from.y - (steps + parity) / 2, from.y + (steps + 1 - parity) / 2};
}

constexpr int hexDistance(HexCoord from, HexCoord to) {
    const int steps = columnDistance(from.x, to.x);
    const auto [top, bottom] = rowsReached(from, to.x);
    if (to.y <= top) return steps + (top - to.y);
    if (to.y >= bottom) return steps + (to.y - bottom);
    return steps;
}

/// The same direction twice, or the two whose border the target lies on, the counter-clockwise one first.
struct DirectionPair {
    HexDirection first;
    HexDirection second;

    bool operator==(const DirectionPair&) const = default;
};

/// `None` twice for the hex itself.
DirectionPair directionToward(HexCoord from, HexCoord to);

/// True when the target lies in the 120 degree arc centred on the direction, borders and the hex itself included.
bool inDirectionSector(HexCoord from, HexDirection direction, HexCoord target);

/// How many rows above and below the start the borders of the Up and Down sectors cross the end column.
int sectorRowSpanUp(int startColumn, int endColumn);
int sectorRowSpanDown(int startColumn, int endColumn);

/// Hex centres, in units of a hex's height.
constexpr double hexCenterX(int x) {
    return x * 0.8660254037844386;
}
constexpr double hexCenterY(HexCoord hex) {
    return hex.x % 2 == 1 ? hex.y : hex.y + 0.5;
}

struct Line {
    double slope;
    double intercept;
};

/// The hexes must lie in different columns.
Line lineThroughHexCenters(HexCoord from, HexCoord to);
/// True when the line crosses that side of the hex, its corners included.
bool crossesHexSide(HexCoord hex, HexDirection side, Line line);

/// " at (3, 4)"
HeapString hexAtText(HexCoord hex);

}  // namespace dunmarch

#pragma once

#include "model/map/hex_rect.h"

namespace dunmarch {

/// The ways to sweep a rectangle of hexes. The values are those of saved orders.
enum class ScanType {
    RowsFromTopLeft,
    RowsFromTopRight,
    RowsFromBottomLeft,
    RowsFromBottomRight,
    ColumnsFromTopLeft,
    ColumnsFromTopRight,
    ColumnsFromBottomLeft,
    ColumnsFromBottomRight,
};

inline constexpr int scanTypeCount = 8;

constexpr bool startsRight(ScanType type) {
    return (toInt(type) & 1) != 0;
}
constexpr bool startsAtBottom(ScanType type) {
    return (toInt(type) & 2) != 0;
}
constexpr bool sweepsColumns(ScanType type) {
    return (toInt(type) & 4) != 0;
}

/// `noHex` for an empty area.
constexpr HexCoord firstInScan(HexRect area, ScanType type) {
    return {startsRight(type) ? area.xMax : area.xMin, startsAtBottom(type) ? area.yMax : area.yMin};
}

/// `noHex` after the last hex of the area.
constexpr HexCoord nextInScan(HexCoord hex, HexRect area, ScanType type) {
    const int nextX = hex.x + (startsRight(type) ? -1 : 1);
    const int nextY = hex.y + (startsAtBottom(type) ? -1 : 1);
    const bool hasNextX = startsRight(type) ? nextX >= area.xMin : nextX <= area.xMax;
    const bool hasNextY = startsAtBottom(type) ? nextY >= area.yMin : nextY <= area.yMax;

    if (sweepsColumns(type)) {
        if (hasNextY) return {hex.x, nextY};
        return hasNextX ? HexCoord{nextX, firstInScan(area, type).y} : noHex;
    }
    if (hasNextX) return {nextX, hex.y};
    return hasNextY ? HexCoord{firstInScan(area, type).x, nextY} : noHex;
}

/// The second hex is the first, or the scan comes to it later.
constexpr bool isAtOrAfterInScan(HexCoord first, HexCoord second, ScanType type) {
    const int columnsOn = startsRight(type) ? first.x - second.x : second.x - first.x;
    const int rowsOn = startsAtBottom(type) ? first.y - second.y : second.y - first.y;
    if (sweepsColumns(type)) return columnsOn > 0 || (columnsOn == 0 && rowsOn >= 0);
    return rowsOn > 0 || (rowsOn == 0 && columnsOn >= 0);
}

/// Starts at the corner nearest to the target, and sweeps columns when that lies more up or down than sideways.
constexpr ScanType scanToward(HexCoord from, HexCoord target) {
    const int dx = target.x - from.x;
    const int dy = target.y - from.y;
    const bool isSteep = (dx > 0 ? dx : -dx) < (dy > 0 ? dy : -dy);
    return static_cast<ScanType>((dx > 0 ? 1 : 0) + (dy > 0 ? 2 : 0) + (isSteep ? 4 : 0));
}

}  // namespace dunmarch

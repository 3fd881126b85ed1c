/*
 * Answers which way one hex lies from another and whether a line meets a side of a hex. Directions
 * are settled in whole numbers, by comparing the target's row with the row where a sector border
 * crosses its column. Crossings use real coordinates with y growing downward. Both rest on odd
 * columns sitting half a hex higher than even ones.
 */
#include "model/map/hex_geometry.h"

#include <algorithm>

namespace dunmarch {
namespace {

constexpr DirectionPair twice(HexDirection direction) {
    return {direction, direction};
}

constexpr int isOddColumn(int x) {
    return x % 2 == 1 ? 1 : 0;
}

struct Point {
    double x;
    double y;
};

/// From the centre, clockwise from the left end of the Up side: side i runs from corner i to the next.
constexpr double halfSide = 0.28867513459481287;
constexpr std::array<Point, directionCount> cornerOffsets{
    {{-halfSide, -0.5}, {halfSide, -0.5}, {2 * halfSide, 0}, {halfSide, 0.5}, {-halfSide, 0.5}, {-2 * halfSide, 0}}};

// The remainder lets side 5 end at corner 0.
Point corner(HexCoord hex, int index) {
    const Point offset = cornerOffsets[index % directionCount];
    return {hexCenterX(hex.x) + offset.x, hexCenterY(hex) + offset.y};
}

}  // namespace

// The border climbs one and a half rows a column, and the start column's parity settles the odd
// half: one step gives 1 + 1/2 = 1 row from column 0, but 1 + 2/2 = 2 from column 1.
int sectorRowSpanUp(int startColumn, int endColumn) {
    const int steps = columnDistance(startColumn, endColumn);
    return steps + (steps + isOddColumn(startColumn)) / 2;
}

int sectorRowSpanDown(int startColumn, int endColumn) {
    const int steps = columnDistance(startColumn, endColumn);
    return steps + (steps + 1 - isOddColumn(startColumn)) / 2;
}

DirectionPair directionToward(HexCoord from, HexCoord to) {
    if (to == from) return twice(HexDirection::None);
    if (to.x == from.x) return twice(to.y > from.y ? HexDirection::Down : HexDirection::Up);

    const bool toRight = to.x > from.x;
    const HexDirection upward = toRight ? HexDirection::UpRight : HexDirection::UpLeft;
    const HexDirection downward = toRight ? HexDirection::DownRight : HexDirection::DownLeft;
    // Clockwise runs downward on the right and upward on the left, so the pair is swapped on the
    // left.
    const auto border = [toRight](HexDirection upper, HexDirection lower) {
        return toRight ? DirectionPair{upper, lower} : DirectionPair{lower, upper};
    };

    if (to.y == from.y) {
        // Equal rows are level only between columns of the same parity; otherwise the odd column's
        // centre is the higher one.
        if (from.x % 2 == to.x % 2) return border(upward, downward);
        return twice(from.x % 2 == 0 ? upward : downward);
    }
    if (to.y < from.y) {
        // From (0, 5) to (2, 2) the span is 2 + 2/2 = 3, so row 2 is the border and the result is
        // Up and Up Right.
        const int borderRow = from.y - sectorRowSpanUp(from.x, to.x);
        if (to.y == borderRow) return border(HexDirection::Up, upward);
        return twice(to.y < borderRow ? HexDirection::Up : upward);
    }
    const int borderRow = from.y + sectorRowSpanDown(from.x, to.x);
    if (to.y == borderRow) return border(downward, HexDirection::Down);
    return twice(to.y > borderRow ? HexDirection::Down : downward);
}

bool inDirectionSector(HexCoord from, HexDirection direction, HexCoord target) {
    // The slanting edges of the arcs move half a row a column: from (0, 5), column 2 has top 4 and
    // bottom 6, so (2, 4) is still in the Up arc.
    const auto [top, bottom] = rowsReached(from, target.x);
    if (direction == HexDirection::Up) return target.y <= top;
    if (direction == HexDirection::UpRight) return target.x >= from.x && target.y <= bottom;
    if (direction == HexDirection::DownRight) return target.x >= from.x && target.y >= top;
    if (direction == HexDirection::Down) return target.y >= bottom;
    if (direction == HexDirection::DownLeft) return target.x <= from.x && target.y >= top;
    if (direction == HexDirection::UpLeft) return target.x <= from.x && target.y <= bottom;
    return false;
}

Line lineThroughHexCenters(HexCoord from, HexCoord to) {
    const double slope = (hexCenterY(to) - hexCenterY(from)) / (hexCenterX(to.x) - hexCenterX(from.x));
    return {slope, hexCenterY(from) - hexCenterX(from.x) * slope};
}

bool crossesHexSide(HexCoord hex, HexDirection side, Line line) {
    if (!side.isSingle()) return false;

    const Point a = corner(hex, directionIndex(side));
    const Point b = corner(hex, directionIndex(side) + 1);
    const double sideSlope = (b.y - a.y) / (b.x - a.x);
    // Parallel lines would divide by zero below; even a line lying along the side counts as not
    // crossing it.
    if (sideSlope == line.slope) return false;

    // Compared in single precision, so that a line through a corner crosses both of its sides.
    const double sideIntercept = a.y - sideSlope * a.x;
    const auto crossing = static_cast<float>((line.intercept - sideIntercept) / (sideSlope - line.slope));
    return crossing >= static_cast<float>(std::min(a.x, b.x)) && crossing <= static_cast<float>(std::max(a.x, b.x));
}

HeapString hexAtText(HexCoord hex) {
    return joinText(" at (", hex.x, ", ", hex.y, ")");
}

}  // namespace dunmarch

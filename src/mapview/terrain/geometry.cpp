/*
 * Converts between hexes, map labels and window pixels, and builds the point lists with which
 * hexes are outlined, filled and marked. storeViewMode() picks the measures of a zoom level, and
 * the shape methods add their offsets to hexToPixel(). Odd columns stand half a row higher than
 * even ones, and in 3D raised ground shifts a hex as well, so finding the hex under a pixel takes
 * a correction after the plain division. backToFront() gives a drawing order in which nearer hexes
 * come later.
 */
#include <algorithm>

#include "mapview/map_view_geometry.h"

namespace dunmarch {
namespace {

/// In 3D the ground rises, and trees stand on it, by up to this many rows more than the corner hexes of a view show.
constexpr int reliefRows = 2;

/// A hex that is this much higher hides the whole of a slanting side behind it.
constexpr int levelsHidingASide = 5;

/// Far outside any map, but safe to calculate with.
int truncated(double value) {
    constexpr double limit = 1e8;
    // A NaN fails the comparison and ends up at the lower limit, so the cast to int is defined for
    // it too.
    return static_cast<int>(value > -limit ? std::min(value, limit) : -limit);
}

void addPoint(HexOutline& outline, QPoint point, bool stepFollows = false) {
    outline.corners[outline.count] = point;
    outline.steps[outline.count++] = stepFollows;
}

}  // namespace

MapViewGeometry::MapViewGeometry(const HexMap& map, QWidget* parent) : DirectDrawWindow(parent), map(map) {
    storeViewMode(ViewMode::Normal2D);
    setCursors(Qt::ArrowCursor, Qt::CrossCursor);
}

// A mode without a case of its own takes the default measures, while currentMode keeps the mode
// asked for.
void MapViewGeometry::storeViewMode(ViewMode mode) {
    currentMode = mode;
    switch (mode) {
        case ViewMode::Normal3D: metrics = {43, 21, 76, 38, 26, 6, 5, 4, 64}; break;
        case ViewMode::ZoomOut3D: metrics = {21, 10, 38, 19, 13, 3, 2, 2, 31}; break;
        case ViewMode::ZoomOut2D: metrics = {15, 8, 13, 7, 4, 0, 0, 0, 8}; break;
        default: metrics = {30, 15, 26, 13, 8, 0, 0, 0, 15}; break;
    }
}

QPoint MapViewGeometry::labelToPixel(const MapLabel& label) const {
    const HexCoord hex{truncated(label.x), truncated(label.y)};
    const int columnDrop = hex.x % 2 == 1 ? 0 : halfRowHeight();
    return {truncated(columnStep() * label.x) + halfColumnStep(),
            columnDrop + truncated(rowHeight() * label.y) + topMargin() - lift(hex)};
}

// Columns are treated as upright strips, ignoring the slanting hex sides. A pixel outside the map
// gives a hex on its border, as both indexes are clamped: on a map of 40 columns, 41 becomes 39.
HexCoord MapViewGeometry::pixelToHex(QPoint pixel) const {
    const int column = (pixel.x() - halfColumnStep()) / columnStep();
    const int row = (pixel.y() - topMargin() - (column % 2 == 0 ? halfRowHeight() : 0)) / rowHeight();
    HexCoord hex{std::clamp(column, 0, map.columns() - 1), std::clamp(row, 0, map.rows() - 1)};

    // A raised hex further down takes the pixels that it covers.
    while (hex.y + 1 < map.rows() && pixel.y() >= hexToPixel({hex.x, hex.y + 1}).y() - halfRowHeight()) ++hex.y;
    return hex;
}

HexRect MapViewGeometry::visibleHexRange(const QRect& rect) const {
    const HexCoord first = pixelToHex(rect.topLeft());
    const HexCoord last = pixelToHex(rect.topLeft() + QPoint(rect.width(), rect.height()));
    // The extra hexes cover shapes that reach into the view from outside it. A first row of 10
    // becomes 7 in 3D and 9 in 2D, before the clipping to the map.
    const int rowMargin = is3D() ? 1 + reliefRows : 1;
    return HexRect{first.x - 1, last.x + 1, first.y - rowMargin, last.y + rowMargin}.clippedTo(map.size());
}

std::array<QPoint, 7> MapViewGeometry::hexagonPoints(HexCoord hex) const {
    const QPoint centre = hexToPixel(hex);
    const int edge = edgeHalfWidth();
    // A neighbouring column's centre is one column step away, so this puts the tip exactly on the
    // corner of that neighbour's upper or lower edge.
    const int tip = columnStep() - edge;
    const int top = -halfRowHeight();
    const int bottom = rowHeight() - halfRowHeight();
    return {centre + QPoint(-edge, top),   centre + QPoint(edge, top),     centre + QPoint(tip, 0),
            centre + QPoint(edge, bottom), centre + QPoint(-edge, bottom), centre + QPoint(-tip, 0),
            centre + QPoint(-edge, top)};
}

// The upper half of the hexagon stays in place, and the lower half is moved down by two elevation
// steps. The first point is repeated to close the shape.
QPolygon MapViewGeometry::hexPrismPoints(HexCoord hex) const {
    const int edge = edgeHalfWidth();
    const int tip = columnStep() - edge;
    const int half = halfRowHeight();
    const int depth = 2 * elevationStep();
    const QPolygon prism{{-edge, -half},        {edge, -half}, {tip, 0},  {tip, depth},  {edge, depth + half},
                         {-edge, depth + half}, {-tip, depth}, {-tip, 0}, {-edge, -half}};
    return prism.translated(hexToPixel(hex));
}

QPolygon MapViewGeometry::hexPolygon(HexCoord hex) const {
    if (is3D()) {
        const auto corners = hexagonPoints(hex);
        return QList<QPoint>(corners.begin(), corners.end());
    }
    const int half = halfColumnStep();
    // Taking the left side from the step keeps rectangles flush: a step of 15 with a half of 8
    // gives -7 and 8, which are 15 apart.
    const int left = half - columnStep();
    return QPolygon{{left, -half}, {half, -half}, {half, half}, {left, half}, {left, -half}}.translated(
        hexToPixel(hex));
}

QPolygon MapViewGeometry::hexPolygonInset(HexCoord hex) const {
    // One offset per point of hexPolygon(), in the same order; a change to the order or number
    // there must be made here too.
    const QPolygon inward = is3D() ? QPolygon{{1, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 0}, {1, 1}}
                                   : QPolygon{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    QPolygon polygon = hexPolygon(hex);
    std::ranges::transform(polygon, inward, polygon.begin(), std::plus{});
    return polygon;
}

std::array<QPoint, directionCount> MapViewGeometry::markerPolygon(HexCoord hex) const {
    const bool large = viewMode() == ViewMode::Normal3D;
    const int halfWidth = large ? 12 : 6;
    const int halfHeight = large ? 6 : 3;
    const int halfSide = large ? 3 : 1;
    const QPoint middle = hexToPixel(hex) - QPoint(0, halfHeight);
    return {middle + QPoint(0, -halfHeight),       middle + QPoint(halfWidth, -halfSide),
            middle + QPoint(halfWidth, halfSide),  middle + QPoint(0, halfHeight),
            middle + QPoint(-halfWidth, halfSide), middle + QPoint(-halfWidth, -halfSide)};
}

int MapViewGeometry::rise(HexCoord hex, HexDirection side) const {
    const HexCoord next = adjacentHex(hex, side);
    // A neighbour off the map counts as level, so the map border yields no step.
    return map.contains(next) ? map.elevationIndex(next) - map.elevationIndex(hex) : 0;
}

// The line runs clockwise from the lower left to the lower right, with four to six points; a
// point's step flag describes the side that starts there. A lower side is drawn here just at the
// map border or, in 3D, above a drop, because otherwise the neighbour draws it as its own upper
// side. The bottom is left to bottomEdge().
HexOutline MapViewGeometry::outlinePolyline(HexCoord hex) const {
    const QPoint centre = hexToPixel(hex);
    const int edge = edgeHalfWidth();
    const int tip = columnStep() - edge;
    const int half = halfRowHeight();

    const auto stepsAcross = [&](HexDirection side) { return is3D() ? rise(hex, side) < 0 : rise(hex, side) != 0; };
    // Where higher ground in front hides the end of a line, the end moves back along it.
    const auto pull = [&](HexDirection side, int sign) {
        return QPoint(sign * metrics.liftPerLevelX, -metrics.liftPerLevelY) *
               std::clamp(rise(hex, side), 0, levelsHidingASide);
    };
    const auto dropsAcross = [&](HexDirection side) { return is3D() && rise(hex, side) < 0; };
    const auto drawsLowerSide = [&](HexDirection side) { return !map.neighbor(hex, side) || dropsAcross(side); };

    HexOutline outline;
    if (drawsLowerSide(HexDirection::DownLeft)) {
        addPoint(outline, centre + QPoint(-edge, half) + pull(HexDirection::Down, -1),
                 dropsAcross(HexDirection::DownLeft));
    }
    addPoint(outline, centre + QPoint(-tip, 0) + pull(HexDirection::DownLeft, 1), stepsAcross(HexDirection::UpLeft));
    addPoint(outline, centre + QPoint(-edge, -half), stepsAcross(HexDirection::Up));
    addPoint(outline, centre + QPoint(edge, -half), stepsAcross(HexDirection::UpRight));
    addPoint(outline, centre + QPoint(tip, 0) + pull(HexDirection::DownRight, -1),
             dropsAcross(HexDirection::DownRight));
    if (drawsLowerSide(HexDirection::DownRight)) {
        addPoint(outline, centre + QPoint(edge, half) + pull(HexDirection::Down, 1));
    }
    return outline;
}

BottomEdge MapViewGeometry::bottomEdge(HexCoord hex) const {
    const QPoint middle = hexToPixel(hex) + QPoint(0, halfRowHeight());
    const QPoint half(edgeHalfWidth(), 0);
    const bool stepsDown = rise(hex, HexDirection::Down) < 0;
    return {middle - half, middle + half, stepsDown, !map.neighbor(hex, HexDirection::Down) || (is3D() && stepsDown)};
}

std::vector<HexCoord> backToFront(HexRect block) {
    std::vector<HexCoord> hexes;
    if (!block.hasHexes()) return hexes;

    for (int row = block.yMin; row <= block.yMax; ++row) {
        // Within a row the odd columns come first, as they stand half a row higher and thus
        // further back. Columns 3 to 6 give 3, 5, 4, 6. The parity test expects xMin to be zero or
        // more.
        for (int parity : {1, 0}) {
            const int first = block.xMin % 2 == parity ? block.xMin : block.xMin + 1;
            for (int column = first; column <= block.xMax; column += 2) hexes.push_back({column, row});
        }
    }
    return hexes;
}

}  // namespace dunmarch

/*
 * Keeps the terrain window's back surfaces up to date and shows them. A redraw request becomes a
 * rectangle in map pixels, which is cut to the window, drawn in layers and then presented in
 * window coordinates. The first surface holds the terrain with its outlines, contours and
 * boundaries; it is copied to the second before the hot spot and place names are added, so these
 * can change without rebuilding the terrain. Scrolling renders just the uncovered strip, while
 * resizing and changing the view mode also reset the scroll ranges.
 */
#include <algorithm>

#include "mapview/map_view_terrain.h"

namespace dunmarch {
namespace {

constexpr std::array frontSides{HexDirection::DownLeft, HexDirection::Down, HexDirection::DownRight};

}  // namespace

void MapViewTerrain::redrawAll(TerrainLayer terrain) {
    if (!viewReady) return;

    lastClientSize = clientSize();
    redrawRect(clientRectInMap(), terrain);
}

void MapViewTerrain::redrawHex(HexCoord hex) {
    const QPoint reach(columnStep(), reachAboveHex(hex));
    // `Keep` skips the terrain rebuild, so this suits changes in what lies over the terrain. The
    // rectangle ends one row height below the hex's centre.
    redrawRect(QRect(hexToPixel(hex) - reach, QSize(2 * columnStep(), reach.y() + rowHeight())), TerrainLayer::Keep);
}

void MapViewTerrain::redrawArea(HexCoord hex, TerrainLayer terrain) {
    // One column step more on either side and one row height more above and below than
    // `redrawHex`, to take in the neighbours.
    const QPoint reach(2 * columnStep(), rowHeight() + reachAboveHex(hex));
    redrawRect(QRect(hexToPixel(hex) - reach, QSize(4 * columnStep(), reach.y() + 2 * rowHeight())), terrain);
}

void MapViewTerrain::redrawRect(const QRect& rect, TerrainLayer terrain) {
    renderRect(rect, terrain);
    presentRect(rect.translated(-scrollOffset()));
}

void MapViewTerrain::renderRect(const QRect& rect, TerrainLayer terrain) {
    // What lies outside the window is drawn when it scrolls in.
    const QRect shown = rect & clientRectInMap();
    if (shown.isEmpty() || drawingSuspended) return;

    // Hexes at the edge of the block can reach beyond the rectangle; the clip protects the pixels
    // around it.
    const ScopedClip clip(*this, shown);
    drawLayers(shown, terrain);
    // In 3D `drawLayers` has already drawn the outline, right after the copy.
    if (!is3D()) drawHotSpotOutline();
    if (locationsOn) {
        SurfaceDC dc(*this);
        drawPlaceNames(dc);
    }
}

void MapViewTerrain::drawLayers(const QRect& rect, TerrainLayer terrain) {
    if (terrain == TerrainLayer::Rebuild) renderTerrain(rect);
    // Needed even when the terrain is kept: the copy wipes the old hot spot outline and place
    // names.
    copyFirstToSecond(rect.translated(-scrollOffset()));
    if (is3D()) drawHotSpotOutline();
}

void MapViewTerrain::renderTerrain(const QRect& rect) {
    // The tiles leave this showing only around the map.
    SurfaceDC(*this, BackSurface::First).fillRect(rect, Qt::black);

    const HexRect block = visibleHexRange(rect);
    if (is3D()) {
        // Nearer hexes must come later, so that raised ground covers what lies behind it.
        for (HexCoord hex : backToFront(block)) drawHex3D(hex);
    } else {
        drawTiles2D(block);
    }
    if (hexOutlinesOn) drawHexOutlines(block);
    if (contoursOn) drawContours(block);
    if (areaBoundariesOn) drawAreaBoundaries(block);
}

void MapViewTerrain::drawHotSpotOutline() {
    if (!hotSpotShown || !map.contains(hotSpot)) return;

    const ScopedClip clip(*this, hexClip(hotSpot));
    SurfaceDC dc(*this);
    dc.setPen(newPen(2, Qt::red));
    const QPolygon outline = hexPolygonInset(hotSpot);
    dc.polyline({outline.data(), static_cast<std::size_t>(outline.size())});
}

QRegion MapViewTerrain::hexClip(HexCoord hex) const {
    return withoutRaisedFront(QRegion(hexPolygon(hex)), hex);
}

QRegion MapViewTerrain::hexAreaClip(HexCoord hex) const {
    const QRect area(hexToPixel(hex) - QPoint(columnStep(), 2 * rowHeight()), QSize(2 * columnStep(), 3 * rowHeight()));
    return withoutRaisedFront(area & QRect(0, 0, mapPixelWidth() - 1, mapPixelHeight() - 1), hex);
}

bool MapViewTerrain::hasRaisedFrontNeighbor(HexCoord hex) const {
    return is3D() && std::ranges::any_of(frontSides, [&](HexDirection side) { return rise(hex, side) > 0; });
}

QRegion MapViewTerrain::withoutRaisedFront(QRegion region, HexCoord hex) const {
    for (HexDirection side : frontSides) {
        // A higher neighbour in front hides part of this hex, so its whole prism is cut out of the
        // region. In 2D nothing is cut.
        if (is3D() && rise(hex, side) > 0) region -= QRegion(hexPrismPoints(adjacentHex(hex, side)));
    }
    return region;
}

void MapViewTerrain::shiftBackSurfacesHorizontally(int dx) {
    MapViewGeometry::shiftBackSurfacesHorizontally(dx);
    // The base class must move the existing pixels first. The strip is then rendered to the back
    // surfaces only; presenting it is not done here.
    renderExposed(exposedColumns(dx));
}

void MapViewTerrain::shiftBackSurfacesVertically(int dy) {
    MapViewGeometry::shiftBackSurfacesVertically(dy);
    renderExposed(exposedRows(dy));
}

void MapViewTerrain::renderExposed(const QRect& clientStrip) {
    if (viewReady) renderRect(clientStrip.translated(scrollOffset()), TerrainLayer::Rebuild);
}

void MapViewTerrain::resizeEvent(QResizeEvent* event) {
    MapViewGeometry::resizeEvent(event);
    updateScrollRanges();

    const QSize size = clientSize();
    // A smaller window uncovers nothing. The size is stored below in either case, so that growing
    // again after shrinking is noticed.
    if (size.width() > lastClientSize.width() || size.height() > lastClientSize.height()) redrawAll();
    lastClientSize = size;
}

MapSize MapViewTerrain::visibleCells() const {
    // With a client area of 800 by 600, a column step of 50 and a row height of 40, this gives 15
    // columns and 13 rows. The clamp turns the negative results of a tiny window into 0.
    return {std::clamp(clientSize().width() / columnStep() - 1, 0, map.columns()),
            std::clamp(clientSize().height() / rowHeight() - 2, 0, map.rows())};
}

HexCoord MapViewTerrain::centringPosition(HexCoord hex) const {
    const MapSize visible = visibleCells();
    // With 15 columns visible, column 40 puts the left edge at 33, and column 3 would give -4,
    // which becomes 0.
    return {std::clamp(hex.x - visible.columns / 2, 0, maxColumn()), std::clamp(hex.y - visible.rows / 2, 0, maxRow())};
}

void MapViewTerrain::updateScrollRanges() {
    const MapSize visible = visibleCells();
    setHorizontalCells(columnStep(), map.columns() - visible.columns);
    setVerticalCells(rowHeight(), map.rows() - visible.rows);

    const HexCoord position = centringPosition(hotSpot);
    scrollTo(position.x, position.y);
}

void MapViewTerrain::changeViewMode(ViewMode mode, HexCoord centre) {
    storeViewMode(mode);
    // Holds back rendering while the scroll ranges and positions change; `redrawAll` then draws
    // once, and only after the flag is set again.
    viewReady = false;
    lastClientSize = {0, 0};
    updateScrollRanges();

    const HexCoord position = centringPosition(centre);
    setHorizontalPosition(position.x);
    setVerticalPosition(position.y);
    viewReady = true;
    redrawAll();
}

}  // namespace dunmarch

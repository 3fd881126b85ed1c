/*
 * Adds the topmost layers of the map picture: markers of fire and assault, marks of moves, arrows
 * for AI orders and the shading. drawLayers lets the base class draw first and then puts these
 * over it, reading most of them afresh from the game state. The redraw functions repaint the strip
 * under the line of fire, and reset clears the shading and the remembered blocking mark before the
 * base class resets.
 */
#include "mapview/map_view.h"

#include "ai/game_state.h"
#include "platform/pause.h"

namespace dunmarch {
namespace {

/// The orders that the scenario gave are drawn more heavily.
QPen orderPen(const AiOrder& order) {
    return newPen(order.flags == OrderFlags{} ? 2 : 4, order.organization->side() == 0 ? Qt::blue : Qt::red);
}

}  // namespace

void MapView::reset() {
    shading = ShadeMode::Off;
    shadeSource.reset();
    reachableHexList.clear();
    blockingMark = noHex;
    MapViewAnimation::reset();
}

// Visible shading depends on the hot spot, so a new one can change hexes anywhere in the view. The
// hot spot is then only moved, and one full redraw follows; in other modes setHotSpot is enough.
void MapView::setHotSpotAndSelection(HexCoord hex, std::span<const int> indexes) {
    if (shading != ShadeMode::Visible) return markSelectionAndSetHotSpot(hex, indexes);
    markSelectionAndMoveHotSpot(hex, indexes);
    redrawAll(TerrainLayer::Keep);
}

void MapView::drawLayers(const QRect& rect, TerrainLayer terrain) {
    MapViewAnimation::drawLayers(rect, terrain);
    drawActionMarkers();
    drawMoveMarks();
    if (showAiOrders()) drawAiOrders();
    // Last, so that the shade tiles lie over the markers and arrows too.
    if (shading != ShadeMode::Off) drawShading(visibleHexRange(rect));
}

// --- Fire and assault

void MapView::showActionMarkers() {
    if (is3D()) return;
    drawActionMarkers();
    present();
    updateWindows();
}

void MapView::drawActionMarkers() {
    if (const HexCoord hex = gameState.defendingHex(); isSet(hex) && assaultMarkerShown) {
        drawSymbol(is3D() ? cell3D::assault : cell2D::target, hexToPixel(hex));
    }
    if (const HexCoord hex = gameState.blockingHex(); isSet(hex)) {
        // Remembers which hex got the marker.
        blockingMark = hex;
        // The small 2D sheet has no such marker.
        is3D() ? drawSymbol(cell3D::blockingHex, hexToPixel(hex))
               : drawCell(symbolSheet(ViewMode::Normal2D), cell2D::blockingHex, hexToPixel(hex), symbolCellSize);
    }
    // The target mark and line of the last fire are drawn in 2D only.
    if (is3D()) return;

    const auto& fire = gameState.lastFire;
    if (isSet(fire.targetHex)) drawSymbol(cell2D::target, hexToPixel(fire.targetHex));
    // Fire from a hex off the map still gets its target mark, but no line.
    if (isLineOnMap(fire.firingHex, fire.targetHex)) {
        SurfaceDC dc(*this);
        dc.setPen(newPen(2, Qt::red));
        dc.line(hexToPixel(fire.firingHex), hexToPixel(fire.targetHex));
    }
}

bool MapView::isLineOnMap(HexCoord from, HexCoord to) const {
    return map.contains(from) && isSet(to) && from != to;
}

void MapView::redrawFireLine() {
    redrawLineBetween(gameState.lastFire.firingHex, gameState.lastFire.targetHex);
}

// The hexes come from the caller, but their edges are read from lastFire. The box around the two
// ends is widened by half a column and half a row on each side, since a level or upright line
// would otherwise give a strip thinner than its pen. With a column step of 32 that is 16 pixels
// left and right.
void MapView::redrawLineBetween(HexCoord from, HexCoord to) {
    if (!isLineOnMap(from, to)) return;
    const QRect line =
        QRect::span(lineEnd(from, gameState.lastFire.firerEdge), lineEnd(to, gameState.lastFire.targetEdge));
    const int across = columnStep() / 2;
    const int down = rowHeight() / 2;
    redrawRect(line.adjusted(-across, -down, across, down), TerrainLayer::Keep);
}

// --- Moves and orders

void MapView::drawMoveMarks() {
    for (HexCoord hex : gameState.listUndoHexes()) {
        const HexDirection mark = gameState.moveMarks[hex];
        // Hexes whose mark is no direction, or more than one, are left bare.
        if (mark.isSingle()) drawSymbol(is3D() ? cell3D::moveMark(mark) : cell2D::moveMark(mark), hexToPixel(hex));
    }
}

void MapView::drawAiOrders() {
    SurfaceDC dc(*this);
    // Null means that no organization is singled out, and then all orders are drawn.
    const OobEntry* wanted = highlightedOrganization();
    for (Side side : bothSides) {
        // The orders of a side under fog stay hidden.
        if (gameState.sidePlaysUnderFog(side)) continue;
        for (const AiOrder& order : gameState.aiOrders[side]) {
            if (wanted && !wanted->containsEntry(*order.organization)) continue;
            // Without a headquarters hex the arrow starts from the middle of the order's area.
            const HexCoord from = isSet(order.hqHex) ? order.hqHex : centreOf(order.area);
            drawOrderArrow(dc, orderPen(order), *order.organization, from, order.target);
        }
    }
}

}  // namespace dunmarch

// The options of the counters layer, the selection and stack cycling.

#include <QMouseEvent>
#include <algorithm>

#include "ai/game_state.h"
#include "mapview/map_view_counters.h"
#include "mapview/units/symbol_sheets.h"
#include "platform/drawing/dib.h"
#include "platform/wait_cursor.h"

namespace dunmarch {

// The 3D sheets are loaded as pairs, full scale first and half scale second.
MapViewCounters::MapViewCounters(GameState& state, QWidget* parent)
    : MapViewUnits(state, parent),
      nationCounters{{NationSheets(counters3DFiles.full), NationSheets(counters3DFiles.half)}},
      blankCounters{{loadSheet(counters3DFiles.full), loadSheet(counters3DFiles.half)}},
      labelFonts{{newFont("MS Sans Serif", 14), newFont("Small Font", 8)}},
      counterFont(newFont("Arial", 12, QFont::Bold)) {}

void MapViewCounters::reset() {
    cycleIndex = 0;
    clearSelectedUnits();
    MapViewUnits::reset();
}

void MapViewCounters::set3DCounters(bool on) {
    countersOn = on;
    if (is3D()) redrawAll(TerrainLayer::Keep);
}

void MapViewCounters::setUnitBasesShown(bool on) {
    basesOn = on;
    if (is3D()) redrawAll(TerrainLayer::Keep);
}

// Compares with the present hot spot, so callers run it before they move that. A new hex drops the
// lifted counters, while the same hex keeps them. Indexes outside 0 to markablePositions - 1 are
// passed over.
void MapViewCounters::markSelection(HexCoord hex, std::span<const int> indexes) {
    if (hex != hotSpot) cycleIndex = 0;
    clearSelectedUnits();
    for (int index : indexes) {
        if (index >= 0 && index < markablePositions) selectedPositions.set(index);
    }
}

// Passing the hot spot itself leaves cycleIndex as it was, so a change of selection does not set
// down lifted counters.
void MapViewCounters::setSelectedUnits(std::span<const int> indexes) {
    markSelection(hotSpot, indexes);
    if (is3D() && basesOn) redrawHex(hotSpot);
}

void MapViewCounters::markSelectionAndSetHotSpot(HexCoord hex, std::span<const int> indexes) {
    markSelection(hex, indexes);
    MapViewUnits::setHotSpot(hex);
}

void MapViewCounters::markSelectionAndMoveHotSpot(HexCoord hex, std::span<const int> indexes) {
    markSelection(hex, indexes);
    moveHotSpot(hex);
}

// Units may leave after counters were lifted. A cycleIndex above the present stack size then
// counts as none: 3 lifted from a stack that now holds 2 gives 0.
int MapViewCounters::liftedCounters(HexCoord hex) const {
    return hex == hotSpot && cycleIndex <= gameState.stackSize(hex) ? cycleIndex : 0;
}

/// A pile lifted whole shows a blank for each of its units, and may have done so for units that have left since. Four
/// counters stand within the usual reach.
int MapViewCounters::reachAboveHex(HexCoord hex) const {
    const int usual = MapViewUnits::reachAboveHex(hex);
    if (!showsPiles()) return usual;
    // Uses cycleIndex itself and not liftedCounters(), which gives 0 once units have left,
    // although the taller pile may still be in the picture.
    const int tallest = std::max(gameState.stackSize(hex), hex == hotSpot ? cycleIndex : 0);
    return usual + std::max(tallest - maxCountersShown, 0) * zoomHalf(counter3DThickness);
}

void MapViewCounters::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && showsPiles()) {
        const HexCoord hex = hexUnder(*event);
        // Each click on the hot spot lifts one counter more, and the click after the last sets
        // them all down: a stack of 3 goes 0, 1, 2, 3, 0. A click on another hex starts at 0.
        cycleIndex = hex == hotSpot ? (liftedCounters(hex) + 1) % (gameState.stackSize(hex) + 1) : 0;
        // Must come before the base class handles the press, since that may move the hot spot and
        // the old pile would stay drawn as lifted.
        redrawHex(hotSpot);
    }
    MapViewUnits::mousePressEvent(event);
}

// The first press of a double-click has already gone through mousePressEvent and may have lifted a
// counter, so the pile is set down again here.
void MapViewCounters::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && showsPiles()) {
        cycleIndex = 0;
        redrawHex(hotSpot);
    }
    MapViewUnits::mouseDoubleClickEvent(event);
}

// A single edge gives the corner of the marker polygon with that direction's index. No edge, or
// several at once, gives the centre of the hex.
QPoint MapViewCounters::standingPoint(HexCoord hex, HexDirection edge) const {
    return edge.isSingle() ? markerPolygon(hex)[directionIndex(edge)] : hexToPixel(hex);
}

bool MapViewCounters::saveSnapshot(std::string_view path) const {
    const WaitCursor waiting;
    return Dib(shownPicture()).save(path);
}

}  // namespace dunmarch

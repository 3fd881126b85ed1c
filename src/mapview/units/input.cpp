/*
 * Turns mouse events into hot spot changes and listener calls, and scrolls the map to hexes. A
 * left press sets the hot spot, which then serves as the start of a drag; the release stores the
 * hex under the pointer in dropHex and reports a drag if the two differ. A right press also
 * reports through dropHex but leaves the hot spot alone. Scrolling works in whole cells, at once
 * or step by step.
 */
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "mapview/map_view_input.h"
#include "mapview/units/symbol_sheets.h"
#include "platform/pause.h"

namespace dunmarch {
namespace {

/// The scroll position nearest to the present one that has the cell in the middle half of the visible ones.
int keepInMiddleHalf(int cell, int position, int visible, int maximum) {
    // With 20 cells visible and the cell at 50, positions 35 to 45 will do: 40 stays and 0 becomes
    // 35. The outer clamp comes last, so at the map's edge the cell may lie outside the middle
    // half. The maximum must not be negative.
    return std::clamp(std::clamp(position, cell - visible * 3 / 4, cell - visible / 4), 0, maximum);
}

// The two must differ: equal values would step down by one.
int stepToward(int from, int to) {
    return from < to ? from + 1 : from - 1;
}

}  // namespace

MapViewInput::MapViewInput(const HexMap& map, QWidget* parent)
    : MapViewOverview(map, parent),
      explosionSheets{{loadMaskedSheet(explosionFiles.full), loadMaskedSheet(explosionFiles.half)}},
      firingSheets{{loadMaskedSheet(firingFiles.full), loadMaskedSheet(firingFiles.half)}} {}

HexCoord MapViewInput::hexUnder(const QMouseEvent& event) const {
    return pixelToHex(event.position().toPoint() + scrollOffset());
}

void MapViewInput::mousePressEvent(QMouseEvent* event) {
    const HexCoord hex = hexUnder(*event);
    if (event->button() == Qt::LeftButton) {
        buttonDown = true;
        // Set before the listener is called, so that it finds the clicked hex as the hot spot.
        if (hex != hotSpot) setHotSpot(hex);
        clickListener.invoke();
    } else if (event->button() == Qt::RightButton) {
        dropHex = hex;
        rightClickListener.invoke();
    }
}

void MapViewInput::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Cleared before the test of the window's bounds, so a release outside ends the drag as well.
    const bool wasDown = std::exchange(buttonDown, false);
    if (!clientRect().contains(event->position().toPoint())) return;

    dropHex = hexUnder(*event);
    if (wasDown && dropHex != hotSpot) dragListener.invoke();
}

void MapViewInput::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second right press comes as a double-click; it is one more right-click.
    if (event->button() == Qt::RightButton) {
        mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // Qt sends this event in place of the second press, so the button is noted as down here too
    // and a drag can begin from it.
    buttonDown = true;
    doubleClickListener.invoke();
}

HexCoord MapViewInput::positionThatShows(HexCoord hex) const {
    const MapSize visible = visibleCells();
    return {keepInMiddleHalf(hex.x, columnPosition(), visible.columns, maxColumn()),
            keepInMiddleHalf(hex.y, rowPosition(), visible.rows, maxRow())};
}

void MapViewInput::scrollToHex(HexCoord hex, ScrollGoal goal) {
    const HexCoord target = goal == ScrollGoal::Centred ? centringPosition(hex) : positionThatShows(hex);
    if (!smoothScroll) return scrollTo(target.x, target.y);

    // Moves along the columns first, then the rows: from (10, 10) to (12, 9) it passes (11, 10)
    // and (12, 10). The loop counts in its own copy of the position, so it ends whatever scrollTo
    // does with a step.
    for (HexCoord next{columnPosition(), rowPosition()}; next != target;) {
        if (next.x != target.x) {
            next.x = stepToward(next.x, target.x);
        } else {
            next.y = stepToward(next.y, target.y);
        }
        scrollTo(next.x, next.y);
        updateWindows();
    }
}

void MapViewInput::jumpToMapPoint(QPoint point) {
    const HexCoord hex = pixelToHex(point);
    const HexCoord position = centringPosition(hex);
    scrollTo(position.x, position.y);
    setHotSpot(hex);
}

void MapViewInput::setViewMode(ViewMode mode, ViewCentre centre) {
    // The middle is worked out before the mode changes, because the number of visible cells
    // belongs to the old mode. From column 10 with 21 columns visible it is column 20.
    const MapSize visible = visibleCells();
    const HexCoord middle{columnPosition() + visible.columns / 2, rowPosition() + visible.rows / 2};
    changeViewMode(mode, centre == ViewCentre::HotSpot ? hotSpot : middle);
}

void MapViewInput::redrawHexList(const PairList& hexes) {
    for (HexCoord hex : hexes) redrawHex(hex);
}

}  // namespace dunmarch

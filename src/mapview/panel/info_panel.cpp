/*
 * Shows one hex as a row or column of unit boxes, followed by scroll arrows when some units are
 * out of view, and by a terrain box. The hex, the first shown unit and the selection are the
 * shared state. layOut derives the rectangles from the hex and scroll position on demand, and both
 * drawing and mouse hits use it, so they agree. Selection changes end in refresh, which redraws
 * and then calls the listener. Holding the right button switches to the details view.
 */
#include "mapview/info_panel.h"

#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "ai/game_state.h"
#include "mapview/panel/panel_painter.h"

namespace dunmarch {
namespace {

using ArrowDirection = PanelPainter::ArrowDirection;
using ArrowLook = PanelPainter::ArrowLook;

}  // namespace

InfoPanel::InfoPanel(GameState& state, QWidget* parent)
    : DirectDrawWindow(parent), gameState(state), painter(std::make_unique<PanelPainter>()) {
    setObjectName("InfoPanel");
    // The pictures are laid out for the whole width that the frame gives the panel.
    setFrameShape(QFrame::NoFrame);
}

// Defined after panel_painter.h is included, since destroying the unique_ptr needs the complete
// PanelPainter type.
InfoPanel::~InfoPanel() = default;

// The painter keeps its own copy of the orientation. Both must change together, or the boxes would
// be laid out one way and the terrain picture chosen for the other.
void InfoPanel::setDockSide(DockSide side) {
    dock = side;
    painter->vertical = isVertical();
}

// The hex and scroll position must be set first, because setSelection checks the indexes against
// the new stack and draws at once.
void InfoPanel::setHexAndSelection(HexCoord hex, std::span<const int> indexes) {
    shownHex = hex;
    firstShownUnit = 0;
    setSelection(indexes);
}

void InfoPanel::setSelection(std::span<const int> indexes) {
    selected = {indexes.begin(), indexes.end()};
    std::erase_if(selected, [this](int index) { return index < 0 || index >= unitCount(); });
    refresh();
}

// Gives 0 for a hex off the map or one whose units are not shown, so index checks against it
// reject everything there. The map test must come first to guard the other lookups.
int InfoPanel::unitCount() const {
    return gameState.map.contains(shownHex) && gameState.hexShowsUnits(shownHex) ? gameState.stackSize(shownHex) : 0;
}

std::vector<int> InfoPanel::selectedIndexes() const {
    // The stack may have shrunk since the units were selected.
    std::vector<int> indexes(selected.begin(), selected.lower_bound(unitCount()));
    // The indexes are in ascending order, so the cut keeps the lowest ones. Without the minimum,
    // resize would pad a short list with zeros, which would mean unit 0.
    indexes.resize(std::min<std::size_t>(indexes.size(), Selection::maxCount));
    return indexes;
}

void InfoPanel::selectAllUnits(bool select) {
    selected.clear();
    for (int index = 0; select && index < unitCount(); ++index) selected.insert(index);
    refresh();
}

void InfoPanel::selectUnit(int index) {
    if (index >= 0 && index < unitCount()) selected.insert(index);
    refresh();
}

void InfoPanel::refresh() {
    redraw();
    selectionListener();
}

// The cache is refilled before the hex changes, since drawUnitBoxes takes its pictures from it.
void InfoPanel::rebuildPictureCache() {
    pictureCache.clear();
    pictureCache.addUnitsOf(gameState);
    highlightedOrganization = nullptr;
    setHex({0, 0});
}

// --- Layout

int InfoPanel::boxesThatFit() const {
    const QSize box = painter->unitBoxSize();
    const QSize terrain = painter->terrainBoxSize();
    // Missing pictures give empty sizes; returning here also avoids a division by zero.
    if (box.isEmpty() || terrain.isEmpty()) return 0;
    // The terrain box gets its room first. With a client height of 500, a terrain box of 100 and
    // unit boxes of 120, 400 / 120 leaves 3 boxes.
    const QSize room = clientSize() - terrain;
    return std::max(0, isVertical() ? room.height() / box.height() : room.width() / box.width());
}

InfoPanel::Layout InfoPanel::layOut() const {
    const auto along = [this](QSize size) { return isVertical() ? QPoint(0, size.height()) : QPoint(size.width(), 0); };
    const int count = unitCount();
    // The clamp covers a stack that has shrunk below the scroll position. With 7 units, the first
    // shown being 2 and room for 3, this gives 3 and unitsAfter becomes 2.
    const int shown = std::clamp(count - firstShownUnit, 0, boxesThatFit());
    // A single box stands for unidentified units, however many there are, and it does not depend
    // on boxesThatFit.
    const bool unidentified =
        count == 0 && gameState.map.contains(shownHex) && gameState.hexShowsUnidentifiedUnits(shownHex);

    Layout layout;
    QPoint cursor;
    for (int i = 0; i < (unidentified ? 1 : shown); ++i) {
        layout.boxes.emplace_back(cursor, painter->unitBoxSize());
        cursor += along(painter->unitBoxSize());
    }
    layout.unitsAfter = std::max(0, count - firstShownUnit - shown);
    // Both arrows get a place as soon as either direction has hidden units. Otherwise their
    // rectangles stay empty, which redraw takes as nothing to draw.
    if (count > 0 && (firstShownUnit > 0 || layout.unitsAfter > 0)) {
        const QSize size = painter->arrowSize(isVertical() ? ArrowDirection::Up : ArrowDirection::Left);
        layout.backArrow = {cursor, size};
        // Places the arrow across the docking direction: right of the back arrow when vertical,
        // below it when horizontal.
        layout.forwardArrow = layout.backArrow.translated(QPoint(size.width(), size.height()) - along(size));
        cursor += along(size);
    }
    layout.terrainBox = cursor;
    return layout;
}

// --- Drawing

void InfoPanel::redraw() {
    if (drawingSuspended) return;
    SurfaceDC dc(*this);
    painter->drawBackground(dc, clientRect());
    present();
    if (!gameState.map.contains(shownHex)) return;

    const Layout layout = layOut();
    drawUnitBoxes(dc, layout);
    if (!layout.backArrow.isEmpty()) drawArrows(dc, layout);
    if (detailsView) {
        painter->drawHexDiagram(dc, layout.terrainBox, hexsideLabels(gameState, shownHex),
                                stackingText(gameState, shownHex));
    } else {
        painter->drawTerrainLines(dc, layout.terrainBox, terrainLines(gameState, shownHex, distanceUnit));
    }
}

void InfoPanel::drawUnitBoxes(QPainter& dc, const Layout& layout) {
    const Side side = gameState.occupyingSide(shownHex);
    int index = firstShownUnit;
    for (const QRect& box : layout.boxes) {
        // With no countable units, a box exists just for the unidentified case, so this must
        // return before a unit is read from the stack.
        if (unitCount() == 0) {
            painter->drawBoxFace(dc, box, gameState.hexNationality(shownHex), false);
            painter->drawUnidentifiedUnit(dc, box, side);
            return;
        }
        // unitAt counts from 1, the selection from 0. The index advances in the next line, before
        // the details branch can skip the rest of the body.
        const HexUnit& unit = *gameState.stackAt(shownHex).unitAt(index + 1);
        painter->drawBoxFace(dc, box, unit.unit->nationality, selected.contains(index++));
        if (detailsView && !gameState.sidePlaysUnderFog(unit.side())) {
            painter->drawUnitDetails(dc, box, detailNames(gameState, unit, highlightedOrganization),
                                     detailValues(gameState, unit, shownHex));
            continue;
        }
        painter->drawEmblem(dc, box, unit);
        if (gameState.isSpottedByEnemy(shownHex) == SpotState::Identified) painter->drawSpottedMarker(dc, box, side);
        painter->drawUnit(dc, box, pictureCache.lookup(*unit.unit), unitBoxTexts(gameState, unit, shownHex));
    }
}

void InfoPanel::drawArrows(QPainter& dc, const Layout& layout) {
    const auto draw = [&](Arrow arrow, const QRect& rect, ArrowDirection direction, int unitsBeyond) {
        const ArrowLook look = pressedArrow == arrow ? ArrowLook::Pressed : ArrowLook::Ready;
        // An arrow with nothing beyond it looks disabled even if pressed. The number is the count
        // of units hidden in that direction.
        painter->drawArrow(dc, rect, direction, unitsBeyond > 0 ? look : ArrowLook::Disabled, unitsBeyond);
    };
    using enum ArrowDirection;
    draw(Arrow::Back, layout.backArrow, isVertical() ? Up : Left, firstShownUnit);
    draw(Arrow::Forward, layout.forwardArrow, isVertical() ? Down : Right, layout.unitsAfter);
}

void InfoPanel::resizeEvent(QResizeEvent* event) {
    DirectDrawWindow::resizeEvent(event);
    redraw();
}

// --- Mouse

InfoPanel::Arrow InfoPanel::arrowAt(QPoint point) const {
    const Layout layout = layOut();
    if (firstShownUnit > 0 && layout.backArrow.contains(point)) return Arrow::Back;
    return layout.unitsAfter > 0 && layout.forwardArrow.contains(point) ? Arrow::Forward : Arrow::None;
}

void InfoPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        onLeftPress(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        detailsView = true;
        redraw();
    }
}

void InfoPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        onLeftRelease(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        detailsView = false;
        redraw();
    }
}

// Pressing an arrow just marks it, and the scrolling waits for the release. A press on a unit box
// toggles that unit at once; one on an unidentified box or elsewhere changes nothing.
void InfoPanel::onLeftPress(QPoint point) {
    pressedArrow = arrowAt(point);
    if (pressedArrow == Arrow::None) {
        const std::vector<QRect> boxes = layOut().boxes;
        const auto hit = std::ranges::find_if(boxes, [&](const QRect& box) { return box.contains(point); });
        if (hit == boxes.end() || unitCount() == 0) return;
        const int index = firstShownUnit + static_cast<int>(hit - boxes.begin());
        if (selected.erase(index) == 0) selected.insert(index);
    }
    refresh();
}

void InfoPanel::onLeftRelease(QPoint point) {
    // The mark is cleared before refresh, so the arrow is drawn released even when the pointer has
    // left it.
    const Arrow pressed = std::exchange(pressedArrow, Arrow::None);
    if (pressed == Arrow::None) return;
    // Scrolls by one unit if the release is on the same arrow. arrowAt ignores an arrow without
    // hidden units, which keeps firstShownUnit within the stack.
    if (arrowAt(point) == pressed) firstShownUnit += pressed == Arrow::Back ? -1 : 1;
    refresh();
}

}  // namespace dunmarch

/*
 * Keeps a position in cells for each axis and turns its changes into shifted or redrawn pixels.
 * Moves of the bars arrive in `scrollContentsBy` and those of the program in `scrollTo`; a move
 * along one axis then goes through `scrollAlong`, which stores the position before it calls the
 * subclass. Only `setPosition` changes a position, and it sets the bar to match.
 */
#include "platform/scroll_window.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "platform/pause.h"

namespace dunmarch {
namespace {

constexpr int autoScrollMilliseconds = 50;

}  // namespace

ScrollWindow::ScrollWindow(QWidget* parent)
    : QAbstractScrollArea(parent), horizontal{.bar = horizontalScrollBar()}, vertical{.bar = verticalScrollBar()} {
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    horizontal.bar->setRange(0, 0);
    vertical.bar->setRange(0, 0);

    autoScrollTimer.setInterval(autoScrollMilliseconds);
    autoScrollTimer.setTimerType(Qt::PreciseTimer);
    // The virtual geometry spans all joined screens, so the border between two monitors does not
    // scroll.
    autoScrollTimer.callOnTimeout([this] { autoScrollAtEdge(QCursor::pos(), screen()->virtualGeometry()); });
}

void ScrollWindow::setHorizontalCells(int cellWidth, int maxColumn) {
    setCells(horizontal, cellWidth, maxColumn, clientSize().width());
}

void ScrollWindow::setVerticalCells(int cellHeight, int maxRow) {
    setCells(vertical, cellHeight, maxRow, clientSize().height());
}

void ScrollWindow::setHorizontalPosition(int column) {
    setPosition(horizontal, column);
}

void ScrollWindow::setVerticalPosition(int row) {
    setPosition(vertical, row);
}

// The page step is the number of whole cells that fit: 500 pixels at 32 give 15. The last step
// pulls the position in when the maximum shrinks, so 20 becomes 12 under a maximum of 12. The
// guard in `setPosition` restores the value it found, so `settingBars` stays true until this
// method ends.
void ScrollWindow::setCells(Axis& axis, int cellSize, int maximum, int clientLength) {
    const QScopedValueRollback guard(settingBars, true);
    axis.cellSize = cellSize;
    axis.maximum = std::max(maximum, 0);
    axis.bar->setRange(0, axis.maximum);
    axis.bar->setPageStep(cellSize > 0 ? clientLength / cellSize : 0);
    setPosition(axis, axis.position);
}

void ScrollWindow::setPosition(Axis& axis, int position) {
    const QScopedValueRollback guard(settingBars, true);
    axis.position = std::clamp(position, 0, axis.maximum);
    axis.bar->setValue(axis.position);
}

void ScrollWindow::scrollTo(int column, int row) {
    // Compared after clamping, so that a step beyond the last cell counts as no move and paints
    // nothing.
    const bool columnChanges = std::clamp(column, 0, maxColumn()) != columnPosition();
    const bool rowChanges = std::clamp(row, 0, maxRow()) != rowPosition();
    if (columnChanges && rowChanges) {
        setPosition(horizontal, column);
        setPosition(vertical, row);
        redrawAll();
        viewport()->update();
    } else if (columnChanges) {
        scrollAlong(horizontal, column);
    } else if (rowChanges) {
        scrollAlong(vertical, row);
    } else {
        return;
    }
    updateWindows();
}

void ScrollWindow::scrollAlong(Axis& axis, int position) {
    const int former = axis.position;
    setPosition(axis, position);
    if (axis.position == former) return;

    // Going from column 5 to 7 with cells of 32 pixels gives -64: the picture moves left.
    const int distance = (former - axis.position) * axis.cellSize;
    if (redrawOnScroll) {
        redrawAll();
    } else if (&axis == &horizontal) {
        shiftBackSurfacesHorizontally(distance);
        viewport()->scroll(distance, 0);
        presentExposedColumns(distance);
    } else {
        shiftBackSurfacesVertically(distance);
        viewport()->scroll(0, distance);
        presentExposedRows(distance);
    }
}

// The bars count in cells, not pixels, so `dx` and `dy` only tell which axis moved. `scrollAlong`
// works out the pixels from the bar's new value.
void ScrollWindow::scrollContentsBy(int dx, int dy) {
    if (settingBars) return;
    if (dx != 0) scrollAlong(horizontal, horizontal.bar->value());
    if (dy != 0) scrollAlong(vertical, vertical.bar->value());
}

void ScrollWindow::setAutoScroll(bool on) {
    if (on) {
        autoScrollTimer.start();
    } else {
        autoScrollTimer.stop();
    }
    const auto policy = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void ScrollWindow::autoScrollAtEdge(QPoint pointer, const QRect& screen) {
    if (!autoScroll() || autoScrollSuspended) return;

    // One direction per tick: the top left corner scrolls left. QRect's `right()` and `bottom()`
    // are the last pixels inside, 1919 for a width of 1920 from 0, so the pointer can reach them.
    if (pointer.x() <= screen.left()) {
        lineLeft();
    } else if (pointer.y() <= screen.top()) {
        lineUp();
    } else if (pointer.x() >= screen.right()) {
        lineRight();
    } else if (pointer.y() >= screen.bottom()) {
        lineDown();
    }
}

void ScrollWindow::setCursors(const QCursor& first, const QCursor& second) {
    cursors = {first, second};
    setCursorIndex(currentCursor);
}

void ScrollWindow::setCursorIndex(int index) {
    currentCursor = index;
    // Until `setCursors` has filled the slots, the index is only remembered.
    if (const auto& cursor = cursors.at(index)) viewport()->setCursor(*cursor);
}

}  // namespace dunmarch

#pragma once

#include <QAbstractScrollArea>
#include <QCursor>
#include <QTimer>
#include <array>
#include <optional>

namespace dunmarch {

/// A window whose content scrolls in whole cells: by its bars, the wheel, or the mouse at the edge of the screen.
///
/// The client area is the `viewport()`; the mouse, paint and resize events that a subclass overrides are those of the
/// client area. The window never takes the focus, so keys go to the frame. A bar shows only when there is room to
/// scroll.
class ScrollWindow : public QAbstractScrollArea {
public:
    explicit ScrollWindow(QWidget* parent = nullptr);

    /// Every scroll redraws the whole window instead of shifting the picture.
    bool redrawOnScroll = false;

    QSize clientSize() const { return viewport()->size(); }
    QRect clientRect() const { return viewport()->rect(); }

    int columnPosition() const { return horizontal.position; }
    int rowPosition() const { return vertical.position; }
    int maxColumn() const { return horizontal.maximum; }
    int maxRow() const { return vertical.maximum; }
    /// The content pixel at the top left of the client area.
    QPoint scrollOffset() const {
        return {horizontal.position * horizontal.cellSize, vertical.position * vertical.cellSize};
    }

    /// These four keep the position within 0..maximum, but neither scroll nor paint: the caller redraws.
    void setHorizontalCells(int cellWidth, int maxColumn);
    void setVerticalCells(int cellHeight, int maxRow);
    void setHorizontalPosition(int column);
    void setVerticalPosition(int row);

    /// Shifts the picture for a move along one axis, and redraws it for a diagonal one.
    void scrollTo(int column, int row);
    void lineLeft() { scrollTo(columnPosition() - 1, rowPosition()); }
    void lineRight() { scrollTo(columnPosition() + 1, rowPosition()); }
    void lineUp() { scrollTo(columnPosition(), rowPosition() - 1); }
    void lineDown() { scrollTo(columnPosition(), rowPosition() + 1); }

    /// While on, the bars are hidden and the mouse scrolls at the edges of the screen.
    bool autoScroll() const { return autoScrollTimer.isActive(); }
    void setAutoScroll(bool on);
    void suspendAutoScroll(bool suspended) { autoScrollSuspended = suspended; }
    /// One tick of the auto-scroll, with the mouse at `pointer`.
    void autoScrollAtEdge(QPoint pointer, const QRect& screen);

    /// The two cursors of the client area, and which of them (0 or 1) shows.
    void setCursors(const QCursor& first, const QCursor& second);
    void setCursorIndex(int index);

protected:
    /// Called with the new position already in force. The distance is (old - new) x cell size: negative when scrolling
    /// right or down.
    virtual void shiftBackSurfacesHorizontally(int /*dx*/) {}
    virtual void shiftBackSurfacesVertically(int /*dy*/) {}
    /// Called after the shift, to show the strip that it exposed.
    virtual void presentExposedColumns(int /*dx*/) {}
    virtual void presentExposedRows(int /*dy*/) {}
    /// Called in place of the four above after a diagonal move, or when `redrawOnScroll` is set.
    virtual void redrawAll() {}

    void scrollContentsBy(int dx, int dy) override;

private:
    struct Axis {
        QScrollBar* bar = nullptr;
        int position = 0;
        int cellSize = 0;
        int maximum = 0;
    };

    void setCells(Axis& axis, int cellSize, int maximum, int clientLength);
    void setPosition(Axis& axis, int position);
    void scrollAlong(Axis& axis, int position);

    Axis horizontal;
    Axis vertical;
    /// The bars are being set by the program, which must not scroll.
    bool settingBars = false;
    QTimer autoScrollTimer;
    bool autoScrollSuspended = false;
    std::array<std::optional<QCursor>, 2> cursors;
    int currentCursor = 0;
};

}  // namespace dunmarch

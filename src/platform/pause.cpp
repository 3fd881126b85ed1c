/*
 * Shows drawing in the midst of work that does not return to the event loop, by sending only the
 * posted layout and update requests. A replacement takes over the whole of `animationPause`,
 * painting included.
 */
#include "platform/pause.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <utility>

namespace dunmarch {
namespace {

Pause replacement;

}  // namespace

void updateWindows() {
    // Layout goes first, because it can post update requests that the next line then paints.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void repaintUncovered(const QRect& area) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized()) continue;
        // From screen to window coordinates: x 300 becomes 100 in a window at 200.
        const QRect uncovered = area.translated(-window->mapToGlobal(QPoint(0, 0))).intersected(window->rect());
        if (!uncovered.isEmpty()) window->repaint(uncovered);
    }
}

void animationPause(int milliseconds) {
    if (replacement) {
        replacement(milliseconds);
        return;
    }
    updateWindows();
    if (milliseconds > 0) QThread::msleep(milliseconds);
}

Pause replaceAnimationPause(Pause pause) {
    return std::exchange(replacement, std::move(pause));
}

}  // namespace dunmarch

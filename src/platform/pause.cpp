#include "platform/pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <utility>

namespace dunmarch {
namespace {

Pause replacement;

}  // namespace

void updateWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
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

#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <utility>

namespace dunmarch {

/// Shows the hourglass until it is restored or goes out of scope.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { restore(); }

    void restore() {
        if (std::exchange(shown, false)) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool shown = true;
};

}  // namespace dunmarch

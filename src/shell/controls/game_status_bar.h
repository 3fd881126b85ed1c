#pragma once

#include <QStatusBar>
#include <string_view>

#include "model/map/hex_coord.h"
#include "shell/controls/day_clock.h"

class QLabel;

namespace dunmarch {

/// Who may act in a network game. The last two are for the last minute of the turn timer.
enum class ControlIcon { None, Local, LocalLastMinute, RemoteLastMinute, Remote };

/// The status text with the control icon at its end, the day clock, and the coordinates of the current hex.
class GameStatusBar : public QStatusBar {
public:
    explicit GameStatusBar(QWidget* parent = nullptr);

    void setStatusText(std::string_view text);
    QString statusText() const;
    void setDayClock(const DayClockHours& hours) { dayClock->setHours(hours); }
    void setHexCoordinates(HexCoord hex);
    void setControlIcon(ControlIcon state);
    ControlIcon controlIcon() const { return controlState; }

private:
    ControlIcon controlState = ControlIcon::None;
    QLabel* textPane;
    QLabel* iconPane;
    DayClock* dayClock;
    QLabel* hexPane;
};

}  // namespace dunmarch

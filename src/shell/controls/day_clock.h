#pragma once

#include <QWidget>

namespace dunmarch {

/// Hours of the day, and lengths in hours.
struct DayClockHours {
    int hour = 0;
    int turnLength = 0;
    int dawn = 0;
    int dusk = 0;
    /// 0 in a battle without dawn and dusk turns.
    int twilightLength = 0;
};

/// A strip of 24 hours that shows night, twilight and day, with a frame around the current turn.
class DayClock : public QWidget {
public:
    explicit DayClock(QWidget* parent = nullptr);

    void setHours(const DayClockHours& newHours);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DayClockHours hours;
};

}  // namespace dunmarch

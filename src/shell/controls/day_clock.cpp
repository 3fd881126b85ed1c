/*
 * Paints a day as a fixed strip of 86 by 16 pixels. New hours are only stored and a repaint
 * requested; the paint event turns them into pixel positions and lays day, night, twilight and
 * turn frame over each other in that order.
 */
#include "shell/controls/day_clock.h"

#include <QPainter>
#include <algorithm>

namespace dunmarch {
namespace {

constexpr int stripWidth = 86;
constexpr int stripHeight = 16;
constexpr int hoursPerDay = 24;
constexpr QRgb turnFrameColour = qRgb(255, 64, 0);

/// The hours come from files, and may be anything.
int widthOf(int hours) {
    // Multiplying before dividing keeps the precision: 6 hours give 6 * 86 / 24 = 21 pixels, where
    // dividing first would give 18. 30 hours count as 24 and fill the strip.
    return std::clamp(hours, 0, hoursPerDay) * stripWidth / hoursPerDay;
}

QBrush sky(QRgb zenith, QRgb horizon) {
    QLinearGradient gradient(0, 0, 0, stripHeight);
    gradient.setColorAt(0, zenith);
    gradient.setColorAt(1, horizon);
    return gradient;
}

void paintDay(QPainter& painter) {
    painter.fillRect(0, 0, stripWidth, stripHeight, sky(qRgb(132, 182, 228), qRgb(214, 232, 244)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(252, 214, 84));
    painter.drawEllipse(QPoint(stripWidth / 2, stripHeight / 2), 4, 4);
    painter.restore();
}

void paintNight(QPainter& painter, int from, int to) {
    if (from >= to) return;
    painter.fillRect(from, 0, to - from, stripHeight, sky(qRgb(16, 22, 52), qRgb(44, 54, 96)));
    painter.setPen(Qt::white);
    for (int x = 3; x < stripWidth; x += 5) {
        // Stars have fixed places along the whole strip, so a change of dawn or dusk covers or
        // uncovers them but does not move them. At x = 3 the height is 2 + 21 % 11 = 12.
        if (x >= from && x < to) painter.drawPoint(x, 2 + x * 7 % 11);
    }
}

void paintTwilight(QPainter& painter, int from, int width) {
    painter.fillRect(from, 0, width, stripHeight, sky(qRgb(92, 88, 150), qRgb(244, 170, 110)));
}

void paintTurnFrame(QPainter& painter, int from, int width) {
    if (width == 0) return;
    const auto frame = [&](int left, int right) { painter.drawRect(left, 1, right - left - 1, stripHeight - 2); };
    painter.setPen(QPen(QColor(turnFrameColour), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 2-pixel pen reaches one pixel outside the outline, so a frame that starts at 0 moves
    // right by one to stay visible.
    const int shift = from == 0 ? 1 : 0;
    frame(from + shift, std::min(from + width, stripWidth) + shift);
    // A turn that runs past midnight goes on at the left end. From hour 22 for 4 hours, 78 + 14 -
    // 86 leaves 6 pixels there.
    if (const int pastMidnight = from + width - stripWidth; pastMidnight > 0) frame(1, pastMidnight + 1);
}

}  // namespace

DayClock::DayClock(QWidget* parent) : QWidget(parent) {
    setFixedSize(stripWidth, stripHeight);
}

void DayClock::setHours(const DayClockHours& newHours) {
    hours = newHours;
    update();
}

void DayClock::paintEvent(QPaintEvent* /*event*/) {
    const int dawn = widthOf(hours.dawn);
    const int dusk = widthOf(hours.dusk);
    const int twilight = widthOf(hours.twilightLength);

    QPainter painter(this);
    paintDay(painter);
    paintNight(painter, 0, dawn);
    paintTwilight(painter, dawn, twilight);
    paintTwilight(painter, dusk, twilight);
    paintNight(painter, dusk + twilight, stripWidth);
    paintTurnFrame(painter, widthOf(hours.hour), widthOf(hours.turnLength));
}

}  // namespace dunmarch

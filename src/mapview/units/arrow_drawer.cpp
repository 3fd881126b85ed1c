/*
 * Draws an arrow by laying out its outline in undistorted ground coordinates and then flattening
 * it for the screen; draw sends equal end points to the ring, which keeps drawOutline from
 * dividing by a length of zero.
 */
#include "mapview/units/arrow_drawer.h"

#include <array>
#include <cmath>

namespace dunmarch {

void ArrowDrawer::draw(QPoint from, QPoint to, int size) {
    dc.save();
    dc.setPen(pen);
    dc.setBrush(Qt::NoBrush);
    from == to ? drawRing(from, 3 * size / 4) : drawOutline(from, to, size);
    dc.restore();
}

void ArrowDrawer::drawRing(QPoint centre, int radius) {
    const int height = radius / flattening;
    dc.ellipse({centre.x() - radius, centre.y() - height, 2 * radius, 2 * height});
}

void ArrowDrawer::drawOutline(QPoint from, QPoint to, int size) {
    // In the flattened view, an arrow from (0, 0) to (30, 20) covers (30, 40) on the ground:
    // length 50, heading (0.6, 0.8). Its tip, flattened again, lands on (30, 20).
    const QPointF onGround(to.x() - from.x(), (to.y() - from.y()) * flattening);
    const double length = std::hypot(onGround.x(), onGround.y());
    const QPointF heading = onGround / length;
    const auto point = [&](double along, double across) {
        return QPoint(static_cast<int>(from.x() + along * heading.x() - across * heading.y()),
                      static_cast<int>(from.y() + (along * heading.y() + across * heading.x()) / flattening));
    };

    const double neck = length - size;
    const int shaft = size / 2;
    dc.polyline(std::array{from, point(0, shaft), point(neck, shaft), point(neck, size), point(length, 0),
                           point(neck, -size), point(neck, -shaft), point(0, -shaft), from});
}

}  // namespace dunmarch

/*
 * Paints markers from simple filled shapes, laid out in cell coordinates on a painter that the
 * caller supplies. Most start with an outlined shape and fill smaller ones over it, so the order
 * of the calls decides what stays visible. Only `scaleAboutMiddle` leaves a change behind, in the
 * painter's transform.
 */
#include "unit_art/marker_signs.h"

#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {

void paintSupplySource(QPainter& painter, Side side) {
    const QPainterPath face = disc(cellMiddle, 8.5);
    fillOutlined(painter, face, QColor(paperWhite));
    painter.fillPath(face & box({0, 17, 32, 16}), QColor(sideColours[side]));
    painter.fillPath(stroked(disc(cellMiddle, 7.5), 2), QColor(sideColours[side]));
}

void paintAirDefence(QPainter& painter, Side side) {
    fillOutlined(painter, polygon({{{16.5, 4}, {27, 24}, {6, 24}}}), QColor(sideColours[side]));
    painter.fillPath(polygon({{{16.5, 9}, {18, 13}, {18, 19}, {20.5, 22}, {12.5, 22}, {15, 19}, {15, 13}}}),
                     QColor(paperWhite));
}

void paintChemicals(QPainter& painter) {
    constexpr QRgb gas = 0xffc8dc3c;
    QPainterPath cloud = disc(cellMiddle, 9);
    // The puffs are merged with the middle disc into one path, so that the outline runs round the
    // whole cloud and not round each puff.
    for (int bearing = 0; bearing < 360; bearing += 45) cloud |= disc(atBearing(cellMiddle, bearing, 9.5), 4.2);
    fillOutlined(painter, cloud, QColor(gas));
    for (int bearing : {0, 120, 240}) {
        const QPointF flask = atBearing(cellMiddle, bearing, 6);
        painter.fillPath(disc(flask, 2.8) | bar(cellMiddle, flask, 1.6), QColor(printBlack));
    }
}

void paintBlocked(QPainter& painter) {
    fillOutlined(painter, disc(cellMiddle, 6.5), QColor(signalRed));
    painter.fillRect(QRectF(12, 14, 9, 3), QColor(paperWhite));
}

void paintShellBurst(QPainter& painter, QPointF centre, double radius) {
    fillOutlined(painter, star(centre, 8, radius, radius * 0.55), QColor(signalRed));
    painter.fillPath(star(centre, 8, radius * 0.62, radius * 0.34), QColor(signalYellow));
}

void paintQuestionMark(QPainter& painter, QRgb colour) {
    QPainterPath hook({13, 13});
    hook.cubicTo({13, 8}, {20, 8}, {20, 12.5});
    hook.cubicTo({20, 15}, {16.5, 15}, {16.5, 18.5});
    painter.fillPath(stroked(hook, 2.8), QColor(colour));
    painter.fillRect(QRectF(15, 20, 3, 3), QColor(colour));
}

void scaleAboutMiddle(QPainter& painter, double scale) {
    // Points pass through these calls in reverse order: the middle is moved to the origin, the
    // scale is applied, and the middle is moved back. The change stays on the painter for later
    // drawing.
    painter.translate(cellMiddle);
    painter.scale(scale, scale);
    painter.translate(-cellMiddle);
}

}  // namespace dunmarch::art

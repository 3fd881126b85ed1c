#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <string_view>

#include "model/map/hex_direction.h"

namespace dunmarch::art {

/// A picture written as text, a line for each row: '#' is black, '+' grey, 'o' white, 'r' red, 'y' yellow, 'g' green,
/// and anything else transparent. Empty lines do not count.
QImage pixelArt(std::string_view text);

/// The middle of a cell's middle pixel. Pictures of an odd size are centred here.
inline constexpr QPointF cellMiddle{16.5, 15.5};

/// Unscaled, and on whole pixels.
void drawCentred(QPainter& painter, const QImage& picture, QPointF centre = cellMiddle);

/// Fills a shape and gives it a dark edge outside, one pixel wide at any scale.
void fillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill);

QPainterPath polygon(const QPolygonF& corners);
QPainterPath oval(QPointF centre, double radiusX, double radiusY);
QPainterPath disc(QPointF centre, double radius);
QPainterPath box(const QRectF& rect, double cornerRadius = 0);
/// The area that a pen covers along a path.
QPainterPath stroked(const QPainterPath& path, double width, const QList<qreal>& dashes = {});
QPainterPath bar(QPointF from, QPointF to, double width);
/// With one point up.
QPainterPath star(QPointF centre, int points, double outerRadius, double innerRadius);
/// A ring with four ticks.
QPainterPath gunSight(QPointF centre, double radius, double width);

/// The point at a bearing, in degrees clockwise from straight up.
QPointF atBearing(QPointF centre, double degrees, double distance);
/// Turns a shape that is drawn around (0, 0) and points up toward a hexside, and flattens it by `squash`.
QPainterPath pointing(const QPainterPath& shape, HexDirection direction, QPointF centre, double squash = 1);
/// Around (0, 0), pointing up.
QPainterPath arrow(double length, double width);

/// How much the 3D views flatten the ground.
inline constexpr double groundSquash = 0.5;

}  // namespace dunmarch::art

/*
 * Makes the outlines that the markers are composed of, and paints them. Most functions return a
 * path in the coordinates of the caller and build on one another: bars and rings come from
 * `stroked`, stars and arrows from `polygon`, and round layouts from `atBearing`. A path usually
 * ends in `fillOutlined`, which adds the dark edge. Small pictures written as text take another
 * way, without any path or scaling.
 */
#include "unit_art/shapes.h"

#include <QtMath>

#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

QRgb colourOf(QChar letter) {
    switch (letter.toLatin1()) {
        case '#': return printBlack;
        case '+': return 0xff55585c;
        case 'o': return paperWhite;
        case 'r': return signalRed;
        case 'y': return signalYellow;
        case 'g': return signalGreen;
        default: return 0;
    }
}

}  // namespace

QImage pixelArt(std::string_view text) {
    // Skipping empty parts drops the line break after an opening quote, but also any blank row
    // inside; a transparent row needs at least one character, such as a space.
    const QStringList rows = QString::fromLatin1(text.data(), std::ssize(text)).split('\n', Qt::SkipEmptyParts);
    qsizetype width = 0;
    for (const QString& row : rows) width = std::max(width, row.size());

    QImage picture(static_cast<int>(width), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    // A new image holds undefined pixels, and the loop does not reach the right end of rows
    // shorter than the longest.
    picture.fill(Qt::transparent);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) picture.setPixel(x, y, colourOf(rows[y][x]));
    }
    return picture;
}

void drawCentred(QPainter& painter, const QImage& picture, QPointF centre) {
    // The centre is mapped before the transform is reset, so the cell's position survives while
    // its scale no longer affects the picture. Half pixels round up: a corner at 12.5 becomes 13.
    const QPointF corner = painter.transform().map(centre) - QPointF(picture.width(), picture.height()) / 2;
    painter.save();
    painter.resetTransform();
    painter.drawImage(qCeil(corner.x()), qCeil(corner.y()), picture);
    painter.restore();
}

void fillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill) {
    // The pen straddles the outline, and the fill painted afterwards covers its inner half,
    // leaving one of the two pixels outside. A cosmetic pen ignores the painter's scale.
    QPen edge(QColor(printBlack), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    edge.setCosmetic(true);
    painter.strokePath(shape, edge);
    painter.fillPath(shape, fill);
}

QPainterPath polygon(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath oval(QPointF centre, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath disc(QPointF centre, double radius) {
    return oval(centre, radius, radius);
}

QPainterPath box(const QRectF& rect, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

QPainterPath stroked(const QPainterPath& path, double width, const QList<qreal>& dashes) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // Flat caps end a bar exactly at its two points.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    // Paths are often enlarged after this, so curves are split more finely than by default.
    stroker.setCurveThreshold(0.02);
    // Dashes are measured in pen widths: {3, 1} at width 2 gives dashes 6 long with gaps of 2.
    if (!dashes.empty()) stroker.setDashPattern(dashes);
    return stroker.createStroke(path);
}

QPainterPath bar(QPointF from, QPointF to, double width) {
    QPainterPath path(from);
    path.lineTo(to);
    return stroked(path, width);
}

QPainterPath star(QPointF centre, int points, double outerRadius, double innerRadius) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, starting with an outer one at bearing 0. Five points
        // make ten corners, 36 degrees apart.
        corners << atBearing(centre, 180.0 * i / points, i % 2 == 0 ? outerRadius : innerRadius);
    }
    return polygon(corners);
}

QPainterPath gunSight(QPointF centre, double radius, double width) {
    QPainterPath sight = stroked(disc(centre, radius), width);
    for (int bearing = 0; bearing < 360; bearing += 90) {
        // The ticks cross the ring: for radius 10 they run from 4.5 to 13.5, so the sight needs
        // more room than its radius.
        sight.addPath(bar(atBearing(centre, bearing, radius * 0.45), atBearing(centre, bearing, radius * 1.35), width));
    }
    return sight;
}

QPointF atBearing(QPointF centre, double degrees, double distance) {
    const double angle = qDegreesToRadians(degrees);
    // y grows downward, hence the minus: bearing 0 gives (0, -distance) and 90 gives (distance,
    // 0).
    return centre + QPointF(std::sin(angle), -std::cos(angle)) * distance;
}

QPainterPath pointing(const QPainterPath& shape, HexDirection direction, QPointF centre, double squash) {
    // The shape is turned first, then flattened, then moved. At index 1, a tip at (0, -10) turns
    // to (8.7, -5), and a squash of 0.5 makes it (8.7, -2.5). Flattening first would distort the
    // slanted directions.
    return QTransform()
        .translate(centre.x(), centre.y())
        .scale(1, squash)
        .rotate(60 * directionIndex(direction))
        .map(shape);
}

QPainterPath arrow(double length, double width) {
    const double tail = length / 2;
    // The head takes 0.7 of the width, so the length must be greater than that to leave a shaft.
    // For length 27 and width 17 the neck lies at -1.6 and the tail at 13.5.
    const double neck = -tail + width * 0.7;
    const double shaft = width / 5;
    return polygon({{{0, -tail},
                     {width / 2, neck},
                     {shaft, neck},
                     {shaft, tail},
                     {-shaft, tail},
                     {-shaft, neck},
                     {-width / 2, neck}}});
}

}  // namespace dunmarch::art

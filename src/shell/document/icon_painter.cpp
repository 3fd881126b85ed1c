/*
 * Draws icons in code, in coordinates that run from 0 to 20. makeIcon sets up a painter and hands
 * an IconPainter to a drawing function, which calls the shape methods; the functions at the end
 * hold such pictures. Each shape method sets the pen or brush that it needs, so no state has to be
 * prepared between calls, but later shapes cover earlier ones.
 */
#include "shell/document/icon_painter.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunmarch {
namespace {

QPen roundPen(QRgb colour, double width) {
    return {QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace

// `draw` runs once for each resolution, so it must give the same picture both times: 32 pixels
// make a 32 and a 64 pixel version. The painter's window maps the 20 units onto either edge.
QIcon IconPainter::makeIcon(const std::function<void(IconPainter&)>& draw, int pixels) {
    QIcon result;
    for (const int edge : {pixels, 2 * pixels}) {
        QPixmap picture(edge, edge);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWindow(0, 0, size, size);
        IconPainter icon(painter);
        draw(icon);
        painter.end();
        result.addPixmap(picture);
    }
    return result;
}

void IconPainter::prepareShape(QRgb fill) {
    painter.setPen(roundPen(ink, 1));
    painter.setBrush(QColor(fill));
}

void IconPainter::box(const QRectF& rect, QRgb fill) {
    prepareShape(fill);
    painter.drawRect(rect);
}

void IconPainter::unitSymbol(const QRectF& frame, QRgb fill) {
    box(frame, fill);
    line({frame.topLeft(), frame.bottomRight()}, ink, 0.9);
    line({frame.bottomLeft(), frame.topRight()}, ink, 0.9);
}

void IconPainter::polygon(Points corners, QRgb fill) {
    prepareShape(fill);
    painter.drawPolygon(QPolygonF(corners));
}

void IconPainter::disc(QPointF centre, double radius, QRgb fill) {
    prepareShape(fill);
    painter.drawEllipse(centre, radius, radius);
}

// The first corner lies to the right of the centre and the others follow in steps of 60 degrees,
// so the edges at top and bottom are flat. Centre (10, 10) and radius 9.4 put that corner at
// (19.4, 10).
void IconPainter::hexagon(QPointF centre, double radius, QRgb fill) {
    QPolygonF corners;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = corner * std::numbers::pi / 3;
        corners << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    prepareShape(fill);
    painter.drawPolygon(corners);
}

void IconPainter::line(Points points, QRgb colour, double width) {
    painter.setPen(roundPen(colour, width));
    painter.drawPolyline(QPolygonF(points));
}

void IconPainter::ring(const QRectF& bounds, QRgb colour, double width) {
    painter.setPen(roundPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds);
}

// `along` is the unit vector from tail to tip, so the two points must differ. At the default width
// of 2.2 the head is 5.28 units long and reaches 3.96 to either side. The shaft ends at the base
// of the head, so its round cap does not blunt the tip.
void IconPainter::arrow(QPointF tail, QPointF tip, QRgb colour, double width) {
    const QPointF along = (tip - tail) / QLineF(tail, tip).length();
    const QPointF across(-along.y(), along.x());
    const double headLength = 2.4 * width;
    const QPointF neck = tip - headLength * along;
    line({tail, neck}, colour, width);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
    painter.drawPolygon(QPolygonF({tip, neck + 0.75 * headLength * across, neck - 0.75 * headLength * across}));
}

void IconPainter::text(const QRectF& bounds, const QString& text, QRgb colour) {
    QFont font("DejaVu Sans", 40, QFont::Bold);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const QRectF natural = letters.boundingRect();
    // Text without an outline, such as a space, has no size to divide by.
    if (natural.isEmpty()) return;

    const double scale = std::min(bounds.width() / natural.width(), bounds.height() / natural.height());
    QTransform fit;
    // The transformation added last acts first: the letters' centre goes to the origin, then they
    // are scaled, then moved to the centre of `bounds`.
    fit.translate(bounds.center().x(), bounds.center().y()).scale(scale, scale);
    fit.translate(-natural.center().x(), -natural.center().y());
    painter.fillPath(fit.map(letters), QColor(colour));
}

void drawNewIcon(IconPainter& icon) {
    icon.polygon({{3.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {3.5, 18.5}}, IconPainter::paper);
    icon.line({{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}}, IconPainter::ink, 1);
}

void drawOpenIcon(IconPainter& icon) {
    icon.polygon({{1.5, 3.5}, {7, 3.5}, {8.5, 5.5}, {15.5, 5.5}, {15.5, 16.5}, {1.5, 16.5}}, IconPainter::brown);
    icon.polygon({{4.5, 8.5}, {19, 8.5}, {15.5, 16.5}, {1.5, 16.5}}, IconPainter::gold);
}

void drawSaveIcon(IconPainter& icon) {
    icon.polygon({{2.5, 2.5}, {15, 2.5}, {17.5, 5}, {17.5, 17.5}, {2.5, 17.5}}, IconPainter::blue);
    icon.box({6.5, 2.5, 7, 5}, IconPainter::grey);
    icon.box({5.5, 10.5, 9, 7}, IconPainter::paper);
}

void drawHelpIcon(IconPainter& icon) {
    icon.disc({10, 10}, 8.5, IconPainter::blue);
    icon.text({5, 4.5, 10, 11}, "?", IconPainter::paper);
}

void drawMagnifierIcon(IconPainter& icon) {
    // The handle comes first: it starts 6.36 units from the centre of the lens, and the disc of
    // radius 6.5 has to cover that end.
    icon.line({{12.5, 12.5}, {17.5, 17.5}}, IconPainter::brown, 3);
    icon.disc({8, 8}, 6.5, IconPainter::paper);
}

QIcon programIcon() {
    return IconPainter::makeIcon(
        [](IconPainter& icon) {
            icon.hexagon({10, 10}, 9.4, IconPainter::green);
            icon.box({5, 6.5, 10, 7}, IconPainter::paper);
            icon.line({{5, 6.5}, {15, 13.5}}, IconPainter::red, 1);
            icon.line({{5, 13.5}, {15, 6.5}}, IconPainter::red, 1);
        },
        32);
}

}  // namespace dunmarch

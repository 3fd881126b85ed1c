#include "media/picture/print_style.h"

#include <QPainterPath>

#include "media/variation.h"

namespace dunmarch::art {

QColor blend(const QColor& from, const QColor& to, double part) {
    const auto mix = [=](int a, int b) { return qRound(std::lerp(a, b, part)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor translucent(QColor colour, double opacity) {
    colour.setAlpha(qRound(255 * opacity));
    return colour;
}

QBrush verticalFade(double top, double bottom, std::initializer_list<QColor> colours) {
    QLinearGradient gradient(0, top, 0, bottom);
    const auto steps = static_cast<double>(colours.size() - 1);
    for (int step = 0; const QColor& colour : colours) gradient.setColorAt(step++ / steps, colour);
    return gradient;
}

QPolygonF hexagon(QPointF centre, double radius) {
    QPolygonF corners;
    for (int corner = 0; corner < 6; ++corner) {
        corners << centre + radius * QPointF(std::cos(corner * fullTurn / 6), std::sin(corner * fullTurn / 6));
    }
    return corners;
}

void fillPolygon(QPainter& painter, const QPolygonF& polygon, const QBrush& brush) {
    QPainterPath path;
    path.addPolygon(polygon);
    painter.fillPath(path, brush);
}

// Drawn as outlines from one large size, so that the desktop's hinting settings play no part.
double drawLettering(QPainter& painter, QPointF baseline, const QString& text, const Typeface& face,
                     const QColor& colour) {
    constexpr int designSize = 200;
    QFont font(face.family);
    font.setPixelSize(designSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, face.tracking * designSize);

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);
    outline = QTransform::fromScale(face.size / designSize, face.size / designSize).map(outline);
    const QRectF bounds = outline.boundingRect();
    painter.fillPath(outline.translated(baseline.x() - bounds.center().x(), baseline.y()), colour);
    return bounds.width();
}

}  // namespace dunmarch::art

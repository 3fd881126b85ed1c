#pragma once

#include <QIcon>
#include <QPainter>
#include <functional>
#include <initializer_list>

namespace dunmarch {

/// Draws a toolbar picture on a square of 20 x 20 units, in the one style that both programs' toolbars have.
class IconPainter {
public:
    static constexpr int size = 20;

    static constexpr QRgb ink = qRgb(44, 48, 56);
    static constexpr QRgb paper = qRgb(250, 246, 232);
    static constexpr QRgb gold = qRgb(232, 184, 72);
    static constexpr QRgb red = qRgb(190, 62, 48);
    static constexpr QRgb blue = qRgb(84, 128, 180);
    static constexpr QRgb green = qRgb(128, 164, 96);
    static constexpr QRgb brown = qRgb(146, 104, 60);
    static constexpr QRgb grey = qRgb(150, 154, 158);

    using Points = std::initializer_list<QPointF>;

    /// The picture at the plain and the doubled resolution.
    static QIcon makeIcon(const std::function<void(IconPainter&)>& draw, int pixels = size);

    // Shapes are filled with the colour and outlined in ink.
    void box(const QRectF& rect, QRgb fill);
    /// A crossed box, the map symbol for infantry.
    void unitSymbol(const QRectF& frame, QRgb fill = paper);
    void polygon(Points corners, QRgb fill);
    void disc(QPointF centre, double radius, QRgb fill);
    void hexagon(QPointF centre, double radius, QRgb fill);

    void line(Points points, QRgb colour = ink, double width = 1.2);
    void ring(const QRectF& bounds, QRgb colour = ink, double width = 1.2);
    void arrow(QPointF tail, QPointF tip, QRgb colour, double width = 2.2);
    /// Bold, and as large as fits the rectangle.
    void text(const QRectF& bounds, const QString& text, QRgb colour = ink);

private:
    explicit IconPainter(QPainter& target) : painter(target) {}
    void prepareShape(QRgb fill);

    QPainter& painter;
};

// The pictures that both programs use.
void drawNewIcon(IconPainter& icon);
void drawOpenIcon(IconPainter& icon);
void drawSaveIcon(IconPainter& icon);
void drawHelpIcon(IconPainter& icon);
void drawMagnifierIcon(IconPainter& icon);
QIcon programIcon();

}  // namespace dunmarch

#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include "model/base/side.h"

// The inks, lettering and ornaments that make the pictures one family.

namespace dunmarch::art {

inline constexpr QColor paperColour{0xee, 0xe2, 0xc4};
inline constexpr QColor inkColour{0x1d, 0x24, 0x27};
inline constexpr QColor brassColour{0xd2, 0xa8, 0x5a};
inline constexpr PerSide<QColor> sideColours{QColor{0x3f, 0x65, 0x88}, QColor{0xa6, 0x4f, 0x35}};

/// `from` when `part` is 0, `to` when it is 1.
QColor blend(const QColor& from, const QColor& to, double part);
QColor translucent(QColor colour, double opacity);
/// Runs through the colours, evenly spaced, from the height `top` down to `bottom`.
QBrush verticalFade(double top, double bottom, std::initializer_list<QColor> colours);

/// Flat-topped, like the hexes of the map.
QPolygonF hexagon(QPointF centre, double radius);
void fillPolygon(QPainter& painter, const QPolygonF& polygon, const QBrush& brush);

struct Typeface {
    const char* family;
    /// The height of the type, in pixels.
    double size;
    /// Extra room between letters, as a part of `size`.
    double tracking = 0;
};

inline constexpr const char* serif = "Liberation Serif";
inline constexpr const char* sansSerif = "Liberation Sans";

/// Draws bold text centred on `baseline`, and returns its width.
double drawLettering(QPainter& painter, QPointF baseline, const QString& text, const Typeface& face,
                     const QColor& colour);

/// Restores the painter's state at the end of the scope.
class PainterScope {
public:
    explicit PainterScope(QPainter& saved) : painter(saved) { painter.save(); }
    PainterScope(const PainterScope&) = delete;
    PainterScope& operator=(const PainterScope&) = delete;
    ~PainterScope() { painter.restore(); }

private:
    QPainter& painter;
};

}  // namespace dunmarch::art

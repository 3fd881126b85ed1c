#pragma once

#include <QFont>
#include <QPainter>
#include <QPen>
#include <string_view>

namespace dunmarch {

/// A solid pen.
QPen newPen(int width, const QColor& colour);

/// A font whose lines are `cellHeight` pixels high. A face that is not installed gets a sans-serif substitute. Making
/// one is slow: keep it.
QFont newFont(std::string_view faceName, int cellHeight, QFont::Weight weight = QFont::Normal);

/// The width and line height of one line of text in the painter's font.
QSize textExtent(const QPainter& dc, std::string_view text);

/// Draws one line in the painter's font. `alignment` says where `point` lies in it: `Qt::AlignLeft`, `AlignHCenter` or
/// `AlignRight`, with `Qt::AlignTop` or `AlignBaseline`.
void drawTextAt(QPainter& dc, QPoint point, std::string_view text, const QColor& colour,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

/// Draws text in a box and cuts it there. `flags` are Qt's alignment and text flags.
void drawTextIn(QPainter& dc, const QRect& box, std::string_view text, const QColor& colour,
                int flags = Qt::AlignCenter);

}  // namespace dunmarch

/*
 * Makes pens and fonts, and measures and draws text with the font that the painter already has.
 * Both drawing functions change the pen's colour for the one call and put the former pen back, so
 * the caller's lines keep their colour.
 */
#include "platform/drawing/pens_and_fonts.h"

#include <QFontMetrics>

#include "platform/text.h"

namespace dunmarch {
namespace {

/// Gives a painter another text colour for as long as it lives.
class TextColour {
public:
    TextColour(QPainter& dc, const QColor& colour) : dc(dc), former(dc.pen()) { dc.setPen(colour); }
    TextColour(const TextColour&) = delete;
    TextColour& operator=(const TextColour&) = delete;
    ~TextColour() { dc.setPen(former); }

private:
    QPainter& dc;
    QPen former;
};

}  // namespace

QPen newPen(int width, const QColor& colour) {
    return {colour, static_cast<qreal>(width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

QFont newFont(std::string_view faceName, int cellHeight, QFont::Weight weight) {
    QFont font;
    font.setFamilies({toQString(faceName), "Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setWeight(weight);
    // A pixel size does not count the whole line, which usually comes out higher, so the size goes
    // down until the line fits. With a `cellHeight` of 0 or less the loop is skipped and the
    // default size stays.
    for (int size = cellHeight; size > 0; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return font;
}

QSize textExtent(const QPainter& dc, std::string_view text) {
    const QFontMetrics metrics = dc.fontMetrics();
    return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

void drawTextAt(QPainter& dc, QPoint point, std::string_view text, const QColor& colour, Qt::Alignment alignment) {
    if (alignment.testFlag(Qt::AlignHCenter)) point.rx() -= textExtent(dc, text).width() / 2;
    if (alignment.testFlag(Qt::AlignRight)) point.rx() -= textExtent(dc, text).width();
    // Qt places text by its baseline, so a point at the top moves down by the ascent.
    if (!alignment.testFlag(Qt::AlignBaseline)) point.ry() += dc.fontMetrics().ascent();

    const TextColour inColour(dc, colour);
    dc.drawText(point, toQString(text));
}

void drawTextIn(QPainter& dc, const QRect& box, std::string_view text, const QColor& colour, int flags) {
    const TextColour inColour(dc, colour);
    dc.drawText(box, flags, toQString(text));
}

}  // namespace dunmarch

// What is drawn in each nation's colours: counters, bases, objective markers and the emblem.

#include "common/nation_colours.h"
#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

constexpr std::array allLooks{CounterLook::Plain, CounterLook::Highlighted, CounterLook::AltHighlighted};
// Enough for either sheet of cells: three looks, objective and emblem in 2D; four bases and
// objective in 3D.
constexpr int nationCellCount = 5;

/// A highlighted counter has a yellow rim; the alternative is yellow all over, with a rim of the nation's colour.
struct CounterPaint {
    QColor face;
    // Without one, paintCard draws a bevel instead.
    std::optional<QColor> rim;
};

CounterPaint counterPaint(const QColor& colour, CounterLook look) {
    switch (look) {
        case CounterLook::Highlighted: return {colour.lighter(112), QColor(signalYellow)};
        case CounterLook::AltHighlighted: return {QColor(signalYellow).lighter(125), colour};
        default: return {colour, std::nullopt};
    }
}

// A negative amount makes it larger, which nationSheet2D uses.
QRect shrunk(const QRect& rect, int by) {
    return rect.adjusted(by, by, -by, -by);
}

/// A piece of card with clipped corners, lit from the top left.
void paintCard(QPainter& painter, const QRect& outline, const CounterPaint& paint, int rimWidth) {
    // Two overlapping bars, each a pixel short at opposite ends. Together they leave the four
    // corner pixels unpainted, which clips the corners.
    painter.fillRect(outline.adjusted(1, 0, -1, 0), QColor(printBlack));
    painter.fillRect(outline.adjusted(0, 1, 0, -1), QColor(printBlack));

    const QRect card = shrunk(outline, 1);
    // A rim takes the place of the bevel. The rim width counts for nothing otherwise.
    if (paint.rim) {
        painter.fillRect(card, *paint.rim);
        painter.fillRect(shrunk(card, rimWidth), paint.face);
        return;
    }
    // Dark first, then light over all but the last row and column, then the face one pixel in.
    // What is left showing is a light edge at the top and left and a dark one at the bottom and
    // right.
    painter.fillRect(card, paint.face.darker(128));
    painter.fillRect(card.adjusted(0, 0, -1, -1), paint.face.lighter(128));
    painter.fillRect(shrunk(card, 1), paint.face);
}

void paintCounter3D(QPainter& painter, int size, const CounterPaint& paint) {
    const bool full = size == counter3DSize;
    const QRect top = full ? QRect(4, 12, 56, 36) : QRect(3, 4, 27, 20);
    // Multiplied before it is divided, or the integer division would give 0 for a counter below
    // full size.
    const int thickness = counter3DThickness * size / counter3DSize;

    const QColor edge = paint.rim.value_or(paint.face).darker(135);
    // The side of the counter is a second card, lower by the thickness and mostly hidden by the
    // top one. Its face and rim are the same colour, so that it shows no bevel.
    paintCard(painter, top.translated(0, thickness), {edge, edge}, 1);
    paintCard(painter, top, paint, full ? 2 : 1);
}

/// A flag, over a plate for the objective's value.
void paintObjective(QPainter& painter, const NationColours& colours, const QRectF& plate) {
    const QPointF foot = plate.topLeft() + QPointF(plate.width() / 2 - 4, 0);
    // Kept at least a pixel below the top of the cell. A plate at y = 11 leaves room for the full
    // 9 pixels of pole; one at y = 8 would put the top at -1, so the pole shrinks to 7.
    const double top = std::max(foot.y() - 9, 1.0);
    fillOutlined(painter, box({foot.x(), top, 9, 5}), QColor(colours.counter));
    painter.fillRect(QRectF(foot.x() - 1, top, 1, foot.y() - top), QColor(printBlack));

    fillOutlined(painter, box(plate, 2), QColor(colours.counter));
    painter.fillPath(box(plate.adjusted(1, 1, -1, -1), 1), QColor(0xfffff3b8));
}

void paintSmallObjective(QPainter& painter, const NationColours& colours) {
    fillOutlined(painter, star(cellMiddle, 2, 5.5, 5.5), QColor(signalYellow));
    painter.fillPath(star(cellMiddle, 2, 3.5, 3.5), QColor(colours.counter).darker(125));
}

void paintEmblem(QPainter& painter, const NationColours& colours) {
    constexpr QPointF centre(16, 13);
    fillOutlined(painter, disc(centre, 9), QColor(colours.counter));
    painter.fillPath(disc(centre, 6), QColor(paperWhite));
    painter.fillPath(disc(centre, 3.2), QColor(colours.ink));
}

/// Slightly larger than the divisional marking that is drawn on it.
void paintBase(QPainter& painter, const QColor& colour, bool selected, bool highlighted) {
    constexpr QPointF centre(16, 21);
    // Highlighting wins the rim, but selection still lightens the face below, so a base that is
    // both shows both.
    const QColor rim = highlighted ? QColor(signalYellow) : selected ? QColor(paperWhite) : colour.darker(130);
    fillOutlined(painter, oval(centre, 14, 9), rim);
    // Half a pixel higher than the rim, which thus shows 2.5 pixels in front and 1.5 behind.
    painter.fillPath(oval(centre - QPointF(0, 0.5), 12, 7), selected ? colour.lighter(150) : colour);
}

}  // namespace

Sheet nationSheet2D(Nationality nationality, SymbolScale scale) {
    const NationColours colours = nationColours(nationality);
    const bool large = scale == SymbolScale::Large;

    CellSheet sheet(1, symbolCellSize, nationCellCount);
    for (CounterLook look : allLooks) {
        sheet.paintCell(toInt(look), [&](QPainter& painter) {
            // On the large scale a highlighted card grows by a pixel all round, from 23 to 25, and
            // its rim widens to 2. Its face thus stays nearly as large as a plain one's. Small
            // cards keep their size and a rim of 1.
            const int growth = large && look != CounterLook::Plain ? 1 : 0;
            const QRect outline = large ? QRect(5, 4, 23, 23) : QRect(10, 9, 13, 13);
            paintCard(painter, shrunk(outline, -growth), counterPaint(colours.counter, look), 1 + growth);
        });
    }
    sheet.paintCell(nationCell2D::objective, [&](QPainter& painter) {
        // The small cell has no plate for a value, just a star.
        large ? paintObjective(painter, colours, {6, 11, 20, 10}) : paintSmallObjective(painter, colours);
    });
    sheet.paintCell(nationCell2D::emblem, [&](QPainter& painter) { paintEmblem(painter, colours); });
    return sheet;
}

Sheet nationSheet3D(Nationality nationality, int cellSize) {
    const NationColours colours = nationColours(nationality);

    CellSheet sheet(1, cellSize, nationCellCount);
    // Both flags make four bases; nationCell3D::base gives each pair its cell.
    for (bool selected : {false, true}) {
        for (bool highlighted : {false, true}) {
            sheet.paintCell(nationCell3D::base(selected, highlighted),
                            [&](QPainter& painter) { paintBase(painter, colours.counter, selected, highlighted); });
        }
    }
    sheet.paintCell(nationCell3D::objective, [&](QPainter& painter) {
        // The plate is larger for cells of other sizes than symbolCellSize. As it begins higher,
        // its flagpole is shorter.
        paintObjective(painter, colours, cellSize == symbolCellSize ? QRectF(3, 10, 26, 13) : QRectF(2, 8, 28, 16));
    });
    return sheet;
}

Sheet nationCounters3D(Nationality nationality, int counterSize) {
    // One row with the looks side by side. The look's number sets its place, not its position in
    // allLooks.
    Sheet sheet(static_cast<int>(allLooks.size()) * counterSize, counterSize);
    for (CounterLook look : allLooks) {
        sheet.paint(symbolCellRect(toInt(look), counterSize), [&](QPainter& painter) {
            paintCounter3D(painter, counterSize, counterPaint(nationColours(nationality).counter, look));
        });
    }
    return sheet;
}

Sheet blankCounter3D(int counterSize) {
    Sheet sheet(counterSize, counterSize);
    // No rim, so the card gets the bevel of a plain counter, in a neutral colour instead of a
    // nation's.
    sheet.paint([&](QPainter& painter) { paintCounter3D(painter, counterSize, {QColor(0xffd8d4c6), std::nullopt}); });
    return sheet;
}

}  // namespace dunmarch::art

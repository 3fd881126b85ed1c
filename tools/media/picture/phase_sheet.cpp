#include <array>

#include "common/sheet.h"
#include "media/media.h"
#include "media/picture/figures.h"
#include "media/picture/print_style.h"
#include "media/variation.h"

// The cards of the command report: a column for the whole turn and one for each phase, a row for each side.

namespace dunmarch::art {
namespace {

constexpr QSize cardSize{100, 150};
/// The game cuts each card out one pixel to the right of its column.
constexpr int leftMargin = 1;
constexpr double middle = cardSize.width() / 2.0;
constexpr QRectF vignette(0, 18, cardSize.width(), 70);
constexpr double groundLevel = 81;
/// Where the game writes the turn and the last turn.
constexpr double turnColumn = 42;
constexpr double lastTurnColumn = 78;

const QColor flashColour(0xfff4cc);

void drawOnGround(QPainter& painter, Figure figure, double x, double scale) {
    drawFigure(painter, figure, {{x, groundLevel}, scale}, inkColour);
}

void drawWholeTurn(QPainter& painter) {
    drawOnGround(painter, figures::tank, 42, 0.5);
    drawFigure(painter, figures::jet, {{70, 32}, 0.26, -8}, inkColour);
}

void drawMovement(QPainter& painter) {
    drawOnGround(painter, figures::truck, 34, 0.54);
    for (const double x : {72, 87}) drawOnGround(painter, figures::marchingSoldier, x, 0.6);
}

void drawDefensiveFire(QPainter& painter) {
    drawOnGround(painter, figures::machineGunner, 38, 1.4);
    drawFigure(painter, figures::muzzleFlash, {{75, 54.4}, 0.75}, flashColour);
}

void drawOffensiveFire(QPainter& painter) {
    drawOnGround(painter, figures::howitzer, 43, 0.66);
    drawFigure(painter, figures::muzzleFlash, {{78, 40.6}, 0.75, -32}, flashColour);
}

void drawAssault(QPainter& painter) {
    for (const auto& [x, scale] : {std::pair{17, 0.8}, {45, 1.2}, {78, 0.75}}) {
        drawOnGround(painter, figures::chargingSoldier, x, scale);
    }
}

struct Card {
    const char* caption;
    void (*drawActors)(QPainter&);
};

constexpr auto cards = std::to_array<Card>({
    {"Orders", drawWholeTurn},
    {"Movement", drawMovement},
    {"Defensive Fire", drawDefensiveFire},
    {"Offensive Fire", drawOffensiveFire},
    {"Assault", drawAssault},
});

void drawVignette(QPainter& painter, const Card& card, Side side) {
    const PainterScope scope(painter);
    if (side == 1)
        painter.setTransform(QTransform(-1, 0, 0, 1, cardSize.width(), 0), true);  // The sides face each other.

    const QColor glow(0xe6c084);
    painter.fillRect(vignette,
                     verticalFade(vignette.top(), groundLevel - 12, {blend(sideColours[side], glow, 0.25), glow}));
    fillPolygon(painter, hexagon({44, 56}, 36), translucent(paperColour, 0.25));
    fillPolygon(painter, hexagon({44, 56}, 24), translucent(paperColour, 0.7));

    QPolygonF hills{vignette.bottomRight(), vignette.bottomLeft()};
    for (double x = 0; x <= vignette.width(); x += 2) hills << QPointF(x, 76 - 13 * wander(90, x / 22));
    fillPolygon(painter, hills, blend(sideColours[side], glow, 0.55));
    painter.fillRect(QRectF(QPointF(0, groundLevel - 1), vignette.bottomRight()), inkColour);
    card.drawActors(painter);
}

void drawTurnBoxes(QPainter& painter, Side side) {
    for (const auto& [x, label] : {std::pair{turnColumn, "TURN"}, {lastTurnColumn, "OF"}}) {
        drawLettering(painter, {x, 117}, label, {sansSerif, 8.7, 0.06}, paperColour.darker(115));
        painter.fillRect(QRectF(x - 16, 120, 32, 23), inkColour.darker(190));
    }
    painter.setPen(QPen(brassColour, 1.2));
    painter.setBrush(sideColours[side]);
    painter.drawPolygon(hexagon({14, 131.5}, 7.5));
}

void drawCard(QPainter& painter, const Card& card, Side side) {
    const QRectF whole(QPointF(0, 0), cardSize);
    painter.fillRect(whole, inkColour);
    painter.fillRect(QRectF(whole.topLeft(), vignette.topRight()), sideColours[side].darker(115));
    drawLettering(painter, {middle, 14}, QString(sideName(side)).toUpper(), {sansSerif, 11.6, 0.16}, paperColour);
    drawVignette(painter, card, side);
    drawLettering(painter, {middle, 100}, card.caption, {serif, 14}, paperColour);
    painter.fillRect(QRectF(6, 105, whole.width() - 12, 1), translucent(brassColour, 0.6));
    drawTurnBoxes(painter, side);

    painter.setPen(QPen(brassColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(whole.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace

void writePhaseSheet() {
    Sheet sheet(leftMargin + static_cast<int>(cards.size()) * cardSize.width(), 2 * cardSize.height());
    for (const Side side : bothSides) {
        QRect cell(QPoint(leftMargin, otherSide(side) * cardSize.height()), cardSize);
        for (const Card& card : cards) {
            sheet.paint(cell, [&](QPainter& painter) { drawCard(painter, card, side); });
            cell.translate(cardSize.width(), 0);
        }
    }
    sheet.saveOpaque("phasebox.bmp");
}

}  // namespace dunmarch::art

#include "media/picture/scenes.h"

#include "media/picture/figures.h"
#include "media/picture/landscape.h"
#include "media/picture/print_style.h"
#include "media/variation.h"

namespace dunmarch::art {
namespace {

constexpr QRectF scene(QPointF(0, 0), sceneSize);
constexpr double middle = scene.width() / 2;

const Light beforeDawn{0x121a24, 0x26323f, 0x6b5652, 0xc98a5a, 0x434650, 0.75, {800, 470}};
const Light dawn{0x263d4a, 0x8a8c7c, 0xe6ae68, 0xf8e6b4, 0xd3aa78, 0.08, {800, 356}};
const Light clearMorning{0x274766, 0x7f9fae, 0xe8dab0, 0xfbf2d4, 0xbfc4b0, 0.03, {800, 340}};
const Light sunset{0x4a2c2e, 0xb06a48, 0xeab268, 0xfbe4ac, 0xd9a06c, 0.1, {800, 350}};
const Light moonrise{0x1c2630, 0x4c5a63, 0x98998e, 0xdcdccc, 0x848c88, 0.45, {800, 345}};
const Light firestorm{0x2a1618, 0x7a3426, 0xe08a40, 0xf0b060, 0xa85c38, 0.55, {800, 520}};

void drawValley(QPainter& painter, const Light& light) {
    drawSky(painter, light);
    drawMountains(painter, light);
    drawPlain(painter, light);
}

void drawOnRidge(QPainter& painter, Figure figure, double x, double scale) {
    const double tilt = figure == figures::tank || figure == figures::howitzer ? ridgeSlope(x) : 0;
    drawFigure(painter, figure, {ridgeCrest(x) + QPointF(0, 2), scale, tilt}, inkColour);
}

void drawJets(QPainter& painter, QPointF leader) {
    constexpr double climb = -7;
    const QPointF backwards = QTransform().rotate(climb).map(QPointF(-1, 0));
    for (const QPointF place : {leader, leader + QPointF(-62, 27)}) {
        const QPointF trailEnd = place + 260 * backwards;
        QLinearGradient trail(place, trailEnd);
        trail.setStops({{0, translucent(paperColour, 0.6)}, {1, translucent(paperColour, 0)}});
        painter.setPen(QPen(trail, 1.8));
        painter.drawLine(place, trailEnd);
        drawFigure(painter, figures::jet, {place, 0.42, climb}, inkColour);
    }
}

void drawHeading(QPainter& painter, const QString& title, double titleSize, const QString& subtitle,
                 double opacity = 1) {
    constexpr QPointF titleLine(middle, 168);
    constexpr QPointF subtitleLine(middle, 218);
    const Typeface titleFace{serif, titleSize, 0.09};
    const PainterScope scope(painter);
    painter.setOpacity(opacity);
    drawLettering(painter, titleLine + QPointF(3, 4), title, titleFace, translucent(inkColour, 0.55));
    const double titleWidth = drawLettering(painter, titleLine, title, titleFace, paperColour);
    const double subtitleWidth = drawLettering(painter, subtitleLine, subtitle, {sansSerif, 18, 0.36}, paperColour);

    painter.setPen(QPen(brassColour, 2));
    for (const double direction : {-1, 1}) {
        const QPointF stud(middle + direction * (subtitleWidth / 2 + 26), subtitleLine.y() - 6);
        fillPolygon(painter, hexagon(stud, 7), brassColour);
        painter.drawLine(stud + QPointF(direction * 16, 0), QPointF(middle + direction * titleWidth / 2, stud.y()));
    }
}

void drawBorder(QPainter& painter) {
    const QRectF keyline = scene.adjusted(18, 18, -18, -18);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(inkColour, 36, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(scene);
    painter.setPen(QPen(brassColour, 2));
    painter.drawRect(keyline);
    for (const QPointF corner : {keyline.topLeft(), keyline.topRight(), keyline.bottomLeft(), keyline.bottomRight()}) {
        painter.setBrush(inkColour);
        painter.drawPolygon(hexagon(corner, 12));
        fillPolygon(painter, hexagon(corner, 5), brassColour);
    }
}

/// A plain swallow-tailed pennant on its staff.
void drawPennant(QPainter& painter, QPointF foot, const QColor& colour) {
    constexpr double length = 170;
    const QPointF head = foot - QPointF(0, 262);
    const auto cloth = [&](double along, double across) {
        return head + QPointF(along, 44 + across * (38 - along / 12) + along / 14 * std::sin(along / 24) + along / 12);
    };
    QPolygonF outline;
    for (double along = 0; along <= length; along += 5) {
        outline.append(cloth(along, -1));
        outline.prepend(cloth(along, 1));
    }
    outline << cloth(length - 40, 0);

    QLinearGradient folds(head, head + QPointF(length, 0));
    folds.setStops({{0, colour}, {0.3, colour.lighter(118)}, {0.55, colour.darker(125)}, {0.9, colour.lighter(115)}});
    painter.setPen(QPen(inkColour, 2.5));
    painter.setBrush(folds);
    painter.drawPolygon(outline);
    painter.setPen(QPen(inkColour, 4.5));
    painter.drawLine(foot, head);
    fillPolygon(painter, hexagon(head, 7), brassColour);
}

/// Puffs of smoke, lit from below by the fire; `growth` runs from 0 to 1.
void drawMushroomCloud(QPainter& painter, double growth, double heat) {
    const QColor fire = blend(QColor(0xb4552c), QColor(0xffe9b0), heat);
    const QColor smoke = blend(QColor(0x3a2524), QColor(0xd9803c), heat * heat);
    const QPointF foot(firestorm.sunPosition.x(), horizon);
    const QPointF cap = foot - QPointF(0, 30 + 250 * growth);
    const double size = 0.3 + 0.7 * growth;
    const auto puff = [&](QPointF centre, double radius, double shade) {
        painter.setBrush(
            verticalFade(centre.y() - radius, centre.y() + radius,
                         {blend(fire, smoke, std::min(1.0, shade + 0.2)), blend(fire, smoke, 0.8 * shade)}));
        painter.drawEllipse(centre, radius, radius);
    };

    painter.setPen(Qt::NoPen);
    Dice dice(70);
    constexpr int stemPuffs = 46;
    for (int i = 0; i < stemPuffs; ++i) {
        const double rise = static_cast<double>(i) / stemPuffs;
        const double girth = size * (16 + 130 * std::pow(std::abs(rise - 0.58), 2.4));
        puff(foot + rise * (cap - foot) + QPointF(girth * dice.between(-1, 1), 0), 8 * size + 0.7 * girth,
             0.05 + 0.4 * rise);
    }
    constexpr int capPuffs = 110;
    for (int i = 0; i < capPuffs; ++i) {
        const double height = 1 - static_cast<double>(i) / capPuffs;
        const double across = std::sin(dice.between(0, fullTurn) + 0.5 * growth) * std::sqrt(1 - height * height);
        puff(cap + size * QPointF(150 * across, 18 - 100 * height), size * dice.between(22, 40),
             0.15 + 0.6 * height + 0.25 * across * across);
    }
}

}  // namespace

void drawDaybreak(QPainter& painter, double progress) {
    const double stillToGo = (1 - progress) * (1 - progress);
    drawValley(painter, blend(beforeDawn, dawn, ease(-0.15, 0.8, progress)));
    for (const Side side : bothSides) drawAdvance(painter, side, ease(0.25, 0.95, progress));
    drawJets(painter, QPointF(410, 272) + stillToGo * QPointF(-520, 64));
    drawRidge(painter);
    drawOnRidge(painter, figures::tank, 300 - 130 * stillToGo, 1.65);
    for (const double x : {590, 650, 728}) drawOnRidge(painter, figures::marchingSoldier, x, 1.7);
    drawHeading(painter, "DUNMARCH", 128, "A GAME OF OPERATIONAL COMMAND", ease(0.35, 0.8, progress));
    drawBorder(painter);
    painter.fillRect(scene, translucent(Qt::black, ease(0.15, 0, progress)));
}

void drawVictory(QPainter& painter, Side winner) {
    drawValley(painter, winner == 0 ? clearMorning : sunset);
    drawAdvance(painter, winner, 1);
    drawPennant(painter, ridgeCrest(214) + QPointF(0, 4), sideColours[winner]);
    drawRidge(painter);
    for (const double x : {190, 268}) drawOnRidge(painter, figures::standingSoldier, x, 2.3);
    drawOnRidge(painter, figures::tank, winner == 0 ? 900 : 520, 1.4);
    drawHeading(painter, QString(sideName(winner)).toUpper() + " VICTORY", 98, "THE FIELD IS WON");
    drawBorder(painter);
}

void drawStalemate(QPainter& painter) {
    drawValley(painter, moonrise);
    for (const Side side : bothSides) drawAdvance(painter, side, 0.8);
    drawRidge(painter);
    drawOnRidge(painter, figures::howitzer, 290, 1.7);
    drawOnRidge(painter, figures::standingSoldier, 160, 2);
    drawHeading(painter, "STALEMATE", 108, "NEITHER SIDE HOLDS THE FIELD");
    drawBorder(painter);
}

void drawNuclearEnd(QPainter& painter, double progress) {
    constexpr double detonation = 0.16;
    const double age = std::max(0.0, (progress - detonation) / (1 - detonation));
    const Light light = age > 0 ? firestorm : beforeDawn;
    drawSky(painter, light);
    if (age > 0) drawMushroomCloud(painter, 1 - std::pow(1 - age, 2.2), 1 - 0.6 * age);
    drawMountains(painter, light);
    drawPlain(painter, light);
    drawRidge(painter);
    // One slow flash, never a flicker.
    painter.fillRect(scene,
                     translucent(paperColour, ease(detonation - 0.04, detonation, progress) * ease(0.25, 0, age)));
    drawLettering(painter, {330, 664}, "THERE IS NO VICTOR", {serif, 36, 0.16},
                  translucent(paperColour, ease(0.4, 0.6, age)));
    drawBorder(painter);
    painter.fillRect(scene, translucent(Qt::black, ease(0.06, 0, progress) + ease(0.88, 1, progress)));
}

}  // namespace dunmarch::art

// The markers of the 3D views: some lie flat on the ground, some stand on it as signs.

#include <array>
#include <span>

#include "unit_art/marker_signs.h"
#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

// Both flat ovals are centred here: the base reaches from y 16 to 26, and the highlight, with
// radius 9.5, from 11.5 to 30.5.
constexpr QPointF ground(16, 21);

// The post is painted first so that the sign covers its top. The shift by -3 stays on the painter,
// so whatever `paintSign` draws through the same painter is raised, and so is anything painted
// after this call.
void paintSignpost(QPainter& painter, const std::function<void()>& paintSign) {
    fillOutlined(painter, box({15.5, 16, 2, 12}), QColor(earthBrown).lighter(140));
    painter.translate(0, -3);
    paintSign();
}

// `strength` is the number of mines shown and must lie between 0 and 3, because `first` may not
// reach past the end of `places`. Strength 2 paints the mines at (23, 22) and (9, 23).
void paintMines(QPainter& painter, int strength) {
    constexpr std::array<QPointF, 3> places{{{23, 22}, {9, 23}, {17, 27}}};
    fillOutlined(painter, box({15, 10, 2, 11}), QColor(earthBrown).lighter(140));
    fillOutlined(painter, polygon({{{9, 3}, {23, 3}, {16, 14}}}), QColor(signalRed));
    painter.fillPath(disc({16, 7}, 2), QColor(paperWhite));
    for (QPointF place : std::span(places).first(strength)) {
        fillOutlined(painter, oval(place, 4.5, 2.5), QColor(0xff5c6148));
        painter.fillPath(oval(place - QPointF(0, 0.5), 1.6, 1), QColor(signalRed));
    }
}

void paintUnidentified(QPainter& painter, Side side) {
    const QColor colour = sideColours[side];
    // The dark box reaches down to y 28 and the light one, painted over it, to 25. The strip left
    // below looks like the thickness of a standing tile.
    fillOutlined(painter, box({5, 8, 23, 20}, 3), colour.darker(160));
    fillOutlined(painter, box({5, 6, 23, 19}, 3), colour.lighter(120));
    paintQuestionMark(painter, paperWhite);
}

void paintAssault(QPainter& painter) {
    fillOutlined(painter, gunSight({16, 16}, 10.5, 2.4), QColor(signalRed));
}

}  // namespace

void drawMarkers3D(CellSheet& sheet) {
    sheet.paintCell(cell3D::plainBase,
                    [](QPainter& painter) { fillOutlined(painter, oval(ground, 9, 5), QColor(concreteGrey)); });
    sheet.paintCell(cell3D::highlight,
                    [](QPainter& painter) { fillOutlined(painter, oval(ground, 14.5, 9.5), QColor(signalYellow)); });
    sheet.paintCell(cell3D::assault, paintAssault);
    sheet.paintCell(cell3D::chemicals, paintChemicals);
    sheet.paintCell(cell3D::changedHex, [](QPainter& painter) { paintShellBurst(painter, {24, 8}, 6); });
    sheet.paintCell(cell3D::blockingHex,
                    [](QPainter& painter) { paintSignpost(painter, [&] { paintBlocked(painter); }); });

    // The lambdas here and below hold loop variables by reference, so they have to run before the
    // loop moves on.
    for (int strength : {1, 2, 3}) {
        sheet.paintCell(cell3D::mines(strength), [&](QPainter& painter) { paintMines(painter, strength); });
    }
    for (Side side : bothSides) {
        sheet.paintCell(cell3D::unidentified(side), [&](QPainter& painter) { paintUnidentified(painter, side); });
        sheet.paintCell(cell3D::supplySource(side),
                        [&](QPainter& painter) { paintSignpost(painter, [&] { paintSupplySource(painter, side); }); });
        sheet.paintCell(cell3D::airDefence(side),
                        [&](QPainter& painter) { paintSignpost(painter, [&] { paintAirDefence(painter, side); }); });
    }
    for (HexDirection direction : allDirections) {
        // The arrow is turned around its own middle and then flattened. With direction index 0, a
        // length of 27 covers 13.5 units of height, from y 9.25 to 22.75.
        const auto groundArrow = [&](int cell, double length, QRgb colour) {
            sheet.paintCell(cell, [&](QPainter& painter) {
                fillOutlined(painter, pointing(arrow(length, 17), direction, {16, 16}, groundSquash), QColor(colour));
            });
        };
        groundArrow(cell3D::moveMark(direction), 27, paperWhite);
        groundArrow(cell3D::engineerBridge(direction), 22, bridgeBlue);
    }
}

}  // namespace dunmarch::art

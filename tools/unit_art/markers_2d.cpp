// The markers of the 2D views. Those that lie under a counter reach out from under it.

#include "unit_art/marker_signs.h"
#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

using Paint = std::function<void(QPainter&)>;

// Applied to the whole painter, so distances and line widths shrink along with the shapes: the
// ring of radius 13.5 comes out at about 7.4.
constexpr double smallScale = 0.55;
constexpr double ringRadius = 13.5;
constexpr QRgb sandbags = 0xffd8b878;

// --- Fieldworks

void paintMines(QPainter& painter, int strength) {
    // Qt counts dashes in line widths, so a dash and its gap take (2.3 + 1.23) × 2.4, about 8.5.
    // The circle is about 84.8 round, which fits ten of them, and the pattern closes without a
    // stump. A change to the radius or the width needs new dash lengths.
    painter.fillPath(stroked(disc(cellMiddle, ringRadius), 2.4, {2.3, 1.23}), QColor(signalRed));
    for (int i = 0; i < strength; ++i) {
        // A single mine lies in the middle, at a distance of 0. Two stand at bearings 90 and 270,
        // three at 0, 120 and 240.
        const QPointF mine =
            atBearing(cellMiddle, (strength == 2 ? 90 : 0) + 360.0 * i / strength, strength > 1 ? 5.8 : 0);
        painter.fillPath(disc(mine, 3.4) | star(mine, 6, 5.6, 2.4), QColor(printBlack));
        painter.fillPath(disc(mine, 1.5), QColor(signalRed));
    }
}

void paintImprovedPosition(QPainter& painter) {
    // Again ten dashes fit: (2.1 + 0.82) × 2.8 is about 8.2, and a circle of radius 13 is about
    // 81.7 round.
    fillOutlined(painter, stroked(disc(cellMiddle, ringRadius - 0.5), 2.8, {2.1, 0.82}), QColor(sandbags));
}

void paintTrench(QPainter& painter) {
    QPolygonF traverses;
    for (int bearing = 15; bearing < 360; bearing += 30) {
        // Twelve bearings, 15 to 345, alternate between stepping out and stepping in: 15 goes from
        // 10.5 to 13.5, 45 from 13.5 back to 10.5. Each step starts at the radius where the last
        // one ended, and their even number lets the polygon close on the inner radius.
        const bool outward = bearing % 60 == 15;
        traverses << atBearing(cellMiddle, bearing, outward ? 10.5 : ringRadius)
                  << atBearing(cellMiddle, bearing, outward ? ringRadius : 10.5);
    }
    fillOutlined(painter, stroked(polygon(traverses), 1.8), QColor(earthBrown).lighter(130));
}

void paintBunker(QPainter& painter) {
    fillOutlined(painter, box({3, 4, 27, 23}, 5), QColor(earthBrown).lighter(140));
    fillOutlined(painter, box({9, 9, 15, 13}, 2), QColor(sandbags));
    painter.fillRect(QRectF(11, 14, 11, 3), QColor(printBlack));
}

void paintPillbox(QPainter& painter) {
    // With equal inner and outer radii the four-pointed star becomes an octagon.
    fillOutlined(painter, star(cellMiddle, 4, 14.4, 14.4), QColor(concreteGrey).darker(125));
    fillOutlined(painter, disc(cellMiddle, 7.5), QColor(concreteGrey).lighter(118));
    painter.fillRect(QRectF(11, 14, 11, 3), QColor(printBlack));
}

void paintObstacles(QPainter& painter) {
    const auto hedgehog = [&](QPointF centre) {
        const QPointF reach(2.6, 2.6);
        const QPointF across(2.6, -2.6);
        painter.fillPath(bar(centre - reach, centre + reach, 2) | bar(centre - across, centre + across, 2),
                         QColor(printBlack));
    };
    hedgehog(cellMiddle);
    for (int bearing = 0; bearing < 360; bearing += 45) hedgehog(atBearing(cellMiddle, bearing, 12));
}

// --- Units and actions

void paintOccupied(QPainter& painter) {
    fillOutlined(painter, disc(cellMiddle, 4.5), QColor(paperWhite));
}

void paintDamage(QPainter& painter) {
    paintShellBurst(painter, {16, 16}, 7);
}

/// No larger than what is redrawn around the end of a line of fire.
void paintTarget(QPainter& painter, SymbolScale scale) {
    // The small value is shrunk again by `smallScale` in `drawMarkers2D`, so 7.3 ends up as a
    // radius of about 4.
    fillOutlined(painter, gunSight(cellMiddle, scale == SymbolScale::Large ? 9 : 7.3, 2), QColor(signalRed));
}

void paintDeception(QPainter& painter, Side side) {
    painter.fillPath(box({7, 6, 19, 19}), QColor(sideColours[side]).lighter(170));
    painter.fillPath(stroked(box({7, 6, 19, 19}), 2, {1.6, 0.8}), QColor(sideColours[side]).darker(150));
    paintQuestionMark(painter, QColor(sideColours[side]).darker(150).rgb());
}

void paintCompass(QPainter& painter) {
    constexpr QPointF centre(16, 16);
    fillOutlined(painter, disc(centre, 11), QColor(paperWhite));
    painter.fillPath(star(centre, 6, 11, 3), QColor(printBlack));
    painter.fillPath(disc(centre, 2), QColor(signalRed));
}

void paintEngineerBridge(QPainter& painter, HexDirection direction) {
    // The arrow is shifted before it is turned, so the shift turns with it and the arrow lies off
    // the centre towards its own direction.
    fillOutlined(painter, pointing(arrow(10, 9).translated(0, -10), direction, {16, 16}), QColor(bridgeBlue));
}

// --- Badges, for lists, the information panel and the status bar

void paintBadge(QPainter& painter, QRgb colour, std::string_view sign) {
    fillOutlined(painter, box({11, 11, 11, 11}, 2), QColor(colour));
    // The box runs from 11 to 22, so its middle is 16.5. The signs are seven rows high, which
    // leaves two rows above and two below.
    drawCentred(painter, pixelArt(sign), {16.5, 16.5});
}

constexpr std::string_view letterD = "####.\n##.##\n##.##\n##.##\n##.##\n##.##\n####.";
constexpr std::string_view letterB = "oooo.\noo.oo\noo.oo\noooo.\noo.oo\noo.oo\noooo.";
constexpr std::string_view hourglass = "ooooooo\n.ooooo.\n..ooo..\n...o...\n..o.o..\n.o...o.\nooooooo";
constexpr std::string_view play = "o....\nooo..\noooo.\nooooo\noooo.\nooo..\no....";
constexpr std::string_view wait = "oo.oo\noo.oo\noo.oo\noo.oo\noo.oo\noo.oo\noo.oo";

void paintSpotted(QPainter& painter) {
    // The overlap of two discs of radius 13 is a lens from y 9 to y 17, which is why the discs
    // inside it are centred at y 13.
    fillOutlined(painter, disc({16, 22}, 13) & disc({16, 4}, 13), QColor(paperWhite));
    painter.fillPath(disc({16, 13}, 3.8), QColor(sideColours[0]));
    painter.fillPath(disc({16, 13}, 1.9), QColor(printBlack));
}

/// A white strip along the foot of a counter, and a lane through a minefield.
void paintTravelStrip(QPainter& painter, SymbolScale scale) {
    const bool large = scale == SymbolScale::Large;
    // Whole-pixel rectangles for each scale, used instead of `smallScale`, keep the edges sharp.
    painter.fillRect(large ? QRect(6, 23, 21, 3) : QRect(11, 19, 11, 2), QColor(paperWhite));
    if (large) drawCentred(painter, pixelArt("###..###..###..###"), {16, 24.5});
}

void drawLargeOnlyMarkers(CellSheet& sheet) {
    const auto badge = [&](int cell, QRgb colour, std::string_view sign) {
        sheet.paintCell(cell, [&](QPainter& painter) { paintBadge(painter, colour, sign); });
    };
    badge(cell2D::disrupted, signalYellow, letterD);
    badge(cell2D::localControl, signalGreen, play);
    badge(cell2D::localLastMinute, signalGreen, hourglass);
    badge(cell2D::remoteControl, signalRed, wait);
    badge(cell2D::remoteLastMinute, signalRed, hourglass);

    sheet.paintCell(cell2D::spotted, paintSpotted);
    sheet.paintCell(cell2D::compass, paintCompass);
    sheet.paintCell(cell2D::blockingHex, paintBlocked);
    sheet.paintCell(cell2D::changedHex, [](QPainter& painter) { paintShellBurst(painter, {25, 7}, 5); });
    for (HexDirection direction : allDirections) {
        sheet.paintCell(cell2D::engineerBridge(direction),
                        [&](QPainter& painter) { paintEngineerBridge(painter, direction); });
    }
}

}  // namespace

void drawMarkers2D(CellSheet& sheet, SymbolScale scale) {
    // Scaling comes before painting, so that one paint function serves both scales. It is not
    // undone here, so `paintCell` has to start every cell with a fresh transform. The lambdas
    // below capture loop variables by reference, which works only if `paintCell` paints before it
    // returns.
    const auto marker = [&](int cell, const Paint& paint) {
        sheet.paintCell(cell, [&](QPainter& painter) {
            if (scale == SymbolScale::Small) scaleAboutMiddle(painter, smallScale);
            paint(painter);
        });
    };

    marker(cell2D::occupied, paintOccupied);
    marker(cell2D::unidentified, [](QPainter& painter) { paintQuestionMark(painter, printBlack); });
    marker(cell2D::improvedPosition, paintImprovedPosition);
    marker(cell2D::trench, paintTrench);
    marker(cell2D::bunker, paintBunker);
    marker(cell2D::pillbox, paintPillbox);
    marker(cell2D::obstacles, paintObstacles);
    marker(cell2D::damagedHexside, paintDamage);
    marker(cell2D::target, [&](QPainter& painter) { paintTarget(painter, scale); });
    marker(cell2D::chemicals(scale), paintChemicals);
    for (int strength : {1, 2, 3}) {
        marker(cell2D::mines(strength), [&](QPainter& painter) { paintMines(painter, strength); });
    }
    for (Side side : bothSides) {
        marker(cell2D::supplySource(side), [&](QPainter& painter) { paintSupplySource(painter, side); });
        marker(cell2D::airDefence(side, scale), [&](QPainter& painter) { paintAirDefence(painter, side); });
        marker(cell2D::deception(side, scale), [&](QPainter& painter) { paintDeception(painter, side); });
    }
    for (HexDirection direction : allDirections) {
        marker(cell2D::moveMark(direction), [&](QPainter& painter) {
            fillOutlined(painter, pointing(arrow(13, 10), direction, cellMiddle), QColor(paperWhite));
        });
    }

    // This marker and the next go round `marker` and so are not shrunk. The travel strip picks its
    // own size, and the badge stays 11 pixels wide at both scales, because its letter is pixel art
    // that loses its shape when scaled.
    sheet.paintCell(cell2D::travelMode, [&](QPainter& painter) { paintTravelStrip(painter, scale); });
    sheet.paintCell(cell2D::broken, [&](QPainter& painter) {
        if (scale == SymbolScale::Small) painter.translate(0, -1);
        paintBadge(painter, signalRed, letterB);
    });
    if (scale == SymbolScale::Large) drawLargeOnlyMarkers(sheet);
}

}  // namespace dunmarch::art

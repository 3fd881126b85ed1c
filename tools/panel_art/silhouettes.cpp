/*
 * Draws the figure of a unit from filled polygons, thick lines and ellipses at fixed pixel
 * positions, with y running downwards and vehicles facing right. The movement class picks the
 * drawing first, and the unit type then refines it or, for classes without a drawing of their own,
 * decides it alone. All helpers share one painter and take their colour from the brush the caller
 * has set, which must be a plain colour. They change the pen as they go, so each part depends on
 * the pen set by itself or by the part before it, and later parts cover earlier ones.
 */
#include "panel_art/silhouettes.h"

#include <QPainter>
#include <initializer_list>

namespace dunmarch::art {
namespace {

// The y on which wheels and tracks stand; the other figures have their heights written out to
// match.
constexpr double ground = 55;
using Points = std::initializer_list<QPointF>;

// The pen is switched off each time because an earlier rod may have left a thick one, which would
// swell the outline.
void shape(QPainter& painter, Points corners) {
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF(corners));
}

// The pen takes the brush's colour, so lines melt into the filled parts. The round caps reach half
// the width beyond the end points, which matters where a line has to stop at the ground.
void rod(QPainter& painter, Points points, double width) {
    painter.setPen(QPen(painter.brush(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF(points));
}

/// A lighter patch within the silhouette: a window, a hub.
void highlight(QPainter& painter, const QRectF& rect, double radius) {
    // Without the save and restore, everything drawn after the patch would take on its lighter
    // colour.
    painter.save();
    painter.setPen(Qt::NoPen);
    // The factor scales the brightness by 2.6, so the patch follows the nation's colour. A pure
    // black brush would give no visible patch.
    painter.setBrush(painter.brush().color().lighter(260));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void wheels(QPainter& painter, std::initializer_list<double> axles, double radius = 7) {
    for (const double x : axles) {
        painter.setPen(Qt::NoPen);
        // The centre lies one radius above the ground, so wheels of any size touch it: a radius of
        // 7 puts it at y 48.
        painter.drawEllipse(QPointF(x, ground - radius), radius, radius);
        highlight(painter, {x - radius * 0.45, ground - radius * 1.45, radius * 0.9, radius * 0.9}, radius);
    }
}

void tracks(QPainter& painter, double left, double right) {
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(left, ground - 13, right - left, 13), 6.5, 6.5);
    // Road wheels come every 10 pixels, as long as they end short of the right edge. From 14 to 91
    // they start at x 18 and the last at 78, seven in all.
    for (int x = static_cast<int>(left) + 4; x + 9 < right; x += 10)
        highlight(painter, {x + 0.5, ground - 10, 7, 7}, 4);
}

// The figure is drawn around x 0 and moved into place, so the points of the tool are relative to
// the soldier as well. The restore at the end takes the move back, or the next soldier would be
// shifted twice.
void soldier(QPainter& painter, double x, Points tool) {
    painter.save();
    painter.translate(x, 0);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(2, 14), 3.8, 4);
    shape(painter, {{-3.5, 14}, {-1.5, 9.5}, {2, 8.5}, {5.5, 10}, {7.5, 13.5}});
    shape(painter, {{-7, 21}, {-2, 18.5}, {5, 19.5}, {4, 36}, {-4, 36}, {-4, 31}, {-8, 30}});
    rod(painter, {{2, 35}, {7, 43}, {6, 53}, {9, 53.5}}, 4);
    rod(painter, {{-2, 35}, {-3, 44}, {-9, 52}, {-7, 53.5}}, 4);
    rod(painter, {{2, 22}, {6, 29}, {12, 26}}, 3);
    // The tool comes last and so lies over the body and arms.
    rod(painter, tool, 2);
    painter.restore();
}

// Three soldiers 30 pixels apart, all with the same tool.
void squad(QPainter& painter, Points tool) {
    for (const double x : {24, 54, 84}) soldier(painter, x, tool);
}

void truck(QPainter& painter) {
    shape(painter, {{16, 36}, {68, 36}, {68, 22}, {82, 22}, {86, 32}, {98, 34}, {99, 46}, {16, 46}});
    highlight(painter, {72, 25, 9, 7}, 1);
    wheels(painter, {29, 45, 86});
}

void coveredTruck(QPainter& painter) {
    truck(painter);
    // No pen is set here: the wheels drawn last by the truck leave it switched off. The cover
    // reaches down to y 39 and so overlaps the bed, which starts at 36.
    painter.drawRoundedRect(QRectF(16, 15, 50, 24), 5, 5);
}

void trackedHull(QPainter& painter) {
    tracks(painter, 14, 91);
    // The hull ends at y 41 and the tracks begin at 42, which leaves a thin line between them.
    shape(painter, {{13, 41}, {16, 33}, {80, 33}, {93, 41}});
}

void tank(QPainter& painter, double barrelEnd) {
    trackedHull(painter);
    shape(painter, {{34, 32}, {36, 23}, {44, 20}, {60, 20}, {68, 25}, {68, 32}});
    rod(painter, {{44, 19}, {50, 19}}, 3);
    // The barrel starts inside the turret, so its round end does not show, and its tip is what
    // sets the tank types apart.
    rod(painter, {{66, 26}, {barrelEnd, 25}}, 3);
}

void towedGun(QPainter& painter, QPointF muzzle, double calibre) {
    rod(painter, {{56, 44}, {14, 53}}, 3.5);
    rod(painter, {{44, 38}, muzzle}, calibre);
    // A thicker sleeve over the rear half of the barrel. With the muzzle at (94, 16) it ends
    // halfway, at (69, 27), and a calibre of 4 makes it 7 wide.
    rod(painter, {{44, 38}, (QPointF(44, 38) + muzzle) / 2}, calibre + 3);
    rod(painter, {{60, 22}, {66, 42}}, 3);
    // The wheel goes on last, so its light hub is not covered by the trail or the shield.
    wheels(painter, {57}, 10);
}

void launcher(QPainter& painter, int rails) {
    // Each further rail lies 4 pixels higher. At a width of 2.8 this leaves a gap between them, so
    // they can still be counted.
    for (int rail = 0; rail < rails; ++rail) rod(painter, {{18, 30.0 - 4 * rail}, {70, 15.0 - 4 * rail}}, 2.8);
    rod(painter, {{44, 24}, {40, 36}}, 4);
}

void armoredCar(QPainter& painter) {
    shape(painter, {{18, 38}, {26, 29}, {78, 29}, {96, 38}, {90, 46}, {22, 46}});
    shape(painter, {{42, 28}, {45, 19}, {62, 19}, {66, 28}});
    rod(painter, {{62, 23}, {84, 22}}, 2.2);
    wheels(painter, {34, 78}, 9);
}

void halftrack(QPainter& painter) {
    shape(painter, {{16, 25}, {70, 25}, {76, 32}, {96, 34}, {97, 45}, {66, 45}, {64, 41}, {16, 41}});
    // The heads rely on shape having switched the pen off. Their lower parts end at the top edge
    // of the body, at y 25.
    for (const double x : {26, 39, 52}) painter.drawEllipse(QPointF(x, 21), 4, 4);
    tracks(painter, 17, 64);
    wheels(painter, {85});
}

// Seen from above, unlike the vehicles, so the ground plays no part. The span is the reach of one
// wing from the middle line at y 29: 21 puts the tips at y 8 and 50.
void aircraft(QPainter& painter, double span) {
    shape(painter, {{12, 29}, {30, 25}, {84, 24}, {106, 29}, {84, 34}, {30, 33}});
    // The sign mirrors the wing and the tailplane to the other side of the fuselage.
    for (const double side : {-1, 1}) {
        shape(painter, {{76, 29}, {50, 29 + side * span}, {42, 29 + side * span}, {50, 29}});
        shape(painter, {{30, 29}, {14, 29 + side * 12}, {9, 29 + side * 12}, {14, 29}});
    }
    highlight(painter, {82, 27, 11, 4}, 2);
}

void helicopter(QPainter& painter) {
    shape(
        painter,
        {{10, 17}, {15, 17}, {20, 28}, {50, 26}, {58, 21}, {82, 22}, {95, 35}, {88, 43}, {54, 43}, {46, 34}, {14, 33}});
    highlight(painter, {78, 26, 9, 8}, 3);
    rod(painter, {{30, 13}, {104, 13}}, 2);
    rod(painter, {{67, 13}, {67, 22}}, 3);
    rod(painter, {{52, 50}, {88, 50}, {92, 47}}, 2);
    // The struts end at y 50, the height of the skid, and so join it to the cabin.
    for (const double x : {60, 80}) rod(painter, {{x, 42}, {x, 50}}, 2);
}

void ship(QPainter& painter) {
    shape(painter, {{6, 42}, {74, 41}, {108, 37}, {99, 52}, {10, 52}});
    shape(painter,
          {{32, 42}, {32, 34}, {40, 34}, {39, 22}, {47, 22}, {49, 34}, {58, 34}, {58, 25}, {70, 25}, {73, 42}});
    rod(painter, {{62, 26}, {61, 8}}, 2);
    rod(painter, {{56, 14}, {67, 14}}, 1.6);
    // The same turret fore and aft, and both barrels point towards the bow on the right.
    for (const double x : {16, 80}) {
        rod(painter, {{x, 39}, {x + 6, 39}}, 6);
        rod(painter, {{x + 6, 37}, {x + 15, 33}}, 1.8);
    }
}

void drawTrackedVehicle(QPainter& painter, UnitType type) {
    if (isAnyOf(type, UnitType::Armor, UnitType::Recon)) {
        // The reconnaissance tank differs only in its barrel, which ends 20 pixels earlier.
        tank(painter, type == UnitType::Armor ? 106 : 86);
        return;
    }
    trackedHull(painter);
    if (type == UnitType::Engineer) {
        // Two slabs that mirror each other, with a gap of one pixel between y 21 and 22, take the
        // place of a turret.
        shape(painter, {{8, 30}, {26, 22}, {82, 22}, {102, 30}});
        shape(painter, {{8, 13}, {26, 21}, {82, 21}, {102, 13}});
    } else {
        shape(painter, {{20, 32}, {22, 21}, {58, 21}, {70, 32}});
        // The end of the barrel tells the types apart: almost level at y 26 for the anti-tank gun,
        // raised to 9 for all others that get here.
        rod(painter, {{56, 27}, {102, type == UnitType::AntiTank ? 26.0 : 9.0}}, 3.5);
    }
}

void drawByType(QPainter& painter, UnitType type) {
    using enum UnitType;
    switch (type) {
        case Headquarters:
            coveredTruck(painter);
            // Pole and pennant go on top of the finished truck, as what sets headquarters apart
            // from supply.
            rod(painter, {{22, 16}, {22, 3}}, 1.6);
            shape(painter, {{22, 2}, {42, 6}, {22, 11}});
            break;
        case Supply: coveredTruck(painter); break;
        case Artillery: towedGun(painter, {94, 16}, 4); break;
        case HeavyArtillery: towedGun(painter, {104, 6}, 5); break;
        case AntiTank: towedGun(painter, {106, 35}, 2.6); break;
        case AntiAircraft: towedGun(painter, {78, 4}, 2.6); break;
        case Rocket:
        case HeavyAntiAircraft:
            truck(painter);
            // Both types share the truck and differ in the number of rails, three against one.
            launcher(painter, type == Rocket ? 3 : 1);
            break;
        case Mortar:
            soldier(painter, 32, {{10, 27}, {18, 22}});
            rod(painter, {{58, 53}, {80, 20}}, 5);
            rod(painter, {{74, 31}, {86, 54}}, 2);
            break;
        case MachineGun:
        case HeavyWeapons:
            soldier(painter, 32, {{10, 27}, {22, 32}});
            rod(painter, {{54, 33}, {72, 33}}, 5.5);
            rod(painter, {{72, 33}, {96, 33}}, 2.4);
            rod(painter, {{54, 54}, {67, 35}, {80, 54}}, 2);
            break;
        case Engineer: squad(painter, {{6, 24}, {17, 52}, {13, 53}, {21, 53}}); break;
        // Takes infantry and every type without a case above, so a new unit type still gets a
        // picture.
        default: squad(painter, {{-2, 31}, {20, 22}});
    }
}

}  // namespace

// The class goes first: a tracked anti-tank unit becomes a vehicle, while one of a class not
// listed here becomes a towed gun. Armored cars, halftracks, helicopters and ships look the same
// whatever their type.
void drawSilhouette(QPainter& painter, UnitType type, UnitClass movementClass) {
    switch (movementClass) {
        case UnitClass::Aircraft: aircraft(painter, type == UnitType::HeavyBomber ? 27 : 21); break;
        case UnitClass::Helicopter: helicopter(painter); break;
        case UnitClass::Naval: ship(painter); break;
        case UnitClass::ArmoredCar: armoredCar(painter); break;
        case UnitClass::SoftHalftrack:
        case UnitClass::HardHalftrack: halftrack(painter); break;
        case UnitClass::Tracked: drawTrackedVehicle(painter, type); break;
        default: drawByType(painter, type);
    }
}

}  // namespace dunmarch::art

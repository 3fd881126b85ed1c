/*
 * Draws one-coloured silhouettes from polygons, discs and thick lines. drawFigure sets up
 * position, tilt, scale and colour, then calls the figure, which works in its own fixed units with
 * y negative upwards. The figures rely on that setup: a brush in the wanted colour and no pen.
 * Since the parts share one opaque or translucent brush, details show through the outline and
 * through gaps, not through shading.
 */
#include "media/picture/figures.h"

#include "media/picture/print_style.h"

namespace dunmarch::art {
namespace {

void shape(QPainter& painter, const QList<QPointF>& corners) {
    painter.drawPolygon(QPolygonF(corners));
}

void disc(QPainter& painter, QPointF centre, double radius) {
    painter.drawEllipse(centre, radius, radius);
}

// Borrows the brush as a pen, so a line matches the filled parts, and then removes the pen again.
// Without that last step the shapes drawn next would gain a thick outline.
void limb(QPainter& painter, double width, const QList<QPointF>& joints) {
    painter.setPen(QPen(painter.brush(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF(joints));
    painter.setPen(Qt::NoPen);
}

void helmetedHead(QPainter& painter, QPointF centre) {
    disc(painter, centre, 2.4);
    limb(painter, 2.6, {centre, centre + QPointF(-1, 4)});
    // Angles are in sixteenths of a degree, counterclockwise from the right. The helmet therefore
    // runs over the top and ends 10 degrees below the left side, which tips it towards the neck.
    painter.drawChord(QRectF(centre + QPointF(-3.6, -3.8), QSizeF(7, 7)), 0, 190 * 16);
}

}  // namespace

void drawFigure(QPainter& painter, Figure figure, const Placement& placement, const QColor& colour) {
    const PainterScope scope(painter);
    // Painter transforms apply to the points in reverse order: a figure is scaled, then tilted
    // about its own origin, then moved. Tilting thus keeps its foot on `position`.
    painter.translate(placement.position);
    painter.rotate(placement.tilt);
    painter.scale(placement.scale, placement.scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    figure(painter);
}

// clang-format off
void figures::tank(QPainter& painter) {
    limb(painter, 2.4, {{-60, -20}, {-65, -15}, {-62, -10}, {-46, -1}, {44, -1}, {62, -11}, {64, -16}, {60, -20}});
    // Wheels of diameter 15.2 stand 16.4 apart, which leaves slits of 1.2 between them. The hull
    // drawn below reaches down to -12 and hides their tops.
    for (int wheel = 0; wheel < 6; ++wheel) disc(painter, {-42.0 + 16.4 * wheel, -8.5}, 7.6);
    disc(painter, {-58, -15}, 5.5);
    disc(painter, {57, -15}, 5.5);
    shape(painter, {{-68, -19}, {-66, -29}, {-34, -32}, {38, -30}, {68, -21}, {68, -19}, {52, -12}, {-54, -12}});
    shape(painter, {{-24, -30}, {-28, -35}, {-40, -36}, {-40, -45}, {-20, -49}, {8, -49}, {24, -45}, {32, -42},
                    {32, -36}, {24, -34}, {22, -29}});
    shape(painter, {{-15, -48}, {-14, -53}, {0, -53}, {1, -48}});
    limb(painter, 3, {{28, -39.5}, {102, -44}});
    // This thickening lies on the line of the barrel above, which passes through about -41.6 at x
    // = 62; move the two together.
    limb(painter, 4.8, {{62, -41.6}, {71, -42.1}});
    limb(painter, 0.6, {{-32, -46}, {-35, -70}, {-41, -90}});
    limb(painter, 5.5, {{-7, -52}, {-7, -56}});
    helmetedHead(painter, {-6.5, -60.5});
}

void figures::truck(QPainter& painter) {
    for (const double axle : {-36, -17, 34}) disc(painter, {axle, -8.5}, 8.5);
    painter.drawRoundedRect(QRectF(-52, -50, 62, 33), 5, 5);
    // The outline walks around the cab window, in to x = 18 and back out to the thin front pillar,
    // so that the window stays open without cutting a hole.
    shape(painter, {{-52, -12}, {-52, -22}, {13, -22}, {13, -43}, {31, -43}, {31, -41}, {18, -40}, {18, -31}, {31, -31},
                    {29, -43}, {32, -43}, {34, -31}, {50, -28}, {52, -12}});
}

void figures::howitzer(QPainter& painter) {
    disc(painter, {0, -12}, 12);
    limb(painter, 4.5, {{0, -16}, {-52, -2}, {-55, -5}});
    shape(painter, {{8, -14}, {13, -14}, {7, -42}, {3, -42}});
    limb(painter, 8, {{-14, -18}, {18, -38}});
    limb(painter, 4, {{0, -28}, {50, -59}});
    // Continues the barrel's slope past its end as a thicker muzzle.
    limb(painter, 6, {{47, -57}, {51, -59.5}});
}

void figures::marchingSoldier(QPainter& painter) {
    helmetedHead(painter, {2, -36.5});
    limb(painter, 6.6, {{1, -30}, {0, -20}});
    painter.drawRoundedRect(QRectF(-7, -32.5, 6, 10), 2, 2);
    limb(painter, 3.7, {{0.5, -19}, {4.5, -10.5}, {6, -1.5}, {8.5, -1.5}});
    limb(painter, 3.7, {{-0.5, -19}, {-2.5, -10}, {-8, -3}, {-6, -1}});
    limb(painter, 2.6, {{1, -30}, {4, -24}, {9, -25}});
    // The weapon passes within one unit of the hand at (9, -25), where the arm ends, so it looks
    // held. Changing the arm means moving this line too.
    limb(painter, 1.4, {{-2, -20}, {17, -30}});
}

void figures::chargingSoldier(QPainter& painter) {
    helmetedHead(painter, {8, -33});
    limb(painter, 6.6, {{4.5, -27}, {0, -18}});
    limb(painter, 5, {{0, -28}, {-3, -23}});
    limb(painter, 3.7, {{0, -18}, {8.5, -12}, {7, -2}, {10, -1.5}});
    limb(painter, 3.7, {{0, -18}, {-5, -9}, {-14, -8}, {-15, -5}});
    limb(painter, 2.6, {{5, -27}, {8, -20}, {14, -22}});
    // Crosses the hand at (14, -22) in the same way: at x = 14 the line is at about -22.4.
    limb(painter, 1.4, {{0, -19}, {25, -25}});
}

void figures::standingSoldier(QPainter& painter) {
    helmetedHead(painter, {0.5, -37});
    limb(painter, 7, {{0, -30}, {0, -20}});
    limb(painter, 3.7, {{1.4, -19}, {3, -10}, {3, -1.5}, {5, -1.2}});
    limb(painter, 3.7, {{-1.4, -19}, {-2.4, -10}, {-3.6, -1}});
    limb(painter, 2.6, {{1, -31}, {6, -26}, {10, -29}});
    limb(painter, 1.3, {{-4, -19}, {-6, -43}});
}

void figures::machineGunner(QPainter& painter) {
    helmetedHead(painter, {-6, -24});
    limb(painter, 6.6, {{-9, -17}, {-14, -8}});
    limb(painter, 3.8, {{-14, -7}, {-7, -2}, {-20, -1.5}});
    limb(painter, 2.6, {{-8, -17}, {-4, -13}, {1, -16}});
    limb(painter, 3.4, {{-1, -18}, {10, -18.5}});
    limb(painter, 1.5, {{10, -18.5}, {25, -19}});
    // Bags are stacked two to a layer, with the fifth alone on top. Layers rise by 5.2 while a bag
    // is 5.6 high, so they overlap slightly, and each layer shifts 2 to the right to stagger the
    // joints.
    for (int bag = 0; bag < 5; ++bag) {
        const int layer = bag / 2;
        painter.drawRoundedRect(QRectF(1 + 10.5 * (bag % 2) + 2 * layer, -5.2 * (layer + 1), 11, 5.6), 2.6, 2.6);
    }
}

// Unlike the standing figures, this one has its origin inside the fuselage, so it is placed and
// tilted about its middle.
void figures::jet(QPainter& painter) {
    shape(painter, {{50, 0}, {34, -3.5}, {27, -7}, {18, -7}, {8, -5}, {-24, -4.5}, {-40, -20}, {-47, -20}, {-42, -4},
                    {-46, -2}, {-46, 2}, {-20, 4}, {26, 3.5}});
    shape(painter, {{12, 2}, {-22, 19}, {-30, 19}, {-18, 2}});
}

// The origin is the root of the flash and the burst is symmetrical about the x axis, so it can be
// placed at a muzzle and tilted with the barrel.
void figures::muzzleFlash(QPainter& painter) {
    shape(painter, {{0, 0}, {7, -9}, {8, -4}, {17, -7}, {15, -2}, {28, 0}, {15, 2}, {17, 7}, {8, 4}, {7, 9}});
}

void figures::pine(QPainter& painter) {
    constexpr int tiers = 9;
    limb(painter, 3, {{0, 4}, {0, -60}});
    for (int tier = 0; tier < tiers; ++tier) {
        // Each tier starts 9 higher than the last but is 19 tall, so neighbours overlap and the
        // trunk is covered. Reach shrinks from 21 to 4.2, and the top ends at -103. The remainders
        // of `tier` make the two sides uneven.
        const double foot = -12 - 9.0 * tier;
        const double reach = 21 - 2.1 * tier;
        shape(painter, {{-reach, foot + tier % 2}, {-reach / 3, foot - 9}, {0, foot - 19}, {reach / 3, foot - 9},
                        {reach, foot + 1 - tier % 3}, {0, foot - 2}});
    }
}

void figures::broadleaf(QPainter& painter) {
    limb(painter, 5, {{0, 0}, {0, -20}});
    disc(painter, {-12, -26}, 15);
    disc(painter, {12, -27}, 16);
    disc(painter, {-1, -42}, 17);
}

void figures::house(QPainter& painter) {
    shape(painter, {{-30, 0}, {-30, -24}, {-34, -24}, {-20, -44}, {8, -44}, {8, -52}, {14, -52}, {14, -44}, {20, -44},
                    {34, -24}, {30, -24}, {30, 0}});
}

void figures::tower(QPainter& painter) {
    // At 104 units it is twice as high as the house with its chimney, so it stands out at equal
    // scale.
    shape(painter, {{-13, 0}, {-12, -74}, {-16, -74}, {0, -104}, {16, -74}, {12, -74}, {13, 0}});
}
// clang-format on

}  // namespace dunmarch::art

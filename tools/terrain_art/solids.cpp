/*
 * Paints blocks and cylinders, the solids that other painters put together into structures. In the
 * flat view a block is a roof seen from above, aligned to whole pixels; in the oblique view it is
 * built from back to front as shadow, walls and roof, so later parts hide earlier ones. Light
 * comes from the left in both.
 */
#include "terrain_art/solids.h"

#include <cmath>

#include "terrain_art/palette.h"

namespace dunmarch::art {
namespace {

void paintRoofPlan(Canvas& canvas, const Block& block) {
    // The flat view knows just two orientations. A block at 30 degrees has an x of 0.87 and lies
    // across; one at 60 degrees has 0.5 and stands upright, with length and depth swapped.
    const bool liesAcross = std::abs(plan::polar(1, block.degrees).x()) > 0.7;
    const QPointF half = canvas.project(liesAcross ? QPointF(block.halfLength, block.halfDepth)
                                                   : QPointF(block.halfDepth, block.halfLength));
    // Corners snap to multiples of this size. With a pixel of 2, a y of 9.2 becomes 4.6, rounds to
    // 5, and ends at 10 - 1 = 9.
    const double pixel = canvas.pixel();
    const auto snap = [pixel](QPointF point) {
        // At half scale the hex's centre lies in the middle of a row of pixels.
        return QPointF((point / pixel).toPoint()) * pixel - QPointF(0, pixel - 1);
    };
    const QPointF centre = canvas.project(block.centre);
    const QRectF roof(snap(centre - half), snap(centre + half));

    QRectF sunnySide = roof;
    if (block.roofHeight == 0) {
        // A flat roof has no ridge, so it is sunny all over but for a 1 pixel edge at the right
        // and the bottom.
        sunnySide.adjust(0, 0, -1, -1);
    } else if (liesAcross) {
        sunnySide.setHeight(std::ceil(roof.height() / 2));
    } else {
        sunnySide.setWidth(std::ceil(roof.width() / 2));
    }
    canvas.polygon(roof.translated(1, 1), ink::outline);
    canvas.polygon(roof, ink::lit(block.roof, -0.16));
    canvas.polygon(sunnySide, ink::lit(block.roof, 0.14));
}

void paintWall(Canvas& canvas, const Block& block, QPointF from, QPointF to, double gableHeight) {
    const QPointF up(0, -block.wallHeight);
    // Walls are passed from left to right, so one that runs down the screen faces left, toward the
    // light.
    const QColor colour = ink::lit(block.walls, to.y() > from.y() ? -0.04 : -0.3);
    // With a gable height of 0 the middle point falls on the upper edge, and the wall is a plain
    // four-sided one.
    canvas.polygon({from, to, to + up, (from + to) / 2 + up - QPointF(0, gableHeight), from + up}, colour);

    // Windows follow the width on the screen: 10 pixels hold three. Below 3.2 there are none, and
    // the division by their number is not reached.
    const int windows = static_cast<int>(std::abs(to.x() - from.x()) / 3.2);
    for (int storey = 0; storey < block.storeys; ++storey) {
        for (int window = 0; window < windows; ++window) {
            const QPointF centre = from + (to - from) * (window + 0.5) / windows + up * (storey + 0.5) / block.storeys;
            canvas.polygon(QRectF(centre - QPointF(0.6, 0.8), QSizeF(1.2, 1.6)), ink::lit(colour, -0.55));
        }
    }
}

}  // namespace

void paintBlock(Canvas& canvas, const Block& block) {
    if (!canvas.isOblique()) return paintRoofPlan(canvas, block);

    // The corners go anticlockwise on the screen, so the walls that run left to right face the viewer.
    const QPointF centre = canvas.project(block.centre);
    const QPointF along = canvas.project(plan::polar(block.halfLength, block.degrees));
    const QPointF across = canvas.project(plan::polar(block.halfDepth, block.degrees + 90));
    const QPolygonF base{centre - along + across, centre + along + across, centre + along - across,
                         centre - along - across};
    const QPolygonF eaves = base.translated(0, -block.wallHeight);

    canvas.polygon(base.translated(2.5, 0.8), ink::shadow);
    for (int side = 0; side < 4; ++side) {
        const QPointF from = base[side];
        const QPointF to = base[(side + 1) % 4];
        // Walls that run right to left or straight up and down are hidden and left out. Odd sides
        // are the short ends, which carry the gable.
        if (to.x() > from.x()) paintWall(canvas, block, from, to, side % 2 == 1 ? block.roofHeight : 0);
    }
    if (block.roofHeight == 0) return canvas.polygon(eaves, block.roof);

    const QPointF ridge = centre - QPointF(0, block.wallHeight + block.roofHeight);
    // Putting the front slope last lets it cover the back one, whichever way the block is turned.
    const QPointF toFront = across.y() > 0 ? across : -across;
    for (QPointF out : {-toFront, toFront}) {
        const QPointF eave = centre + out * 1.12 - QPointF(0, block.wallHeight);
        canvas.polygon({ridge - along, ridge + along, eave + along, eave - along},
                       ink::lit(block.roof, out.x() < 0 ? 0.1 : -0.16));
    }
}

void paintCylinder(Canvas& canvas, QPointF spot, double radius, double height, const QColor& colour) {
    const QPointF radii = canvas.project({radius, radius});
    const QPointF foot = canvas.project(spot);
    const QPointF top = foot - QPointF(canvas.byView(0.7, 0), canvas.byView(0.7, height));
    const QPointF half(radii.x(), 0);

    QLinearGradient light(foot - half, foot + half);
    light.setColorAt(0, ink::lit(colour, canvas.byView(-0.5, 0)));
    light.setColorAt(1, ink::lit(colour, -0.5));
    QPainterPath body = pathThrough({foot - half, top - half, top + half, foot + half});
    // The ellipse overlaps the body, and winding fill keeps that overlap from becoming a hole.
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(foot, radii.x(), radii.y());
    canvas.fill(body, light);
    canvas.ellipse(top, radii.x(), radii.y(), ink::lit(colour, 0.18));
}

}  // namespace dunmarch::art

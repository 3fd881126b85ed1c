/*
 * Fills hexes with buildings, from a village to an industrial site, and with the rubble of ruined
 * ones. The painters first choose plots, on a street grid or by the canvas's scatter, and both
 * lists run from back to front, so that nearer buildings cover those behind them. Sizes,
 * directions and colours come from the canvas's dice. Adding, dropping or moving a single draw
 * therefore changes whatever is painted after it in the same tile.
 */
#include <algorithm>
#include <cmath>

#include "terrain_art/palette.h"
#include "terrain_art/scenery.h"
#include "terrain_art/solids.h"

namespace dunmarch::art {
namespace {

/// Buildings stand in one of two directions, at right angles.
double streetAngle(Canvas& canvas) {
    // The first angle is the one by which streetGrid turns its rows, so houses stand along the
    // streets or square to them: at 30 or 120 degrees in 3D.
    return canvas.byView(0, 30) + (canvas.chance(0.55) ? 0 : 90);
}

/// The plots of a street grid, from back to front. The middle of each hexside stays open, so that roads show there.
std::vector<QPointF> streetGrid(Canvas& canvas, double spacing) {
    std::vector<QPointF> plots;
    const double turn = canvas.byView(0, 30);
    for (int row = -3; row <= 3; ++row) {
        // The middle row is not shifted, so its middle plot falls exactly on the hex's centre.
        // paintTown looks for that plot to place the church.
        const double stagger = row == 0 ? 0 : canvas.random(-0.4, 0.4);
        for (int column = -3; column <= 3; ++column) {
            const QPointF plot =
                plan::polar((column + stagger) * spacing, turn) + plan::polar(row * spacing, turn + 90);
            // In the middle row of a 2D town, with a spacing of 0.345, the plot at 0.69 lies 0.27
            // deep and stays, while the one at 1.035 is outside the hex.
            if (plan::depthInHex(plot) > 0.12 && !plan::isAtRoadEnd(plot)) plots.push_back(plot);
        }
    }
    // The grid is turned in 3D, so its rows do not run from back to front by themselves.
    std::ranges::stable_sort(plots, {}, &QPointF::y);
    return plots;
}

Block house(Canvas& canvas, QPointF plot, int storeys) {
    return {.centre = plot,
            .halfLength = canvas.random(0.125, 0.16),
            .halfDepth = canvas.byView(0.105, 0.09),
            .degrees = streetAngle(canvas),
            .wallHeight = 1.5 + 3.2 * storeys,
            .roofHeight = 3.6,
            .walls = ink::mix(ink::plaster, ink::sand, canvas.random(0, 1)),
            .roof = ink::mix(ink::roofTile, ink::darkEarth, canvas.random(-0.1, 0.3)),
            .storeys = storeys};
}

void paintChurch(Canvas& canvas, QPointF plot) {
    const double degrees = canvas.byView(0, 30);
    paintBlock(canvas, {plot, 0.18, 0.11, degrees, 8, 5, ink::stone, ink::slate, 1});
    if (!canvas.isOblique()) return;

    // At 30 degrees this end of the nave is the nearer one, so the tower is painted after it.
    const QPointF tower = plot + plan::polar(0.17, degrees);
    constexpr double height = 16;
    paintBlock(canvas, {tower, 0.06, 0.06, degrees, height, 0, ink::stone, ink::slate, 2});
    const QPointF base = canvas.project(tower, height);
    const QPointF tip = base - QPointF(0, 11);
    // The whole spire in one tone; the next polygon lays the left face over it, and the edge
    // between them runs from the tip to the point below the base.
    canvas.polygon({base - QPointF(4.4, 0), tip, base + QPointF(4.4, 0), base + QPointF(1, 2)},
                   ink::lit(ink::slate, -0.3));
    canvas.polygon({base - QPointF(4.4, 0), tip, base + QPointF(1, 2)}, ink::slate);
}

}  // namespace

void paintVillage(Canvas& canvas, DirectionSet lanes) {
    // Without lanes the distance is 10, and just the radius counts.
    const auto fits = [&](QPointF point) { return length(point) < 0.64 && plan::distanceToLanes(point, lanes) > 0.24; };
    for (QPointF plot : canvas.scatter(0.44, fits)) paintBlock(canvas, house(canvas, plot, 1));
}

void paintTown(Canvas& canvas) {
    const bool hasChurch = canvas.chance(0.6);
    for (QPointF plot : streetGrid(canvas, 0.345)) {
        if (hasChurch && plot.isNull()) {
            paintChurch(canvas, plot);
        } else {
            paintBlock(canvas, house(canvas, plot, canvas.chance(0.6) ? 2 : 1));
        }
    }
}

void paintCity(Canvas& canvas) {
    canvas.onGround([&] { canvas.fill(plan::roundedHex(canvas.byView(plan::withinStreams, 1.02)), ink::stone); });
    clearRoadEnds(canvas);
    for (QPointF plot : streetGrid(canvas, 0.345)) {
        // The cast drops the fraction: a draw of 4.7 gives four storeys.
        Block block = house(canvas, plot, static_cast<int>(canvas.random(2, 5)));
        block.halfDepth = 0.125;
        block.walls = ink::mix(ink::stone, ink::plaster, canvas.random(-0.5, 0.8));
        block.roof = canvas.chance(0.25) ? ink::brick : ink::lit(ink::slate, canvas.random(-0.15, 0.12));
        if (canvas.chance(0.6)) block.roofHeight = 0;
        paintBlock(canvas, block);
    }
}

void paintIndustry(Canvas& canvas) {
    canvas.onGround([&] { canvas.fill(plan::roundedHex(0.8), ink::mix(ink::rock, ink::stone, 0.4)); });
    int count = 0;
    for (QPointF plot : canvas.scatter(0.5, [](QPointF point) { return plan::depthInHex(point) > 0.27; })) {
        // Of every three plots, counted from the back, the second gets a pair of cylinders and the
        // others a hall with a chimney.
        if (count++ % 3 == 1) {
            for (double side : {-0.11, 0.11}) paintCylinder(canvas, plot + QPointF(side, side), 0.13, 6, ink::stone);
            continue;
        }
        // The chimney stands behind the hall and must come first, so that the hall can hide its
        // foot.
        paintCylinder(canvas, plot + QPointF(0.16, -0.16), canvas.byView(0.07, 0.035), 21, ink::brick);
        paintBlock(canvas, {plot, 0.27, 0.14, canvas.byView(0, 30), 6, 3, ink::brick, ink::lit(ink::steel, -0.1), 1});
    }
}

void paintRubble(Canvas& canvas, Terrain terrain) {
    // Relies on the order of Terrain: City and whatever follows it count as large.
    const bool isLarge = terrain >= Terrain::City;
    const auto fits = [&](QPointF point) { return plan::depthInHex(point) > (isLarge ? 0.17 : 0.27); };
    const QColor masonry = isLarge ? ink::rock : ink::mix(ink::brick, ink::rock, 0.4);

    const std::vector<QPointF> ruins = canvas.scatter(0.36, fits);
    // Dark ground goes down first, then the loose chips, and the standing walls last, so that
    // neither stain nor chips cover a wall.
    canvas.onGround([&] {
        for (QPointF ruin : ruins) canvas.disc(ruin, 0.2, ink::mix(ink::rock, ink::outline, 0.3));
    });
    for (QPointF chip : canvas.scatter(0.1, fits)) {
        canvas.disc(canvas.project(chip), canvas.byView(0.8, 1.3), ink::lit(masonry, canvas.random(-0.7, 0.5)));
    }
    for (QPointF ruin : ruins) {
        const double height = canvas.random(3, isLarge ? 11 : 7);
        paintBlock(canvas, {ruin, 0.1, 0.025, streetAngle(canvas), height, 0, masonry, ink::stone, 1});
    }
}

}  // namespace dunmarch::art

/*
 * Paints what grows or is grown on a hex: woods, scrub, jungle, wetland, crops, vines and hedged
 * pasture. A public painter picks spots in the plan, through plant() or a pattern of its own, and
 * hands them to small painters of trees, bushes or reeds, which project them to pixels. Field and
 * bocage share plotsOf(), field and vineyard forEachFurrow(). Later strokes cover earlier ones, so
 * floors and erased lanes must come before the plants that stand on them.
 */
#include <cmath>

#include "terrain_art/palette.h"
#include "terrain_art/scenery.h"

namespace dunmarch::art {
namespace {

// Both tests are strict. With the default clearance of 0, a call without lanes relies on the
// distance to an empty set coming out above 0, or nothing would be planted.
std::vector<QPointF> plant(Canvas& canvas, double spacing, double rim, DirectionSet lanes = {}, double clearance = 0) {
    return canvas.scatter(spacing, [&](QPointF point) {
        return plan::depthInHex(point) > rim && plan::distanceToLanes(point, lanes) > clearance;
    });
}

// In winter snow takes the place of the light, so it lies just where the sun would strike.
QColor highlight(const QColor& leaves, Season season) {
    return season == Season::Winter ? ink::snow : ink::lit(leaves, 0.24);
}

/// A ball of leaves, lit from the top left.
void paintCrown(Canvas& canvas, QPointF centre, double radius, const QColor& leaves, Season season) {
    // Each shape covers part of the one before. The second is shifted by 0.2 of the radius and is
    // 0.8 of it wide, so it touches the dark disc's edge at the top left and leaves a crescent of
    // shade at the lower right.
    canvas.disc(centre, radius, ink::lit(leaves, -0.36));
    canvas.disc(centre - QPointF(0.12, 0.16) * radius, radius * 0.8, leaves);
    canvas.ellipse(centre - QPointF(0.28, 0.38) * radius, radius * 0.45, radius * 0.38, highlight(leaves, season));
}

void paintTree(Canvas& canvas, QPointF spot, double radius, QColor leaves, Season season) {
    const QPointF foot = canvas.project(spot);
    leaves = ink::lit(leaves, canvas.random(-0.08, 0.1));
    // Greyed before the crown is painted, so that its shaded edge and its middle both turn bare;
    // the snow comes from highlight().
    if (season == Season::Winter) leaves = ink::mix(leaves, {150, 146, 140}, 0.7);
    if (!canvas.isOblique()) return paintCrown(canvas, foot, radius, leaves, season);

    // Shadow, trunk, crown, in that order. The trunk reaches one radius up and the crown's
    // underside hangs at 0.4 of it, so the crown hides the trunk's top.
    canvas.ellipse(foot + QPointF(radius * 0.4, 0), radius, radius * 0.4, ink::shadow);
    canvas.line({foot, foot - QPointF(0, radius)}, {ink::darkEarth, 1.6});
    paintCrown(canvas, foot - QPointF(0, radius * 1.4), radius, leaves, season);
}

// Draws a side view whatever the canvas, so it suits the oblique view; paintForest calls it there
// alone.
void paintFir(Canvas& canvas, QPointF spot, double radius, Season season) {
    const QPointF foot = canvas.project(spot);
    const QColor needles = ink::lit(ink::conifer, canvas.random(-0.06, 0.08));
    const QColor litSide = season == Season::Winter ? ink::mix(needles, ink::snow, 0.75) : ink::lit(needles, 0.1);
    canvas.ellipse(foot + QPointF(radius * 0.4, 0), radius, radius * 0.4, ink::shadow);
    canvas.line({foot, foot - QPointF(0, radius)}, {ink::darkEarth, 1.6});
    // From the lowest tier up, so that each skirt covers the tip below. With a radius of 5 the
    // bases are 2, 5.5 and 9 pixels above the foot and the half widths 4.5, 3.5 and 2.5. A tier is
    // 6.75 high, so the first ends at 8.75, well behind the second.
    for (int tier = 0; tier < 3; ++tier) {
        const QPointF base = foot - QPointF(0, 2 + tier * radius * 0.7);
        const QPointF half(radius * (0.9 - 0.2 * tier), 0);
        const QPointF top = base - QPointF(0, radius * 1.35);
        // The whole tier goes down dark, its hem sagging by a pixel. The lit part then stops just
        // right of the middle, which leaves the right side in shade.
        canvas.polygon({base - half, top, base + half, base + QPointF(0, 1)}, ink::lit(needles, -0.28));
        canvas.polygon({base - half * 0.9, top, base + half * 0.1}, litSide);
    }
}

// There is no trunk or shadow here. In the oblique view the crown is raised by 0.6 of its radius,
// so that it rests on the spot instead of being centred on it.
void paintBush(Canvas& canvas, QPointF spot, double radius, const QColor& leaves, Season season) {
    const QPointF centre = canvas.project(spot, canvas.byView(0, radius * 0.6));
    paintCrown(canvas, centre, radius, ink::lit(leaves, canvas.random(-0.08, 0.08)), season);
}

void paintFloor(Canvas& canvas, const QColor& colour, double radius = 1.02) {
    canvas.onGround([&] { canvas.fill(plan::roundedHex(radius), colour); });
}

/// From `start` of the way between the centre and each side.
void clearLanes(Canvas& canvas, DirectionSet lanes, double start) {
    // The strips run on to 1.2 of the way, past the hexside, so that no sliver of floor is left at
    // the rim. A start of 0 opens the lane from the centre, 0.82 just its outer end. Whatever was
    // painted there before goes too, so call this before planting.
    canvas.onGround([&] {
        canvas.erasing([&] {
            for (HexDirection side : lanes) {
                canvas.line({plan::sideMiddle(side) * start, plan::sideMiddle(side) * 1.2}, {Qt::black, 0.24});
            }
        });
    });
}

void paintReeds(Canvas& canvas, QPointF spot) {
    const double size = canvas.byView(2.8, 5);
    const QPointF foot = canvas.project(spot, -size * 0.3);
    // The outer blades are shorter. At size 5 the tips are at (-3, -4), (0, -5) and (3, -4) from
    // the foot.
    for (double lean : {-0.6, 0.0, 0.6}) {
        const QPointF tip(lean * size, -size * (1 - std::abs(lean) / 3));
        canvas.line({foot + QPointF(lean, 0), foot + tip}, {ink::reed, 0.8});
    }
}

void paintPools(Canvas& canvas, const QColor& colour) {
    for (QPointF spot : plant(canvas, canvas.byView(0.36, 0.3), 0.1)) {
        const QPointF centre = canvas.project(spot);
        const QPointF half(canvas.random(1.5, 3.5) * canvas.byView(1, 2.2), 0);
        canvas.line({centre - half, centre + half}, {colour, canvas.byView(1.3, 2.2)});
    }
}

/// Calls `draw` with the ends of parallel lines that cover the plan, `degrees` from the horizontal.
void forEachFurrow(double spacing, double degrees, const std::function<void(QPointF, QPointF)>& draw) {
    // The count rounds up past the rim: a spacing of 0.27 gives 4, so nine lines, the outermost
    // 1.08 from the centre. The spacing must be above 0.
    const QPointF along = plan::polar(1.1, degrees);
    const int count = static_cast<int>(1 / spacing) + 1;
    for (int furrow = -count; furrow <= count; ++furrow) {
        const QPointF middle = plan::polar(furrow * spacing, degrees + 90);
        draw(middle - along, middle + along);
    }
}

// Gives 0, 60 or 120 degrees. Further steps would repeat these, as a line turned by 180 degrees is
// the same line.
double furrowAngle(Canvas& canvas) {
    return 60 * std::floor(canvas.random(0, 3));
}

struct Plot {
    // Closed: made from a rectangle, it has five points, the last equal to the first. paintBocage
    // counts on this when it reads the end of the fourth side.
    QPolygonF outline;
    double furrowDegrees;
};

/// A patchwork that covers the hex: two bands, each cut in two or three.
std::vector<Plot> plotsOf(Canvas& canvas) {
    const double degrees = canvas.random(-25, 25) + (canvas.chance(0.5) ? 0 : 90);
    const QTransform turn = QTransform().rotate(degrees);
    const double divide = canvas.random(-0.2, 0.2);
    std::vector<Plot> plots;
    for (double edge : {-1.2, 1.2}) {
        // The first cut starts at -1.2 and is the one case of left < -1. With widths of 1, 0.9 and
        // 0.8 the cuts fall at -0.2, 0.7 and 1.5, where the loop ends. What juts out past the hex
        // is left for the caller to cut off.
        for (double left = -1.2; left < 1.2;) {
            const double right = left + (left < -1 ? canvas.random(0.75, 1.3) : canvas.random(0.7, 1.1));
            const QRectF plot(QPointF(left, divide), QPointF(right, edge));
            // The upper band has its edge above the divide, so its rectangle is upside down until
            // normalized; then the corners of both bands run in the same order. Furrows run along
            // the band or, more often, across it.
            plots.push_back({turn.map(QPolygonF(plot.normalized())), degrees + (canvas.chance(0.65) ? 90 : 0)});
            left = right;
        }
    }
    return plots;
}

}  // namespace

void clearRoadEnds(Canvas& canvas) {
    clearLanes(canvas, DirectionSet::all(), 0.82);
}

void paintForest(Canvas& canvas, DirectionSet lanes, Season season) {
    if (!canvas.isOblique()) {
        paintFloor(canvas, ink::forestFloor, plan::withinStreams);
        // The lanes are cut out of the floor before the trees are planted, as erasing later would
        // slice through crowns.
        clearLanes(canvas, lanes, 0);
        for (QPointF spot : plant(canvas, 0.235, 0.135, lanes, 0.24)) {
            const QColor leaves = ink::mix(ink::foliage, ink::conifer, canvas.random(-0.3, 0.6));
            paintTree(canvas, spot, canvas.random(2.7, 3.4), leaves, season);
        }
        return;
    }
    for (QPointF spot : plant(canvas, 0.23, 0.08, lanes, 0.23)) {
        const double radius = canvas.random(4.8, 6.2);
        // Three in four are firs in winter, two in five otherwise.
        if (canvas.chance(season == Season::Winter ? 0.75 : 0.4)) {
            paintFir(canvas, spot, radius, season);
        } else {
            paintTree(canvas, spot, radius, ink::foliage, season);
        }
    }
}

void paintOrchard(Canvas& canvas, DirectionSet lanes, Season season) {
    constexpr double spacing = 0.4;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            // Odd rows are shifted by half a step, so the trees stand in triangles. The test is
            // for 0, not 1, because -1 % 2 is -1 in C++.
            const QPointF spot((column + (row % 2 == 0 ? 0 : 0.5)) * spacing, row * spacing * plan::apothem);
            if (plan::depthInHex(spot) < 0.1 || plan::distanceToLanes(spot, lanes) < 0.17) continue;
            paintTree(canvas, spot, canvas.byView(2.3, 4), ink::fruitTree, season);
        }
    }
}

void paintBrush(Canvas& canvas, DirectionSet lanes, Season season) {
    const double radius = canvas.byView(1.5, 2.7);
    for (QPointF spot : plant(canvas, canvas.byView(0.37, 0.3), 0.12, lanes, 0.2)) {
        // Two unequal bushes to a spot, moved apart by half the offset each; the smaller is drawn
        // last and lies over the larger.
        const QPointF beside(canvas.byView(0.11, 0.07), canvas.random(0, 0.06));
        paintBush(canvas, spot - beside / 2, radius * 1.15, ink::scrub, season);
        paintBush(canvas, spot + beside / 2, radius * 0.85, ink::scrub, season);
    }
}

void paintJungle(Canvas& canvas) {
    paintFloor(canvas, ink::lit(ink::palm, -0.1), plan::withinStreams);
    clearRoadEnds(canvas);
    // Only the ends of roads are kept free, which plant() cannot express, so the scatter gets a
    // test of its own.
    const auto isOffRoad = [](QPointF point) { return plan::depthInHex(point) > 0.2 && !plan::isAtRoadEnd(point); };
    for (QPointF spot : canvas.scatter(0.24, isOffRoad)) {
        paintBush(canvas, spot, canvas.byView(3, 5.5), ink::lit(ink::palm, -0.1), Season::Summer);
    }
    const double reach = canvas.byView(4, 8);
    for (QPointF spot : plant(canvas, 0.42, 0.2)) {
        // The random height is an argument, so it is drawn in the flat view too, though it has no
        // effect there.
        const QPointF top = canvas.project(spot, canvas.byView(0, canvas.random(12, 17)));
        canvas.line({canvas.project(spot), top}, {ink::timber, 1.5});
        const double turn = canvas.random(0, 60);
        for (int leaf = 0; leaf < 7; ++leaf) {
            const QPointF out = plan::polar(reach, turn + leaf * 360.0 / 7);
            // The oblique view halves the spread up and down and lowers the tips by 2 pixels: with
            // a reach of 8 they lie from 2 above the top to 6 below it. The raised control point
            // makes the frond arch before it droops.
            const QPointF tip = top + QPointF(out.x(), canvas.byView(out.y(), out.y() / 2 + 2));
            QPainterPath frond(top);
            frond.quadTo((top + tip) / 2 - QPointF(0, canvas.byView(1, 3)), tip);
            canvas.stroke(frond,
                          {ink::mix(ink::palm, {170, 210, 110}, leaf % 2 ? 0.55 : 0.3), canvas.byView(1.1, 1.8)});
        }
    }
}

void paintMarsh(Canvas& canvas) {
    if (!canvas.isOblique()) paintFloor(canvas, ink::wetland);
    paintPools(canvas, ink::mix(ink::water, ink::deepWater, 0.3));
    for (QPointF spot : plant(canvas, canvas.byView(0.55, 0.4), 0.2)) paintReeds(canvas, spot);
}

void paintSwamp(Canvas& canvas) {
    paintFloor(canvas, ink::mix(ink::wetland, ink::reed, 0.4));
    paintPools(canvas, ink::lit(ink::water, 0.12));
    for (QPointF spot : plant(canvas, 0.45, 0.17)) {
        canvas.chance(0.65) ? paintTree(canvas, spot, 2.8, ink::conifer, Season::Summer) : paintReeds(canvas, spot);
    }
}

void paintField(Canvas& canvas) {
    constexpr std::array<QColor, 3> crops{{{226, 210, 140}, {216, 198, 136}, {212, 210, 144}}};
    // Furrows widen with the square root of the pixel size: a pixel() of 4 doubles the spacing.
    const double spacing = canvas.byView(0.18, 0.13) * std::sqrt(canvas.pixel());
    canvas.onGround([&] {
        canvas.fill(plan::roundedHex(1.2), crops[0]);
        // Counting on from a random start gives successive plots different crops. The remainder
        // keeps the index in range.
        auto nextCrop = static_cast<std::size_t>(canvas.random(0, crops.size()));
        for (const Plot& plot : plotsOf(canvas)) {
            const QColor crop = crops[nextCrop++ % crops.size()];
            canvas.polygon(plot.outline, crop);
            // The furrows cover the whole plan, so they are clipped to their plot. The border
            // follows, over their ends.
            canvas.within(pathThrough(plot.outline), [&] {
                forEachFurrow(spacing, plot.furrowDegrees, [&](QPointF from, QPointF to) {
                    canvas.line({from, to}, {ink::mix(crop, ink::earth, 0.26), spacing * 0.33});
                });
            });
            canvas.line(plot.outline, {ink::mix(crop, ink::scrub, 0.5), canvas.byView(0.05, 0.035)});
        }
    });
    canvas.cutToHex();
}

void paintVineyard(Canvas& canvas) {
    const int vinesInRow = canvas.isOblique() ? 24 : 14;
    forEachFurrow(0.27, furrowAngle(canvas), [&](QPointF from, QPointF to) {
        for (int vine = 0; vine <= vinesInRow; ++vine) {
            // The line is 2.2 long, so vines stand about 0.09 apart in the oblique view and 0.16
            // in the flat one. Both ends count, hence 25 or 15 spots before those near the rim are
            // dropped.
            const QPointF spot = from + (to - from) * vine / vinesInRow;
            if (plan::depthInHex(spot) < 0.08) continue;
            paintBush(canvas, spot, canvas.byView(1.35, 2.2), vine % 3 == 1 ? ink::grape : ink::fruitTree,
                      Season::Summer);
        }
    });
}

void paintBocage(Canvas& canvas) {
    const double spacing = canvas.byView(0.11, 0.075);
    std::vector<QPointF> hedge;
    const auto plantHedge = [&](const QLineF& line) {
        for (double along = 0; along < line.length(); along += spacing) {
            const QPointF spot = line.pointAt(along / line.length());
            // Neighbouring plots share edges, which are walked once for each plot. A spot closer
            // than 0.8 of the spacing to one already taken is skipped, or hedges would be doubled
            // there.
            const auto isNear = [&](QPointF other) { return length(other - spot) < spacing * 0.8; };
            if (plan::depthInHex(spot) > 0.04 && std::ranges::none_of(hedge, isNear)) hedge.push_back(spot);
        }
    };
    const std::vector<Plot> plots = plotsOf(canvas);
    for (const Plot& plot : plots) {
        const QColor pasture = ink::mix({156, 186, 116}, {200, 208, 136}, canvas.random(0, 1));
        canvas.onGround([&] { canvas.polygon(plot.outline, pasture); });
        for (int side = 0; side < 4; ++side) plantHedge({plot.outline[side], plot.outline[side + 1]});
    }
    // Cut before the hedges are painted, so that the pasture ends at the rim but bushes beside it
    // stay whole.
    canvas.cutToHex();

    // Sorted from the top of the plan downward, so that nearer bushes overlap those behind,
    // whichever plot they came from.
    std::ranges::stable_sort(hedge, {}, &QPointF::y);
    for (QPointF spot : hedge) {
        paintBush(canvas, spot, canvas.byView(1.3, 2.8) * canvas.random(0.85, 1.2), ink::hedge, Season::Summer);
    }
}

}  // namespace dunmarch::art

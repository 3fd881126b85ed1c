/*
 * Paints trails, roads and railways for the flat and the oblique view with the same painters,
 * which ask the canvas which view and scale they serve. A tile's mask becomes a set of hexsides,
 * roadRoutes or railRoutes turns that set into paths through the hex, and paintRoutes lays the
 * strokes along them from the bottom up. Paths are built in plan coordinates around the hex's
 * centre and overshoot the rim, so the final cut to the hex is what gives them clean ends.
 */
#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"

namespace dunmarch::art {
namespace {

using Routes = std::vector<QPainterPath>;

/// Meets both hexsides squarely and runs a little past them. `sweep` is 0 for the tightest bend.
QPainterPath bend(HexDirection from, HexDirection to, double sweep) {
    const QPointF start = plan::sideMiddle(from);
    const QPointF end = plan::sideMiddle(to);
    QPainterPath path(start * 1.1);
    path.lineTo(start);
    // The control points lie on the lines from the centre to the two side middles, so the curve
    // leaves the straight ends without a kink. For opposite sides everything falls on one line,
    // and the route is straight.
    path.cubicTo(start * sweep, end * sweep, end);
    path.lineTo(end * 1.1);
    return path;
}

QPainterPath spur(HexDirection side) {
    return pathThrough({plan::sideMiddle(side) * 1.1, {0, 0}});
}

Routes roadRoutes(DirectionSet sides) {
    // Two sides make one curve. With one side, or three and more, spurs end at the centre and meet
    // there; an empty set gives no routes.
    if (sides.count() == 2) return {bend(*sides.begin(), *std::next(sides.begin()), 0.15)};

    Routes routes;
    for (HexDirection side : sides) routes.push_back(spur(side));
    return routes;
}

/// Tracks run straight through where they can, and other lines curve into them.
Routes railRoutes(DirectionSet sides) {
    Routes routes;
    DirectionSet joined;
    // The straightest joins are tried first. Only the side itself must be unjoined, not its
    // partner, so a third line can curve into a track already laid: with sides 0, 1 and 3, turn 3
    // joins 0 to 3, and then turn 2 leads 1 into 3.
    for (int turn : {3, 2, -2, 1}) {
        for (HexDirection side : sides) {
            const HexDirection other = side.rotate(turn);
            if (joined.has(side) || !sides.has(other)) continue;
            routes.push_back(bend(side, other, 0.25));
            joined.add({side, other});
        }
    }
    // Any two sides are one, two or three steps apart and so have been joined above; a spur is
    // left just for a lone side.
    for (HexDirection side : sides.without(joined)) routes.push_back(spur(side));
    return routes;
}

/// Each stroke goes over all routes before the next, so that junctions merge. Widths are in the plan.
void paintRoutes(Canvas& canvas, const Routes& routes, std::initializer_list<Stroke> strokes) {
    // Lines must be bolder on the small hexes to be seen at all.
    const double boldness = canvas.byView(1, 0.78) * (canvas.scale() == ArtScale::Half ? 1.2 : 1);
    canvas.onGround([&] {
        for (Stroke stroke : strokes) {
            stroke.width *= boldness;
            // The pen counts dashes in stroke widths, so dividing by the final width keeps their
            // length in the plan. A dash of 0.2 stays 0.2 long however bold the line is.
            for (double& dash : stroke.dashes) dash /= stroke.width;
            for (const QPainterPath& route : routes) canvas.stroke(route, stroke);
        }
    });
    canvas.cutToHex();
}

void paintTrail(Canvas& canvas, DirectionSet sides) {
    if (canvas.isOblique()) return paintRoutes(canvas, roadRoutes(sides), {{ink::earth, 0.1}, {{190, 164, 116}, 0.05}});
    paintRoutes(canvas, roadRoutes(sides), {{{124, 88, 52}, 0.08, Qt::FlatCap, {0.2, 0.11}}});
}

void paintSecondary(Canvas& canvas, DirectionSet sides) {
    // At half scale a pale line between dark edges would blur into the ground.
    if (canvas.scale() == ArtScale::Half && !canvas.isOblique()) {
        return paintRoutes(canvas, roadRoutes(sides), {{{142, 102, 62}, 0.14}});
    }
    paintRoutes(canvas, roadRoutes(sides), {{{120, 92, 60}, 0.22}, {{246, 234, 198}, 0.12}});
}

void paintPrimary(Canvas& canvas, DirectionSet sides) {
    paintRoutes(canvas, roadRoutes(sides), {{{104, 66, 48}, 0.26}, {{226, 150, 92}, 0.16}});
}

void paintTrack(Canvas& canvas, DirectionSet sides, const QColor& rail) {
    if (canvas.isOblique() && canvas.scale() == ArtScale::Full) {
        const QColor ballast = ink::mix(ink::rock, ink::stone, 0.5);
        const Stroke sleepers{ink::darkEarth, 0.22, Qt::FlatCap, {0.035, 0.055}};
        // The inner ballast splits the 0.15 band into two rails of 0.04. It also hides the middle
        // of the sleepers, so these are painted again; equal dashes put them in the same places.
        return paintRoutes(canvas, railRoutes(sides),
                           {{ballast, 0.25}, sleepers, {rail, 0.15}, {ballast, 0.07}, sleepers});
    }
    const Stroke ties{rail, canvas.scale() == ArtScale::Full ? 0.27 : 0.25, Qt::FlatCap, {0.065, 0.21}};
    paintRoutes(canvas, railRoutes(sides), {ties, {rail, 0.095}});
}

void paintRail(Canvas& canvas, DirectionSet sides) {
    paintTrack(canvas, sides, {48, 46, 48});
}

void paintDamagedRail(Canvas& canvas, DirectionSet sides) {
    paintTrack(canvas, sides, ink::warning);
    canvas.onGround([&] {
        for (HexDirection side : sides) {
            // Craters lie halfway between the centre and the hexside, and come after the track
            // because they have to cover it.
            const QPointF crater = plan::sideMiddle(side) * 0.5;
            canvas.disc(crater, 0.16, ink::earth);
            canvas.disc(crater, 0.1, ink::outline);
        }
    });
}

}  // namespace

void paintRoads(Atlas& atlas) {
    for (const RoadTiles& tiles : {tiles2d::roads, tiles3d::roads}) {
        for (int mask : roadTileMasks) {
            const DirectionSet sides = DirectionSet::fromBits(mask);
            const auto paint = [&](TerrainSheet sheet, void (*painter)(Canvas&, DirectionSet)) {
                atlas.paint(tiles.roadCell(sheet, sides), [&](Canvas& canvas) { painter(canvas, sides); });
            };
            paint(tiles.trails, paintTrail);
            paint(tiles.secondary, paintSecondary);
            paint(tiles.primary, paintPrimary);
            paint(tiles.rails, paintRail);
            paint(tiles.damagedRails, paintDamagedRail);
        }
    }
}

}  // namespace dunmarch::art

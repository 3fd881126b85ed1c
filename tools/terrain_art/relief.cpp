// Embankments, dikes, escarpments, cliffs and anti-tank ditches.

#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"

namespace dunmarch::art {
namespace {

using tiles3d::Wall;

/// One pixel from a clockwise hexside toward the hex's centre.
QPointF inward(const QLineF& side) {
    // Turns the side's direction by a right angle. For the top side, which runs left to right,
    // this gives (0, 1): down the screen, toward the centre. A side that ran anticlockwise would
    // point outward.
    return QPointF(-side.dy(), side.dx()) / side.length();
}

/// A line with teeth that point into the hex, as a map shows a slope.
void paintHachures(Canvas& canvas, const QLineF& side, const QColor& colour, int teeth, double toothWidth,
                   double reach) {
    const QPointF half = (side.p2() - side.p1()) / side.length() * toothWidth / 2;
    canvas.line({side.p1(), side.p2()}, {colour, 1.5});
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Teeth stand in the middle of equal shares of the side, so five of them have their roots
        // at 0.1, 0.3, 0.5, 0.7 and 0.9, clear of the corners.
        const QPointF root = side.pointAt((tooth + 0.5) / teeth);
        canvas.polygon({root - half, root + half, root + inward(side) * reach}, colour);
    }
}

void paintRelief2D(Canvas& canvas, HexsideFeature feature, HexDirection direction) {
    const QLineF side = canvas.hexside(direction);
    switch (feature) {
        case HexsideFeature::Embankment: return paintHachures(canvas, side, ink::earth, 5, 1.8, 4);
        case HexsideFeature::Escarpment: return paintHachures(canvas, side, {128, 78, 44}, 4, 3.4, 5.5);
        case HexsideFeature::Cliff: return paintHachures(canvas, side, {52, 48, 48}, 3, 5.6, 6);
        default:
            // Dashes are measured in stroke widths: 0.25 * 4 gives ticks 1 pixel long with gaps of
            // 1.8. They are twice as wide as the line painted over them, so they stick out 1 pixel
            // on both sides.
            canvas.line({side.p1(), side.p2()}, {ink::darkEarth, 4, Qt::FlatCap, {0.25, 0.45}});
            canvas.line({side.p1(), side.p2()}, {ink::hedge, 2});
    }
}

void paintDitch2D(Canvas& canvas, DirectionSet sides) {
    constexpr int zigzags = 6;
    for (HexDirection direction : sides) {
        const QLineF side = canvas.hexside(direction);
        // The zigzag begins and ends exactly on the corners, so ditches on neighbouring sides join
        // up. Between them the points swing 1.7 pixels, first out of the hex and then into it.
        QPolygonF teeth{side.p1()};
        for (int i = 0; i < zigzags; ++i)
            teeth << side.pointAt((i + 0.5) / zigzags) + inward(side) * (i % 2 ? 1.7 : -1.7);
        teeth << side.p2();
        canvas.line(teeth, {ink::sand, 3});
        canvas.line(teeth, {ink::outline, 1.5});
    }
}

/// A bank of earth whose foot is the hexside; a hex in front would cover anything below it.
void paintBank(Canvas& canvas, const QLineF& side, const QColor& face, const QColor& crest) {
    const QPointF up(0, -4.5);
    canvas.polygon({side.p1(), side.p2(), side.p2() + up, side.p1() + up}, face);
    // Gives ten upright strokes, from 0.05 to 0.95. The crest comes after them and covers their
    // upper ends.
    for (double along = 0.05; along < 1; along += 0.1) {
        canvas.line({side.pointAt(along), side.pointAt(along) + up}, {ink::lit(face, -0.25), 0.8, Qt::FlatCap});
    }
    canvas.line({side.p1() + up, side.p2() + up}, {crest, 2.4});
}

void paintWall(Canvas& canvas, Wall kind, HexDirection direction) {
    const QLineF side = canvas.hexside(direction);
    if (kind == Wall::Dike) return paintBank(canvas, side, ink::scrub, ink::stone);
    if (kind == Wall::Embankment) return paintBank(canvas, side, ink::earth, ink::mix(ink::earth, ink::sand, 0.6));

    // Dikes and embankments have returned by now, so the rest is for the two kinds of ditch. The
    // strokes narrow from 7 to 4 to 2, leaving a rim, a wall and a floor; the floor sits 0.8
    // lower, so more of the far wall shows.
    const QPolygonF ditch{side.pointAt(0.05), side.pointAt(0.95)};
    canvas.line(ditch, {ink::mix(ink::earth, ink::sand, 0.5), 7});
    canvas.line(ditch, {ink::darkEarth, 4});
    canvas.line(ditch.translated(0, 0.8), {ink::outline, 2});
    // At 6 pixels the filling hides the wall and the floor over the middle 30 percent of the side,
    // and leaves a sliver of the 7 pixel rim.
    if (kind == Wall::FilledDitch) canvas.line({side.pointAt(0.35), side.pointAt(0.65)}, {ink::timber, 6});
}

void paintDrop(Canvas& canvas, HexsideFeature feature, HexDirection direction, int levels) {
    constexpr int buttresses = 8;
    const QLineF rim = canvas.hexside(direction);
    // A level is 6 pixels high, the same as a stratum in paintSkirt, so a drop of two levels
    // covers 12 pixels.
    const QPointF down(0, 6 * levels);
    const double light = direction == HexDirection::DownLeft ? 0.05 : direction == HexDirection::Down ? -0.12 : -0.3;
    const QColor face = ink::lit(feature == HexsideFeature::Cliff ? ink::rock : QColor(172, 116, 74), light);

    canvas.hardEdged([&] { canvas.polygon({rim.p1(), rim.p2(), rim.p2() + down, rim.p1() + down}, face); });
    for (int buttress = 0; buttress < buttresses; ++buttress) {
        // A buttress starts within the first 0.4 of its eighth of the rim and ends at 0.9, so it
        // keeps out of the next one's share. It tapers to a point under its right end, 70 to 100
        // percent of the way down.
        const QPointF from = rim.pointAt((buttress + canvas.random(0, 0.4)) / buttresses);
        const QPointF to = rim.pointAt((buttress + 0.9) / buttresses);
        canvas.polygon({from, to, to + down * canvas.random(0.7, 1)}, ink::lit(face, -0.42));
    }
    canvas.line({rim.p1(), rim.p2()}, {ink::lit(face, 0.35), 1.4, Qt::FlatCap});
}

}  // namespace

void paintRelief(Atlas& atlas) {
    for (const FeatureRow& kind : tiles2d::reliefRows) {
        for (HexDirection side : allDirections) {
            atlas.paint(tiles2d::side(kind.row, side),
                        [&](Canvas& canvas) { paintRelief2D(canvas, kind.feature, side); });
        }
    }
    // Mask 0 would be a side without a ditch, so counting starts at 1. Counting reaches just the
    // subsets of leadingSides as long as those sides hold the lowest bits.
    for (int mask = 1; mask <= leadingSides.bits(); ++mask) {
        const DirectionSet sides = DirectionSet::fromBits(mask);
        atlas.paint(tiles2d::line(tiles2d::antiTankDitchRow, sides),
                    [&](Canvas& canvas) { paintDitch2D(canvas, sides); });
    }

    for (HexDirection side : {HexDirection::UpLeft, HexDirection::Up, HexDirection::UpRight}) {
        for (Wall kind : {Wall::Dike, Wall::Embankment, Wall::AntiTankDitch, Wall::FilledDitch}) {
            atlas.paint(tiles3d::wall(kind, side), [&](Canvas& canvas) { paintWall(canvas, kind, side); });
        }
        // Walls are painted on the three upper sides and drops on the sides opposite, so paintDrop
        // meets just the three lower directions. Its choice of light depends on that, taking
        // whatever is left for the lower right.
        const HexDirection front = side.opposite();
        for (HexsideFeature feature : {HexsideFeature::Escarpment, HexsideFeature::Cliff}) {
            for (int levels = 1; levels <= tiles3d::tallestDrop; ++levels) {
                atlas.paint(tiles3d::drop(feature, front, levels),
                            [&](Canvas& canvas) { paintDrop(canvas, feature, front, levels); });
            }
        }
    }
}

}  // namespace dunmarch::art

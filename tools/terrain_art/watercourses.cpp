// Streams, rivers, canals, gullies and dunes: all that runs on from hexside to hexside.

#include "terrain_art/watercourses.h"

#include <cmath>

#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"

namespace dunmarch::art {
namespace {

using tiles3d::Flank;
using tiles3d::Piece;

// The bank is stroked at full width and the bed, narrower, over it, so the bank is seen as a rim
// on both sides.
struct Course {
    QColor bank;
    QColor bed;
    /// In pixels, with the banks.
    double width2D;
    double width3D;
    /// How far it winds from the straight line, in pixels.
    double meander;
};

// A feature without a case of its own gets the sandy course at the end.
Course courseOf(HexsideFeature feature) {
    switch (feature) {
        case HexsideFeature::Stream: return {ink::deepWater, ink::mix(ink::deepWater, ink::water, 0.4), 2.4, 4.2, 1.3};
        case HexsideFeature::River:
            return {ink::lit(ink::deepWater, -0.1), ink::mix(ink::water, ink::deepWater, 0.3), 5.8, 8.6, 0.3};
        case HexsideFeature::Canal: return {ink::lit(ink::steel, -0.1), ink::water, 4.6, 7, 0};
        case HexsideFeature::Gully: return {ink::earth, ink::darkEarth, 3, 5, 1.1};
        default: return {ink::mix(ink::sand, ink::earth, 0.55), ink::lit(ink::sand, 0.3), 4, 7, 0.8};
    }
}

/// One S-bend. It is the same line from either end.
QPainterPath winding(const QLineF& line, double meander) {
    const QLineF normal = line.normalVector().unitVector();
    // The two control points swing to opposite sides, which bends the line by about 0.29 of the
    // swing. Times 3.4 that is nearly 1, so the meander comes out in pixels: 1.3 for a stream
    // bends it by about 1.3. At 0, as for a canal, the line is straight.
    const QPointF swing = QPointF(normal.dx(), normal.dy()) * meander * 3.4;
    QPainterPath path(line.p1());
    path.cubicTo(line.pointAt(0.35) + swing, line.pointAt(0.65) - swing, line.p2());
    return path;
}

void paintCourse2D(Canvas& canvas, const Course& course, DirectionSet sides) {
    // Widened where pixels are coarse, so that it does not vanish. The narrowest course, at 2.4,
    // still has a bed of 0.7.
    const double width = std::max(course.width2D, 1.5 * canvas.pixel());
    const double bedWidth = width - 1.7;
    QPainterPath path;
    // The sides go into one path, so that both strokes take them together and no bank is drawn
    // over the bed of another side.
    for (HexDirection side : sides) path.addPath(winding(canvas.hexside(side), course.meander));

    // The next hexside's tile overlaps at the corner. There the banks stop short, and the bed has no soft edge.
    canvas.stroke(path, {course.bank, width, Qt::FlatCap});
    canvas.stroke(path, {course.bed, bedWidth, Qt::FlatCap});
    canvas.hardEdged([&] {
        for (HexDirection side : sides) {
            const QLineF line = canvas.hexside(side);
            for (QPointF corner : {line.p1(), line.p2()}) canvas.disc(corner, width / 2 - 0.3, course.bed);
        }
    });
}

/// The lines of a piece of the left flank.
QPainterPath pieceLines(const Canvas& canvas, Piece piece, double meander) {
    // The hexside, lowered by watercourseDrop. The shapes below rely on its running from the foot
    // to the corner.
    const QLineF slope = canvas.hexside(HexDirection::UpLeft).translated(0, watercourseDrop);
    const QPointF foot = slope.p1();
    const QPointF corner = slope.p2();
    // Taking the drop off again puts the end of the climb level with the corner of the hexside as
    // it was before lowering.
    const QPointF climb(-21, corner.y() - watercourseDrop);

    QPainterPath path;
    const auto add = [&](const QPolygonF& points) { path.addPolygon(points); };
    // Runs on to x = 8, past the middle of the hex. isInStretch() cuts it at 1, so the halves from
    // the two flanks meet without a gap or a visible line end.
    const auto addTop = [&](QPointF start) {
        path.moveTo(start);
        path.cubicTo(-14, corner.y() + 2 * meander, -10, corner.y(), 0, corner.y());
        path.lineTo(8, corner.y());
    };
    // The slope mirrored left to right: from the corner it goes back to the left while it keeps
    // rising.
    const auto addBranch = [&] { add({corner, corner + QPointF(-slope.dx(), slope.dy())}); };
    const auto addClimb = [&] { add({corner, climb, climb - QPointF(0, 8)}); };

    switch (piece) {
        case Piece::TopEnds: addTop(corner + QPointF(2, 0)); break;
        case Piece::TopBranches: addTop(corner), addBranch(); break;
        case Piece::TopClimbs:
            addTop(corner + QPointF(6, 0)), add({corner + QPointF(6, 0), climb - QPointF(0, 8)});
            break;
        case Piece::SlopeEnds: add({foot, slope.pointAt(0.95)}); break;
        case Piece::SlopeBranches: add({foot, corner}), addBranch(); break;
        case Piece::SlopeClimbs: add({foot, corner}), addClimb(); break;
        case Piece::Corner: add({foot, corner}), addTop(corner); break;
        case Piece::CornerBranches: add({foot, corner}), addTop(corner), addBranch(); break;
        case Piece::CornerClimbs: add({foot, corner}), addTop(corner), addClimb(); break;
        case Piece::SlopeFootEnds: add({slope.pointAt(0.45), corner}); break;
        case Piece::SlopeFootRunsOn: add({foot, corner}); break;
        case Piece::BehindHillEnds: add({{-34, 10}, {-22, 17}}); break;
        case Piece::BehindHillRunsOn: add({{-34, 10}, {-22, 17}, {climb.x(), 34}}); break;
    }
    return path;
}

/// Pieces overlap. Each keeps to its own stretch, so that none draws its bank across another's water.
bool isInStretch(Piece piece, QPointF point) {
    // Foot pieces own what lies left of -31 and the others begin at -35, so they share 4 pixels
    // and leave no seam. Above -14 the limit on the left is lifted, for the branches and climbs
    // that reach out there.
    constexpr double footStart = -31;
    switch (piece) {
        case Piece::SlopeFootEnds:
        case Piece::SlopeFootRunsOn: return point.x() <= footStart;
        case Piece::BehindHillEnds:
        case Piece::BehindHillRunsOn: return true;
        default: return point.x() <= 1 && (point.x() >= footStart - 4 || point.y() < -14);
    }
}

void paintPiece(Canvas& canvas, const Course& course, Piece piece, Flank flank) {
    // The lines are defined for the left flank alone. This transform is its own inverse, so it
    // also brings a point of the right flank back to where isInStretch() can judge it.
    const QTransform mirror = QTransform::fromScale(flank == Flank::Left ? 1 : -1, 1);
    const QPainterPath path = mirror.map(pieceLines(canvas, piece, course.meander));
    canvas.stroke(path, {course.bank, course.width3D});
    canvas.stroke(path, {course.bed, course.width3D - 2.2});
    // Comes after both strokes, since it trims what they have painted.
    canvas.keepOnly([&](QPointF point) { return isInStretch(piece, mirror.map(point)); });
}

}  // namespace

void paintWatercourses(Atlas& atlas) {
    for (const FeatureRow& kind : tiles2d::lineRows) {
        // Counts through the combinations of leading sides, which works as long as these hold the
        // lowest bits. It starts at 1 because an empty set has nothing to draw.
        for (int mask = 1; mask <= leadingSides.bits(); ++mask) {
            const DirectionSet sides = DirectionSet::fromBits(mask);
            atlas.paint(tiles2d::line(kind.row, sides),
                        [&](Canvas& canvas) { paintCourse2D(canvas, courseOf(kind.feature), sides); });
        }
    }
    for (const tiles3d::LinearFeature& kind : tiles3d::linearFeatures) {
        for (Piece piece : tiles3d::allPieces) {
            for (Flank flank : {Flank::Left, Flank::Right}) {
                atlas.paint(tiles3d::piece(kind.sheet, piece, flank),
                            [&](Canvas& canvas) { paintPiece(canvas, courseOf(kind.feature), piece, flank); });
            }
        }
    }
}

}  // namespace dunmarch::art

/*
 * Strews boulders, hummocks and crags over a hex for either view. Spots come from a scatter that
 * rejects points too near the rim, are projected to the screen, and then get shapes sized in
 * pixels, which are larger in the oblique view. Boulders and crags share one rock shape and differ
 * in spacing, size and colour.
 */
#include "terrain_art/palette.h"
#include "terrain_art/scenery.h"

namespace dunmarch::art {
namespace {

/// A rock with a sunny and a shady face, around the point.
void paintRock(Canvas& canvas, QPointF centre, double halfWidth, double height, const QColor& colour) {
    // The foot lies 0.4 of the height below the given point and the peak 0.6 above it, so the rock
    // is centred there.
    const QPointF foot = centre + QPointF(0, height * 0.4);
    const QPointF left = foot - QPointF(halfWidth, 0);
    const QPointF right = foot + QPointF(halfWidth, 0);
    const QPointF peak = foot + QPointF{canvas.random(-0.3, 0.3) * halfWidth, -height};
    const QPointF leftShoulder = foot + QPointF{-0.7 * halfWidth, -height * canvas.random(0.35, 0.7)};
    const QPointF rightShoulder = foot + QPointF{0.65 * halfWidth, -height * canvas.random(0.45, 0.8)};
    const QPointF front = foot + QPointF(halfWidth * 0.15, halfWidth * 0.25);
    canvas.polygon({left, leftShoulder, peak, rightShoulder, right, front}, ink::lit(colour, -0.38));
    // The sunny face covers the left part of the dark silhouette. Ending 0.8 short of the front
    // corner, it leaves a dark edge along the ground.
    canvas.polygon({left, leftShoulder, peak, front - QPointF(0, 0.8)}, ink::lit(colour, 0.12));
}

std::vector<QPointF> strew(Canvas& canvas, double spacing, double rim) {
    return canvas.scatter(spacing, [rim](QPointF point) { return plan::depthInHex(point) > rim; });
}

}  // namespace

void paintBoulders(Canvas& canvas) {
    for (QPointF spot : strew(canvas, canvas.byView(0.38, 0.29), 0.17)) {
        const double size = canvas.random(2.2, 3.8) * canvas.byView(1, 1.7);
        paintRock(canvas, canvas.project(spot), size, size * 1.15,
                  ink::mix(ink::rock, ink::earth, canvas.random(0, 0.4)));
    }
}

void paintHummocks(Canvas& canvas) {
    for (QPointF spot : strew(canvas, canvas.byView(0.43, 0.36), 0.17)) {
        const double half = canvas.random(2.6, 3.8) * canvas.byView(1, 2.1);
        const QPointF foot = canvas.project(spot, -1);
        QPainterPath mound(foot - QPointF(half, 0));
        // A quadratic curve rises half as far as its control point: for a half width of 3 in the
        // flat view, that is 2.25 rather than 4.5.
        mound.quadTo(foot - QPointF(0, half * canvas.byView(1.5, 1.1)), foot + QPointF(half, 0));
        canvas.fill(mound, ink::mix(ink::sand, ink::earth, 0.35));
        canvas.stroke(mound, {ink::lit(ink::earth, -0.15), 1});
    }
}

void paintCrags(Canvas& canvas) {
    // Crags are larger than boulders, so they keep further from the rim, 0.22 against 0.17.
    for (QPointF spot : strew(canvas, 0.36, 0.22)) {
        const double size = canvas.random(4, 5.5) * canvas.byView(1, 2);
        paintRock(canvas, canvas.project(spot), size, size * canvas.byView(1.4, 1), ink::lit(ink::rock, -0.08));
    }
}

}  // namespace dunmarch::art

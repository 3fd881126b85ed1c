// The fortifications of the 3D views. They keep to the rim of the hex, since units stand in its middle.

#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"
#include "terrain_art/solids.h"

namespace dunmarch::art {
namespace {

using tiles3d::Fieldwork;

constexpr QColor concrete{178, 178, 170};

// The ring is a zigzag: even steps lie at radius 0.68 and odd ones at 0.55. A step spans 22 of its
// 30 degrees, and the other 8 slant across to the next radius. Step 12 repeats step 0 a full turn
// later, which closes the ring.
void paintTrench(Canvas& canvas, double turn) {
    QPolygonF traverses;
    for (int step = 0; step <= 12; ++step) {
        const double radius = step % 2 == 0 ? 0.68 : 0.55;
        traverses << plan::polar(radius, turn + step * 30) << plan::polar(radius, turn + step * 30 + 22);
    }
    canvas.onGround([&] {
        // The wide pale band must come first: the dark line has less than half its width and so
        // leaves a rim of thrown-up earth on both sides.
        canvas.line(traverses, {ink::mix(ink::earth, ink::sand, 0.5), 0.19});
        canvas.line(traverses, {ink::lit(ink::darkEarth, -0.25), 0.085});
    });
}

/// Three curved walls of sandbags or stones.
void paintBreastworks(Canvas& canvas, double turn, const QColor& colour) {
    for (double middle : {turn + 270, turn + 150, turn + 30}) {
        for (double height : {0.0, 2.2}) {
            // The lower row starts at -28 and has seven bags. The upper one starts at -28 + 4.4 =
            // -23.6 and has six, so its bags sit roughly over the joints below.
            for (double along = -28 + height * 2; along <= 28; along += 9) {
                const QPointF bag = canvas.project(plan::polar(0.68, middle + along), height);
                canvas.ellipse(bag, 3.4, 2.2, ink::lit(colour, -0.55));
                canvas.ellipse(bag - QPointF(0.3, 0.5), 2.6, 1.4, colour);
            }
        }
    }
}

void paintSlit(Canvas& canvas, QPointF centre, double halfLength) {
    canvas.line({centre - QPointF(halfLength, 0), centre + QPointF(halfLength, 0)}, {ink::outline, 1.8, Qt::FlatCap});
}

void paintBunker(Canvas& canvas, QPointF spot) {
    canvas.onGround([&] { canvas.disc(spot, 0.28, ink::earth); });
    paintBlock(canvas, {spot, 0.19, 0.13, 0, 6, 0, ink::timber, ink::mix(ink::scrub, ink::earth, 0.4)});
    // The slit goes on after the block, or the front wall would cover it. It lies 0.13 in front of
    // the centre, which is the block's half depth.
    paintSlit(canvas, canvas.project(spot + QPointF(0, 0.13), 3.2), 6);
}

void paintPillbox(Canvas& canvas, QPointF spot) {
    canvas.onGround([&] { canvas.disc(spot + QPointF(0.04, 0.03), 0.21, ink::shadow); });
    paintCylinder(canvas, spot, 0.18, 7, concrete);
    paintSlit(canvas, canvas.project(spot + QPointF(0, 0.18), 4), 4.5);
}

void paintObstacles(Canvas& canvas, double turn) {
    for (int obstacle = 0; obstacle < 12; ++obstacle) {
        const QPointF centre = canvas.project(plan::polar(0.74, turn + obstacle * 30), 2);
        // The beams are added after projecting, so the crosses keep their shape in the oblique
        // view.
        for (QPointF beam : {QPointF(3, 3), QPointF(-3, 3), QPointF(0.6, 3.8)}) {
            canvas.line({centre - beam, centre + beam}, {ink::lit(ink::steel, -0.45), 1.3});
        }
    }
}

void paintFieldwork(Canvas& canvas, Fieldwork kind, int variant) {
    // Variant 0 puts a bunker at x = -0.55 but a pillbox at +0.55, so within one variant the two
    // lie on opposite flanks.
    const double flank = variant == 0 ? -1 : 1;
    switch (kind) {
        case Fieldwork::Trench: return paintTrench(canvas, 15 * flank);
        case Fieldwork::Bunker: return paintBunker(canvas, {0.55 * flank, 0.18});
        case Fieldwork::Pillbox: return paintPillbox(canvas, {-0.55 * flank, 0.22});
        case Fieldwork::Improved: return paintBreastworks(canvas, 60 * variant, ink::sand);
        case Fieldwork::ImprovedInTown: return paintBreastworks(canvas, 60 * variant, concrete);
        case Fieldwork::Obstacles: return paintObstacles(canvas, 15 * variant);
    }
}

}  // namespace

void paintFieldworks(Atlas& atlas) {
    // The count comes from Obstacles, so that has to stay the last kind. A new kind also needs a
    // case in paintFieldwork.
    for (Fieldwork kind : enumValues<Fieldwork, toInt(Fieldwork::Obstacles) + 1>()) {
        for (int variant = 0; variant < tiles3d::fieldworkVariantCount; ++variant) {
            atlas.paint(tiles3d::fieldwork(kind, variant),
                        [&](Canvas& canvas) { paintFieldwork(canvas, kind, variant); });
        }
    }
}

}  // namespace dunmarch::art

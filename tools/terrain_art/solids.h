#pragma once

#include "terrain_art/canvas.h"

namespace dunmarch::art {

/// A building or a block of stone, standing on the ground plan.
struct Block {
    QPointF centre;
    double halfLength;
    double halfDepth;
    /// Of its length, from the horizontal.
    double degrees;
    /// These two are in pixels. A roof without height is flat.
    double wallHeight;
    double roofHeight;
    QColor walls;
    QColor roof;
    /// Rows of windows.
    int storeys = 0;
};

/// In 2D only the roof is seen, squared up to the pixels.
void paintBlock(Canvas& canvas, const Block& block);
/// A tank, chimney or turret. The radius is in the plan, the height in pixels.
void paintCylinder(Canvas& canvas, QPointF spot, double radius, double height, const QColor& colour);

}  // namespace dunmarch::art

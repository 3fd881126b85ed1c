#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

#include "mapview/terrain/terrain_sheets.h"
#include "model/base/random.h"
#include "model/map/hex_direction.h"

namespace dunmarch::art {

/// The ground plan of a hex is a regular hexagon around (0, 0) with its corners at distance 1.
namespace plan {

inline constexpr double apothem = 0.8660254;
/// What stands over the streams of the 2D views keeps within this radius, so that they stay in sight.
inline constexpr double withinStreams = 0.92;

QPointF polar(double radius, double degrees);
QPointF sideMiddle(HexDirection side);
/// Every corner pulled toward the centre, and rounded off.
QPainterPath roundedHex(double radius);
/// How far inside the hex the point lies; negative outside.
double depthInHex(QPointF point);
/// To the nearest of the straight lanes from the centre to these sides; large without any.
double distanceToLanes(QPointF point, DirectionSet lanes);
/// Near the middle of a side, where a road would come in.
bool isAtRoadEnd(QPointF point);

}  // namespace plan

double length(QPointF vector);
QPainterPath pathThrough(const QPolygonF& points);

enum class Projection { Flat, Oblique };

struct Stroke {
    QColor colour;
    double width;
    Qt::PenCapStyle cap = Qt::RoundCap;
    /// Alternating lengths of line and gap, in widths. Empty for a solid line.
    QList<double> dashes;
};

/// One tile while it is painted. The origin is the centre of its hex, and lengths are pixels of the full scale. A tile
/// draws the same random numbers at both scales.
class Canvas {
public:
    Canvas(const Tile& tile, ArtScale scale);

    bool isOblique() const { return projection == Projection::Oblique; }
    ArtScale scale() const { return artScale; }
    /// The size of one pixel of the sheet.
    double pixel() const { return artScale == ArtScale::Half ? 2 : 1; }
    /// The first value for the 2D views, the second for 3D.
    double byView(double flat, double oblique) const { return isOblique() ? oblique : flat; }

    /// Where a point of the ground plan, or one that many pixels above it, is seen.
    QPointF project(QPointF planPoint, double height = 0) const;
    /// The ends of a hexside as the map outlines it, clockwise.
    QLineF hexside(HexDirection side) const;
    bool isOnHex(QPointF point) const;

    double random(double from, double to) { return from + (to - from) * dice.next(); }
    bool chance(double probability) { return dice.next() < probability; }
    /// Points of the plan, from back to front, that keep `spacing` from each other and satisfy `fits`.
    std::vector<QPointF> scatter(double spacing, const std::function<bool(QPointF)>& fits);

    void fill(const QPainterPath& path, const QBrush& brush) { painter.fillPath(path, brush); }
    void polygon(const QPolygonF& corners, const QColor& colour) { fill(pathThrough(corners), colour); }
    void ellipse(QPointF centre, double radiusX, double radiusY, const QColor& colour);
    void disc(QPointF centre, double radius, const QColor& colour) { ellipse(centre, radius, radius, colour); }
    void stroke(const QPainterPath& path, const Stroke& style);
    void line(const QPolygonF& points, const Stroke& style) { stroke(pathThrough(points), style); }

    /// While `draw` runs, coordinates and widths are those of the ground plan.
    void onGround(const std::function<void()>& draw);
    void within(const QPainterPath& clip, const std::function<void()>& draw);
    /// Without antialiasing, for what must not show an edge where it overlaps its like.
    void hardEdged(const std::function<void()>& draw);
    void erasing(const std::function<void()>& draw);

    /// Sets each pixel to the colour that `shader` gives for its centre, unless that is invalid.
    void shade(const std::function<QColor(QPointF)>& shader);
    /// Clears whole pixels, so that the cut shows no seam against the next tile.
    void keepOnly(const std::function<bool(QPointF)>& keep);
    void cutToHex();
    void chequer(const QColor& colour);

    /// What half-covered pixels are blended with.
    QColor backdrop;
    /// Every pixel is either opaque or clear.
    QImage finished() const;

private:
    QPointF centreOfPixel(int x, int y) const { return (QPointF(x + 0.5, y + 0.5) - origin) * pixel(); }
    void withSavedState(const std::function<void()>& change, const std::function<void()>& draw);

    Projection projection;
    ArtScale artScale;
    QPointF origin;
    Random dice;
    QImage picture;
    QPainter painter;
};

}  // namespace dunmarch::art

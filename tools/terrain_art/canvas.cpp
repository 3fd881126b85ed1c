/*
 * Turns drawing in plan or pixel coordinates into the picture of one tile. A point of the plan
 * goes through project to full-scale pixels around the hex's centre, and the painter's transform
 * takes it on to the pixels of the sheet, so the same drawing code serves both scales. The methods
 * that work pixel by pixel write to the picture directly, past the painter's clip and blending.
 * Their place among the other drawing calls therefore matters, and finished belongs at the end.
 */
#include "terrain_art/canvas.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "terrain_art/palette.h"

namespace dunmarch::art {
namespace {

// Measured from the hex's centre in full-scale pixels. The flat hex is 36 wide and 30 high, the
// oblique one 100 by 43.
struct HexShape {
    double tip;
    double halfEdge;
    double halfHeight;
};

constexpr HexShape shapeOf(Projection projection) {
    return projection == Projection::Flat ? HexShape{18, 8, 15} : HexShape{50, 26, 21.5};
}

// Neither scale nor ground condition enters the seed, so a tile keeps its layout under snow. The
// two rounds of mixing spread the nearly equal sums of neighbouring cells far apart.
std::uint32_t seedOf(const Tile& tile) {
    auto seed = static_cast<std::uint32_t>(toInt(tile.sheet) * 4'000'037 + tile.cell.y() * 2003 + tile.cell.x());
    for (int round = 0; round < 2; ++round) seed = (seed ^ seed >> 15) * 2654435761U;
    return seed;
}

}  // namespace

double length(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

QPainterPath pathThrough(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

// Since y grows downward, degrees run clockwise from the right, and -90 is straight up.
QPointF plan::polar(double radius, double degrees) {
    return QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))) * radius;
}

QPointF plan::sideMiddle(HexDirection side) {
    return polar(apothem, 60 * directionIndex(side) - 90);
}

QPainterPath plan::roundedHex(double radius) {
    QPainterPath path(polar(radius * apothem, -30));
    for (int corner = 0; corner < 360; corner += 60) {
        // Both control points sit on the corner, so the curve touches the middles of the sides and
        // bulges to 0.9375 of the radius between them.
        path.cubicTo(polar(radius, corner), polar(radius, corner), polar(radius * apothem, corner + 30));
    }
    return path;
}

double plan::depthInHex(QPointF point) {
    const double y = std::abs(point.y());
    // By symmetry one slanted side stands for four. The first term measures toward the level
    // sides, the second toward the slanted ones; (0.5, 0) lies 0.433 deep and the corner (1, 0)
    // exactly 0.
    return apothem - std::max(y, std::abs(point.x()) * apothem + y / 2);
}

double plan::distanceToLanes(QPointF point, DirectionSet lanes) {
    double nearest = 10;
    for (HexDirection side : lanes) {
        const QPointF along = sideMiddle(side) / apothem;
        // Behind the centre the product is negative and is held at 0, so the distance is then
        // taken to the centre and a lane does not continue on the far side.
        nearest = std::min(nearest, length(point - along * std::max(QPointF::dotProduct(point, along), 0.0)));
    }
    return nearest;
}

bool plan::isAtRoadEnd(QPointF point) {
    return std::ranges::any_of(allDirections,
                               [&](HexDirection side) { return length(point - sideMiddle(side)) < 0.23; });
}

// The order of TerrainSheet decides the view: sheets before Ground3D are flat.
Canvas::Canvas(const Tile& tile, ArtScale scale)
    : backdrop(ink::typicalGround),
      projection(tile.sheet < TerrainSheet::Ground3D ? Projection::Flat : Projection::Oblique),
      artScale(scale),
      origin(-tile.corner(scale)),
      dice(seedOf(tile)),
      picture(tile.source(scale).size(), QImage::Format_ARGB32_Premultiplied) {
    // Where rows are an odd number of pixels high, a hex's centre lies in the middle of a pixel.
    if (isOblique() || scale == ArtScale::Half) origin.ry() += 0.5;

    picture.fill(Qt::transparent);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift is in pixels of the sheet and so must come before the scaling, which would
    // otherwise halve it at half scale.
    painter.translate(origin);
    painter.scale(1 / pixel(), 1 / pixel());
}

QPointF Canvas::project(QPointF planPoint, double height) const {
    const HexShape shape = shapeOf(projection);
    // Chosen so that the middles of the slanted sides land on the map's outline: in 3D, x = 0.75
    // becomes 38, halfway between 26 and 50.
    return {planPoint.x() * (shape.tip + shape.halfEdge) / 1.5,
            planPoint.y() * shape.halfHeight / plan::apothem - height};
}

QLineF Canvas::hexside(HexDirection side) const {
    const auto [tip, edge, half] = shapeOf(projection);
    // Clockwise from the upper left, so that the corner with a side's index is where that side
    // begins.
    const std::array<QPointF, directionCount> corners{
        {{-edge, -half}, {edge, -half}, {tip, 0}, {edge, half}, {-edge, half}, {-tip, 0}}};
    return {corners[directionIndex(side)], corners[directionIndex(side.clockwise())]};
}

bool Canvas::isOnHex(QPointF point) const {
    // Odd row heights put neighbouring columns half a pixel out of true; a little overlap closes the gaps.
    const double overlap = isOblique() || artScale == ArtScale::Half ? 0.4 * pixel() : 0.01;
    const auto [tip, edge, half] = shapeOf(projection);
    const double y = std::abs(point.y());
    // The half width shrinks evenly from the tip to the edge: in 3D it is 38 at a height of 10.75,
    // before the overlap.
    return y < half && std::abs(point.x()) <= tip - (tip - edge) * y / half + overlap;
}

// Throws random points and keeps those that pass, so the number found varies and may be zero.
// Points come from a square larger than the hex, and `fits` has to reject those outside.
std::vector<QPointF> Canvas::scatter(double spacing, const std::function<bool(QPointF)>& fits) {
    constexpr int attempts = 1500;
    std::vector<QPointF> points;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QPointF point{random(-1, 1), random(-1, 1)};
        const auto isNear = [&](QPointF other) { return length(other - point) < spacing; };
        if (fits(point) && std::ranges::none_of(points, isNear)) points.push_back(point);
    }
    std::ranges::stable_sort(points, {}, &QPointF::y);
    return points;
}

void Canvas::ellipse(QPointF centre, double radiusX, double radiusY, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    fill(path, colour);
}

void Canvas::stroke(const QPainterPath& path, const Stroke& style) {
    // Qt follows curves only to a fraction of a unit, which is too coarse for the ground plan.
    constexpr double enlargement = 50;
    QPen pen(style.colour, style.width * enlargement, Qt::SolidLine, style.cap, Qt::RoundJoin);
    if (!style.dashes.isEmpty()) {
        pen.setDashPattern(style.dashes);
        // A round join would swell a short dash on a bend into a disc.
        pen.setJoinStyle(Qt::BevelJoin);
    }
    const QTransform enlarge = QTransform::fromScale(enlargement, enlargement);
    // The outline is built on the enlarged path and shrunk back before filling. A width of 0.26 in
    // the plan is stroked as 13 units.
    fill(enlarge.inverted().map(QPainterPathStroker(pen).createStroke(enlarge.map(path))), style.colour);
}

void Canvas::withSavedState(const std::function<void()>& change, const std::function<void()>& draw) {
    painter.save();
    change();
    draw();
    painter.restore();
}

void Canvas::onGround(const std::function<void()>& draw) {
    // In 3D a unit is about 50.7 pixels across but 24.8 down, so circles drawn here lie flat as
    // ellipses.
    const QPointF unit = project({1, 1});
    withSavedState([&] { painter.scale(unit.x(), unit.y()); }, draw);
}

void Canvas::within(const QPainterPath& clip, const std::function<void()>& draw) {
    // Intersecting lets nested clips narrow each other. The path is read in the coordinates in
    // force at the call, which are those of the plan inside onGround.
    withSavedState([&] { painter.setClipPath(clip, Qt::IntersectClip); }, draw);
}

void Canvas::hardEdged(const std::function<void()>& draw) {
    withSavedState([&] { painter.setRenderHint(QPainter::Antialiasing, false); }, draw);
}

void Canvas::erasing(const std::function<void()>& draw) {
    // Takes away cover in proportion to the opacity of what is drawn; its hue does not matter.
    withSavedState([&] { painter.setCompositionMode(QPainter::CompositionMode_DestinationOut); }, draw);
}

void Canvas::shade(const std::function<QColor(QPointF)>& shader) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const QColor colour = shader(centreOfPixel(x, y)); colour.isValid())
                picture.setPixelColor(x, y, colour);
        }
    }
}

void Canvas::keepOnly(const std::function<bool(QPointF)>& keep) {
    // An invalid colour makes shade leave the pixel alone, while a transparent one replaces it and
    // so clears it.
    shade([&](QPointF point) { return keep(point) ? QColor() : QColor(Qt::transparent); });
}

void Canvas::cutToHex() {
    keepOnly([this](QPointF point) { return isOnHex(point); });
}

void Canvas::chequer(const QColor& colour) {
    for (int y = 0; y < picture.height(); ++y) {
        // Counts pixels of the sheet at either scale and replaces what was there, beyond the hex
        // too, so a cut to the hex has to follow it.
        for (int x = y % 2; x < picture.width(); x += 2) picture.setPixelColor(x, y, colour);
    }
}

QImage Canvas::finished() const {
    // A pixel with a cover of 0.25 turns clear; one with 0.5 becomes an opaque blend, half of it
    // backdrop.
    constexpr double leastCover = 0.28;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QColor colour = result.pixelColor(x, y);
            const double cover = colour.alphaF();
            result.setPixelColor(x, y,
                                 cover < leastCover ? QColor(Qt::transparent) : ink::mix(backdrop, colour, cover));
        }
    }
    return result;
}

}  // namespace dunmarch::art

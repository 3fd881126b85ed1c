/*
 * Paints a landscape in layers that are meant to be stacked from back to front: sky, mountains,
 * plain, arrows of advance and a dark ridge in front. A Light supplies the colours of the distant
 * layers, and two of them can be blended to change the time of day. The plain and the arrows are
 * laid out in ground coordinates and pass through project(), while the sky, mountains and ridge
 * are given directly in picture coordinates. Noise and dice take fixed seeds, so the layout does
 * not depend on the light.
 */
#include "media/picture/landscape.h"

#include <QtMath>
#include <array>

#include "media/picture/figures.h"
#include "media/picture/print_style.h"
#include "media/variation.h"

namespace dunmarch::art {
namespace {

constexpr double sceneWidth = sceneSize.width();
constexpr double sceneHeight = sceneSize.height();

/// The land below a skyline.
QPolygonF landBelow(const std::function<double(double)>& skyline, double bottom) {
    // Starts with the two bottom corners, right then left, so that the skyline can follow from
    // left to right without the outline crossing itself.
    QPolygonF outline{{sceneWidth, bottom}, {0, bottom}};
    for (double x = 0; x <= sceneWidth; x += 3) outline << QPointF(x, skyline(x));
    return outline;
}

/// Sharp peaks and saddles between 0 and 1, with finer and finer crags on them.
double crags(int seed, double position) {
    double height = 0;
    for (int octave = 0; octave < 4; ++octave) {
        const double scale = std::pow(2.3, octave);
        const double along = position * scale;
        // The cast rounds towards zero, so `position` must not be negative, or the interpolation
        // would leave its interval.
        const int step = static_cast<int>(along);
        // The four weights come to about 0.58 + 0.25 + 0.11 + 0.05 = 0.99, which keeps the height
        // below 1 as long as scatter() stays between 0 and 1. Linear interpolation leaves the
        // kinks that make the peaks sharp.
        height +=
            0.58 / scale * std::lerp(scatter(seed + octave, step), scatter(seed + octave, step + 1), along - step);
    }
    return height;
}

void drawClouds(QPainter& painter, const Light& light) {
    constexpr auto banks = std::to_array<QRectF>(
        {{40, 282, 300, 9}, {880, 270, 280, 9}, {470, 312, 230, 7}, {790, 332, 250, 7}, {190, 326, 170, 6}});
    const PainterScope scope(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(translucent(light.sun, 0.3));
    for (const QRectF& bank : banks) {
        const double radius = bank.height() / 2;
        painter.drawRoundedRect(bank, radius, radius);
        // A shorter streak below the first: the bank at x = 40 with width 300 gets one that starts
        // at 40 + 135 + 34 = 209 and is 165 wide.
        painter.drawRoundedRect(bank.adjusted(0.45 * bank.width(), 0, 0, 0).translated(34, 3 * radius), radius, radius);
    }
}

// On the plain, x runs to the right of the viewer and y away from him.
constexpr double hexRadius = 0.6;
constexpr double nearEdge = 4.5;
constexpr double farEdge = 29;

// Perspective division: one ground unit across is 64 pixels at distance 10 and 32 at distance 20,
// while the height in the picture goes from 577 to 474.5, towards 372 far away. The distance must
// be greater than zero.
QPointF project(QPointF ground) {
    return {sceneWidth / 2 + 640 * ground.x() / ground.y(), 372 + 2050 / ground.y()};
}

// Projecting the corners is enough, since this mapping keeps straight edges straight.
QPolygonF project(QPolygonF ground) {
    for (QPointF& point : ground) point = project(point);
    return ground;
}

// Gives the x of the river's middle at a distance. Both coverAt() and drawRiver() use it, so the
// strip kept free of woods and houses follows the water.
double riverAt(double distance) {
    return 1.5 + 0.13 * distance + 1.05 * std::sin(0.62 * distance + 1.2);
}

QColor lit(const QColor& colour, const Light& light, double distance) {
    // Gloom is mixed in before haze, so that distant ground fades to the haze colour itself and
    // not to a darkened one.
    return blend(blend(colour, inkColour, light.gloom), light.haze, 0.85 * ease(3, farEdge + 2, distance));
}

enum class Cover { Field, Wood, Village };

struct Plot {
    QPointF centre;
    Cover cover;
    int seed;
};

Cover coverAt(QPointF centre) {
    constexpr auto villages = std::to_array<QPointF>({{5.6, 12.4}, {-3.6, 17.5}});
    // Tested first, so that the river's strip stays field even where a village or wood would
    // match.
    if (std::abs(centre.x() - riverAt(centre.y())) < 0.9) return Cover::Field;
    for (const QPointF village : villages) {
        // The limit is 1.02, just under the 1.04 between neighbouring hex centres, so a village
        // covers a small cluster around its point.
        if (QLineF(centre, village).length() < 1.7 * hexRadius) return Cover::Village;
    }
    const double woodiness =
        wander(11, centre.x() / 1.7 + centre.y() / 3) * wander(12, centre.y() / 1.3 - centre.x() / 4);
    return woodiness > 0.42 && centre.y() > 10.5 && centre.y() < 22 ? Cover::Wood : Cover::Field;
}

/// The visible hexes, the farthest first.
std::vector<Plot> plots() {
    std::vector<Plot> all;
    const double halfHeight = hexRadius * std::numbers::sqrt3 / 2;
    for (int row = static_cast<int>(farEdge / halfHeight); row * halfHeight > nearEdge; --row) {
        // Farther rows need more columns to span the picture: row 55, the farthest, gets 33 to
        // either side and row 9, the nearest, gets 7.
        const int reach = static_cast<int>(row * halfHeight / hexRadius / 1.5) + 2;
        for (int column = -reach; column <= reach; ++column) {
            const QPointF centre(1.5 * hexRadius * column, row * halfHeight);
            // Rows are half a hex apart, and keeping the even sums offsets alternate columns by
            // that half, which gives the honeycomb. The seed is unique because columns stay within
            // 33 of zero, well under half the 100 between rows.
            if ((row + column) % 2 == 0) all.push_back({centre, coverAt(centre), 100 * row + column});
        }
    }
    return all;
}

void drawField(QPainter& painter, const Light& light, const Plot& plot) {
    constexpr auto crops = std::to_array<QRgb>({0xb9a868, 0xa9a265, 0x949a60, 0xc7b274, 0x9fa064, 0x879159});
    constexpr QRgb woodFloor = 0x667550;
    // Relies on scatter() staying below 1; a result of 1 would index one past the last crop.
    const auto crop = static_cast<std::size_t>(scatter(13, plot.seed) * crops.size());
    const double distance = plot.centre.y();
    painter.setBrush(lit(plot.cover == Cover::Wood ? woodFloor : crops[crop], light, distance));
    // The border thins with distance like the hex itself, from 2 pixels at distance 5 to 0.5 at
    // 20.
    painter.setPen(QPen(lit(paperColour.darker(106), light, distance), 10 / distance));
    painter.drawPolygon(project(hexagon(plot.centre, hexRadius)));
}

void drawRiver(QPainter& painter, const Light& light) {
    const auto ribbon = [](double halfWidth) {
        QPolygonF banks;
        for (double distance = nearEdge; distance < farEdge; distance += 0.1) {
            // Adding the right bank at the end and the left bank at the front yields one closed
            // outline: down the left bank to the viewer and back up the right.
            banks.append({riverAt(distance) + halfWidth, distance});
            banks.prepend({riverAt(distance) - halfWidth, distance});
        }
        return project(banks);
    };
    // The wider ribbon goes first; the water drawn over it leaves 0.07 ground units of bank on
    // either side.
    fillPolygon(painter, ribbon(0.33),
                verticalFade(horizon, sceneHeight, {light.haze, lit(0x55654c, light, 9), lit(0x55654c, light, 5)}));
    fillPolygon(painter, ribbon(0.26),
                verticalFade(horizon, sceneHeight, {light.sun, blend(light.sun, light.zenith, 0.35), light.zenith}));
}

void drawTreesAndHouses(QPainter& painter, const Light& light, const Plot& plot) {
    if (plot.cover == Cover::Field) return;
    const int count = plot.cover == Cover::Wood ? 7 : 3;
    Dice dice(plot.seed);
    for (int i = 0; i < count; ++i) {
        // The second coordinate falls as `i` grows, so the objects of a plot are also drawn from
        // far to near and nearer ones overlap those behind.
        const QPointF spot = plot.centre + hexRadius * QPointF(dice.between(-0.7, 0.7), 0.6 - 1.2 * i / count);
        const Placement placement{project(spot), dice.between(2.6, 3.6) / spot.y()};
        if (plot.cover == Cover::Wood) {
            drawFigure(painter, figures::broadleaf, placement, lit(i % 2 == 0 ? 0x3d5243 : 0x4d6148, light, spot.y()));
        } else {
            // A plot gets at most one tower, as its farthest building, and only if its seed is
            // divisible by 3.
            const Figure building = i == 0 && plot.seed % 3 == 0 ? figures::tower : figures::house;
            drawFigure(painter, building, placement, lit(i % 2 == 0 ? 0x6b4a3e : 0x8c624a, light, spot.y()));
        }
    }
}

/// A bent arrow along the parabola from `tail` to `tip` that `bend` pulls on, drawn as far as `progress`.
QPolygonF arrow(QPointF tail, QPointF bend, QPointF tip, double progress) {
    constexpr int steps = 24;
    constexpr double headLength = 1.1;
    QPolygonF outline;
    for (int step = 0; step <= steps; ++step) {
        // The curve is cut at `progress` and not squeezed, so a growing arrow stays on the same
        // path with its head at the current end.
        const double t = progress * step / steps;
        const QPointF point = (1 - t) * (1 - t) * tail + 2 * t * (1 - t) * bend + t * t * tip;
        // This is half the curve's derivative, which suffices because only the direction is used.
        // It must not be zero, so `bend` has to differ from `tail` and `tip`.
        const QPointF heading = (1 - t) * (bend - tail) + t * (tip - bend);
        const QPointF ahead = heading / std::hypot(heading.x(), heading.y());
        const QPointF across(-ahead.y(), ahead.x());
        const double halfWidth = std::lerp(0.42, 0.28, t);
        outline.append(point + halfWidth * across);
        outline.prepend(point - halfWidth * across);
        // The head joins the two edges: the edge appended last leads to the tip, and closing the
        // polygon leads back to the edge prepended last.
        if (step == steps) outline << point + 0.75 * across << point + headLength * ahead << point - 0.75 * across;
    }
    return outline;
}

}  // namespace

Light blend(const Light& from, const Light& to, double part) {
    return {blend(from.zenith, to.zenith, part),
            blend(from.sky, to.sky, part),
            blend(from.glow, to.glow, part),
            blend(from.sun, to.sun, part),
            blend(from.haze, to.haze, part),
            std::lerp(from.gloom, to.gloom, part),
            from.sunPosition + part * (to.sunPosition - from.sunPosition)};
}

void drawSky(QPainter& painter, const Light& light) {
    constexpr double sunRadius = 66;
    painter.fillRect(
        QRectF(0, 0, sceneWidth, horizon),
        verticalFade(0, horizon - 50, {light.zenith, blend(light.zenith, light.sky, 0.4), light.sky, light.glow}));
    // The halos are translucent and nested, so they add up towards the sun. The largest is also
    // the faintest, 0.26 / 7.4 or about 0.035, against about 0.16 for the smallest.
    for (const double halo : {7.4, 5.4, 3.8, 2.5, 1.6}) {
        fillPolygon(painter, hexagon(light.sunPosition, halo * sunRadius), translucent(light.sun, 0.26 / halo));
    }
    fillPolygon(painter, hexagon(light.sunPosition, sunRadius), light.sun);
    drawClouds(painter, light);
}

void drawMountains(QPainter& painter, const Light& light) {
    struct Range {
        int seed;
        double height;
        double peakSpacing;
        double darkness;
    };
    // Ordered from the farthest range to the nearest, each lower and darker than the one behind,
    // so the ranges behind remain visible above it.
    for (const Range range : {Range{21, 150, 120, 0.3}, Range{37, 105, 150, 0.52}, Range{54, 52, 170, 0.74}}) {
        const auto skyline = [&](double x) {
            // Lowers the ranges around x = 800 to form a pass there.
            const double pass = 0.55 + 0.45 * ease(0, 420, std::abs(x - 800));
            return horizon - range.height * pass * (0.12 + crags(range.seed, x / range.peakSpacing));
        };
        const QColor rock = blend(light.haze, light.zenith, range.darkness);
        // The extra pixel below the horizon overlaps the plain, so no gap shows between them.
        fillPolygon(painter, landBelow(skyline, horizon + 1),
                    verticalFade(horizon - range.height, horizon, {rock, rock, blend(rock, light.haze, 0.55)}));
    }
}

void drawPlain(QPainter& painter, const Light& light) {
    // Built on the first call and kept for later frames; this works because plots do not depend on
    // the light.
    static const std::vector<Plot> plain = plots();
    const PainterScope scope(painter);
    painter.setClipRect(QRectF(0, horizon, sceneWidth, sceneHeight - horizon));
    for (const Plot& plot : plain) drawField(painter, light, plot);
    drawRiver(painter, light);
    // The ground is clipped at the horizon, but trees and towers may rise above it. They get a
    // second pass after the river, so that neither water nor nearer fields paint over them.
    painter.setClipping(false);
    for (const Plot& plot : plain) drawTreesAndHouses(painter, light, plot);
}

void drawAdvance(QPainter& painter, Side side, double progress) {
    // The arrow is built on the ground and projected afterwards, so it narrows with distance and
    // appears to lie flat on the plain.
    const QPolygonF outline = project(side == 0 ? arrow({-2.6, 6.2}, {-1.9, 10.2}, {1.3, 11.2}, progress)
                                                : arrow({8.2, 8.2}, {5.4, 7.6}, {3.9, 8.8}, progress));
    const PainterScope scope(painter);
    painter.setOpacity(ease(0, 0.2, progress));
    fillPolygon(painter, outline.translated(0, 4), translucent(inkColour, 0.3));
    painter.setPen(QPen(paperColour, 1.5));
    painter.setBrush(sideColours[side]);
    painter.drawPolygon(outline);
}

QPointF ridgeCrest(double x) {
    // Picture y grows downwards, so the 104 term makes the ridge fall towards the right and the 26
    // term lifts it again near the right edge.
    return {x, 566 + 104 * ease(60, 900, x) - 26 * ease(940, 1250, x) + 5 * wander(61, x / 90)};
}

double ridgeSlope(double x) {
    // Measured over 100 pixels to smooth out small bumps. A positive angle means falling to the
    // right, which matches the clockwise tilt of a Placement.
    return qRadiansToDegrees(std::atan2(ridgeCrest(x + 50).y() - ridgeCrest(x - 50).y(), 100));
}

void drawRidge(QPainter& painter) {
    fillPolygon(painter, landBelow([](double x) { return ridgeCrest(x).y(); }, sceneHeight), inkColour);

    Dice dice(62);
    // The step is at least 1, which bounds the number of grass blades and lets the loop end.
    for (double x = 0; x < sceneWidth; x += dice.between(1, 7)) {
        // Roots sit 2 pixels below the crest, so the blades merge with the ridge and leave no gap.
        const QPointF root = ridgeCrest(x) + QPointF(0, 2);
        const double height = dice.between(2, 13) * wander(63, x / 25);
        fillPolygon(painter,
                    {root - QPointF(1.2, 0), root + QPointF(dice.between(-2, 4), -height - 2), root + QPointF(1.2, 0)},
                    inkColour);
    }
    for (const auto& [x, scale] : {std::pair{36, 2.3}, {84, 1.6}, {1128, 0.9}, {1166, 1.35}}) {
        drawFigure(painter, figures::pine, {ridgeCrest(x), scale}, inkColour);
    }
}

}  // namespace dunmarch::art

// The ground of each level and condition, open water, and the shade.

#include <cmath>

#include "mapview/terrain/terrain_tiles.h"
#include "model/map/hex_map.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"
#include "terrain_art/scenery.h"

namespace dunmarch::art {
namespace {

/// From meadow green through straw to bare upland.
constexpr std::array<QColor, HexMap::elevationCount> levelColours{{
    {170, 192, 136},
    {183, 200, 143},
    {196, 207, 150},
    {208, 212, 157},
    {219, 215, 163},
    {221, 208, 155},
    {217, 199, 146},
    {211, 189, 137},
    {204, 178, 129},
    {196, 167, 123},
    {187, 157, 119},
    {179, 150, 120},
    {176, 153, 132},
    {186, 171, 157},
}};

// Pulls the colour part of the way toward that of the condition. Soft ground turns the lowest
// level from (170, 192, 136) into (156, 180, 128). Conditions without a case keep the colour as it
// is.
QColor weathered(const QColor& colour, GroundCondition condition) {
    switch (condition) {
        case GroundCondition::Soft: return ink::mix(colour, {112, 140, 104}, 0.24);
        case GroundCondition::Mud: return ink::mix(colour, {138, 112, 82}, 0.48);
        case GroundCondition::Snow: return ink::mix(colour, ink::snow, 0.72);
        default: return colour;
    }
}

// The level must lie within levelColours, as the index is not checked. Wintry ground ignores that
// table and whitens with height instead: the share is 0 at level 0, 0.2 at level 1 and 0.49 at
// level 3, so the steps shrink as the ground rises.
QColor levelColour(int level, GroundCondition condition) {
    if (!isWintry(condition)) return weathered(levelColours[level], condition);
    return ink::mix({204, 215, 226}, {253, 253, 251}, 1 - std::pow(0.8, level));
}

/// A wash of colour with the grain of paper. Its blotches fade toward the rim, so that neighbours meet without a seam.
void washHex(Canvas& canvas, const QColor& colour, double blotchiness = 0.05) {
    canvas.shade([&](QPointF) { return colour; });
    canvas.onGround([&] {
        for (QPointF spot : canvas.scatter(0.3, [](QPointF point) { return plan::depthInHex(point) > 0.12; })) {
            // A spot 0.2 deep gets a radius of 0.3; from a depth of 0.32 on, the cap of 0.42
            // holds.
            const double radius = std::min(plan::depthInHex(spot) + 0.1, 0.42);
            QColor tint = ink::lit(colour, canvas.random(-blotchiness, blotchiness * 2));
            QRadialGradient blotch(spot, radius);
            blotch.setColorAt(0, tint);
            // The gradient already holds its own copy of the opaque tint, so this clears the outer
            // stop alone. Beyond the radius the gradient stays clear, which is why the fill below
            // can take in more than the hex.
            tint.setAlpha(0);
            blotch.setColorAt(1, tint);
            canvas.fill(plan::roundedHex(2), blotch);
        }
    });
    for (int specks = canvas.isOblique() ? 420 : 150; specks > 0; --specks) {
        // Braces make the two random calls run left to right, so x is drawn before y under any
        // compiler.
        const QPointF speck{canvas.random(-1, 1), canvas.random(-1, 1)};
        const QColor grain = canvas.chance(0.5) ? QColor(255, 255, 235, 26) : QColor(50, 60, 30, 15);
        canvas.ellipse(canvas.project(speck), canvas.byView(0.8, 1.4), 0.7, grain);
    }
}

/// The sides of a raised hex, lit from the left. Their strata repeat with each level.
void paintSkirt(Canvas& canvas, const QColor& surface) {
    // The outline below the hex is worked out for the right half and mirrored through the absolute
    // x. It relies on clockwise hexsides: the lower right one starts at the right corner, and the
    // bottom one starts where that ends.
    const QLineF bottom = canvas.hexside(HexDirection::Down);
    const QLineF slope = canvas.hexside(HexDirection::DownRight);
    const QColor soil = ink::mix(surface, ink::earth, 0.55);
    canvas.shade([&](QPointF point) -> QColor {
        // Points on the hex get an invalid colour rather than a transparent one, because the wash
        // and the detail are already painted there. Transparent is for what lies outside the
        // skirt.
        if (canvas.isOnHex(point)) return {};

        const double x = std::abs(point.x());
        // The slope's height is 0 at the right corner and grows toward the middle, until the flat
        // bottom side takes over as the smaller value.
        const double rim = std::min(bottom.y1(), (slope.x1() - x) * slope.dy() / -slope.dx());
        if (point.y() < 0 || x > slope.x1() || point.y() - rim > 19.5) return Qt::transparent;

        const double facing = x < bottom.x1() ? -0.08 : point.x() < 0 ? 0.02 : -0.22;
        // Adding 6 keeps the remainder positive for points just above the rim: -0.3 gives 5.7 / 6
        // = 0.95. At 9 pixels down it is 15 mod 6 = 3, so 0.5. Each band darkens downward and then
        // starts afresh.
        const double stratum = std::fmod(point.y() - rim + 6, 6) / 6;
        return ink::lit(soil, facing - 0.07 * stratum + canvas.random(-0.015, 0.015));
    });
}

void paintHex(Atlas& atlas, const Tile& tile, GroundCondition condition, const QColor& colour,
              const Atlas::Painter& detail = {}) {
    // The order matters: the detail goes over the wash, and the edge is settled last. The oblique
    // view must not be cut to the hex, since its skirt lies outside.
    const auto painter = [&](Canvas& canvas) {
        washHex(canvas, colour, condition == GroundCondition::Mud ? 0.09 : 0.045);
        if (detail) detail(canvas);
        canvas.isOblique() ? paintSkirt(canvas, colour) : canvas.cutToHex();
    };
    atlas.paint(tile, painter, condition);
}

void paintWavelets(Canvas& canvas, double spacing, const QColor& colour) {
    const double half = canvas.byView(2.6, 5);
    for (QPointF spot : canvas.scatter(spacing, [](QPointF point) { return plan::depthInHex(point) > 0.17; })) {
        const QPointF centre = canvas.project(spot);
        QPainterPath wave(centre - QPointF(half, 0));
        // Both control points share the middle x, one above and one below, which bends the line
        // into a flat S.
        wave.cubicTo(centre + QPointF(0, -2), centre + QPointF(0, 2), centre + QPointF(half, 0));
        canvas.stroke(wave, {colour, 0.8});
    }
}

void paintWater(Canvas& canvas) {
    washHex(canvas, ink::water, 0.025);
    paintWavelets(canvas, 0.75, ink::mix(ink::water, ink::ripple, 0.7));
    canvas.cutToHex();
}

void paintShade(Canvas& canvas) {
    canvas.chequer({44, 48, 56});
    canvas.cutToHex();
}

void paintCondition(Atlas& atlas, GroundCondition condition) {
    const QColor sand = weathered(ink::sand, condition);
    const auto ripples = [&](Canvas& canvas) { paintWavelets(canvas, 0.42, ink::mix(sand, ink::earth, 0.35)); };

    for (int variant = 0; variant < tiles2d::groundVariantCount; ++variant) {
        for (int level = 0; level < HexMap::elevationCount; ++level) {
            paintHex(atlas, tiles2d::ground.at(variant, level), condition, levelColour(level, condition));
        }
        paintHex(atlas, tiles2d::ground.at(variant, tiles2d::sandRow), condition, sand, ripples);
    }

    for (int variant = 0; variant < variantCount; ++variant) {
        const auto tile = [variant](int row) { return tiles3d::ground.at(variant, row); };
        for (int level = 0; level < HexMap::elevationCount; ++level) {
            paintHex(atlas, tile(level), condition, levelColour(level, condition));
        }
        paintHex(atlas, tile(tiles3d::sandRow), condition, sand, ripples);
        // Wetland takes the same base colour in all four conditions, as does the impassible tile
        // below; the condition still sets how blotchy they are.
        paintHex(atlas, tile(tiles3d::wetlandRow), condition, ink::wetland, paintMarsh);
        paintHex(atlas, tile(tiles3d::roughRow), condition, weathered({194, 186, 150}, condition), paintBoulders);
    }
    paintHex(atlas, tiles3d::impassible, condition, ink::lit(ink::rock, -0.3), paintCrags);
    for (ArtScale scale : allArtScales) atlas.paint(tiles3d::shade(scale), paintShade, condition);
}

}  // namespace

void paintGround(Atlas& atlas) {
    using enum GroundCondition;
    for (GroundCondition condition : {Normal, Soft, Mud, Snow}) paintCondition(atlas, condition);

    // Water and the 2D tiles for impassible ground and shade are painted once, without a
    // condition. Their 3D counterparts for impassible ground and shade are painted per condition
    // above.
    for (int variant = 0; variant < variantCount; ++variant) {
        atlas.paint(tiles2d::water(variant), paintWater);
        atlas.paint(tiles3d::water.at(variant, 0), paintWater);
    }
    paintHex(atlas, tiles2d::impassible, Normal, ink::lit(ink::rock, -0.3), paintCrags);
    for (ArtScale scale : allArtScales) atlas.paint(tiles2d::shade(scale), paintShade);
}

}  // namespace dunmarch::art

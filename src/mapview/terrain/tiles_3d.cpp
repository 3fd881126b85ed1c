/*
 * Builds up one hex of the 3D view at a time, starting with drawHex3D and working from the ground
 * to the buildings and woods on top. The height difference to each neighbour, given by rise,
 * steers much of it: how far the ground must reach down, which of two hexes draws a shared dike,
 * and whether a ditch or crossing behind the hex can be seen. Tiles overlap, so calls that lay
 * ground must come before those that put something on it. Improved positions are drawn by a
 * separate call and go to the second surface.
 */
#include <algorithm>

#include "mapview/map_view_terrain.h"
#include "mapview/terrain/linear_pieces.h"

namespace dunmarch {
namespace {

using tiles3d::Fieldwork;
using tiles3d::Wall;

// From back to front.
constexpr std::array upperSides{HexDirection::UpLeft, HexDirection::Up, HexDirection::UpRight};
constexpr std::array lowerSides{HexDirection::DownRight, HexDirection::DownLeft, HexDirection::Down};

// The level matters in the default case alone. Wetland, sand and rough ground have one row for any
// elevation, and impassible ground has a single tile without variants.
Tile groundTile(Terrain terrain, int level, int variant) {
    switch (terrain) {
        case Terrain::Marsh:
        case Terrain::Swamp: return tiles3d::ground.at(variant, tiles3d::wetlandRow);
        case Terrain::Beach:
        case Terrain::Sand: return tiles3d::ground.at(variant, tiles3d::sandRow);
        case Terrain::Rough: return tiles3d::ground.at(variant, tiles3d::roughRow);
        case Terrain::Impassible: return tiles3d::impassible;
        default: return tiles3d::ground.at(variant, level);
    }
}

}  // namespace

void MapViewTerrain::drawHex3D(HexCoord hex) {
    if (terrainAt(hex) == Terrain::Water) {
        // The water tile covers no levels below itself, so even a drop of one level needs ground
        // beneath it. That ground goes first, because the water is laid over it.
        drawFoundation3D(hex, 0);
        drawTile(tiles3d::water.at(hexVariant(hex, variantCount), 0), hex);
        drawWalls3D(hex, HexsideFeature::Dike);
    } else {
        drawGround3D(hex);
        drawCover(tiles3d::lowCover, hex);
    }
    if (showsTrench(hex)) drawFieldwork(Fieldwork::Trench, hex, BackSurface::First);
    drawRoads3D(hex);
    drawFeatures3D(hex);
}

// A drop that is deeper than the hex's own tile reaches would leave a hole: more ground is stacked under it.
void MapViewTerrain::drawFoundation3D(HexCoord hex, int levelsCovered) {
    // Starting from 0 ignores neighbours that are level or higher, for which -rise is not
    // positive.
    int deepest = 0;
    for (HexDirection side : lowerSides) deepest = std::max(deepest, -rise(hex, side));

    // The lowest tile is drawn first and the higher ones overlap it. If skirtLevels were 2, a land
    // hex with a drop of 5 would get tiles pushed down by 3 and then 1 levels; its own tile covers
    // the last 2.
    for (int reach = deepest; reach > levelsCovered; reach -= tiles3d::skirtLevels) {
        Tile tile = groundTile(terrainAt(hex), map.elevationIndex(hex), hexVariant(hex, variantCount));
        tile.nudge = {0, std::max(reach - tiles3d::skirtLevels, 0) * elevationStep()};
        drawTile(tile, hex);
    }
}

void MapViewTerrain::drawGround3D(HexCoord hex) {
    drawFoundation3D(hex, tiles3d::skirtLevels);
    drawTile(groundTile(terrainAt(hex), map.elevationIndex(hex), hexVariant(hex, variantCount)), hex);
    drawWalls3D(hex, HexsideFeature::Embankment);
    drawWalls3D(hex, HexsideFeature::Dike);
    drawDrops3D(hex, HexsideFeature::Escarpment);
    drawDrops3D(hex, HexsideFeature::Cliff);
}

void MapViewTerrain::drawWalls3D(HexCoord hex, HexsideFeature feature) {
    const DirectionSet sides = sidesWith(hex, feature);
    if (sides.isEmpty()) return;

    // Both hexes carry a dike. The lower one draws it; on level ground, the one in front.
    const bool isDike = feature == HexsideFeature::Dike;
    const Wall wall = isDike ? Wall::Dike : Wall::Embankment;
    for (HexDirection side : upperSides) {
        // On level ground the front hex sees a rise of 0 on its upper side and draws the dike,
        // while the hex behind sees 0 on its lower side and skips it. The two comparisons must
        // stay complementary, or a dike is drawn twice or not at all.
        if (sides.has(side) && (!isDike || rise(hex, side) >= 0)) drawTile(tiles3d::wall(wall, side), hex);
    }
    for (HexDirection side : lowerSides) {
        // At the map edge there is no hex in front to draw the dike, so this one does.
        if (sides.has(side) && (!isDike || rise(hex, side) > 0 || !map.neighbor(hex, side))) {
            drawTile(tiles3d::wall(wall, side), hex);
        }
    }
}

void MapViewTerrain::drawDrops3D(HexCoord hex, HexsideFeature feature) {
    for (HexDirection side : {HexDirection::DownLeft, HexDirection::Down, HexDirection::DownRight}) {
        // The feature belongs to the hex at its foot.
        const int levels = -rise(hex, side);
        // The side is looked up from the neighbour's end: if the hex below Down lies two levels
        // lower and has a cliff on its Up side, this hex draws a drop of two levels towards Down.
        if (levels > 0 && sidesWith(adjacentHex(hex, side), feature).has(side.opposite())) {
            drawTile(tiles3d::drop(feature, side, levels), hex);
        }
    }
}

void MapViewTerrain::drawRoads3D(HexCoord hex) {
    drawRoadTiles(tiles3d::roads, hex);
    // These come between roads and rails, so they lie over the roads but under the tracks.
    for (const tiles3d::LinearFeature& kind : tiles3d::linearFeatures) drawLinearFeature3D(hex, kind);
    drawRailTile(tiles3d::roads, hex);
    drawCrossings3D(hex);
    if (const auto direction = bridgeAcrossWater(hex)) drawTile(tiles3d::bridge(*direction, bridgeRepair(hex)), hex);
}

void MapViewTerrain::drawLinearFeature3D(HexCoord hex, const tiles3d::LinearFeature& kind) {
    if (sidesWith(hex, kind.feature).isEmpty()) return;

    for (const auto [piece, flank] : linearPieces(map, groundCondition(), hex, kind)) {
        drawTile(tiles3d::piece(kind.sheet, piece, flank), hex);
    }
}

// Anti-tank ditches, fords and bridges. They are hidden where the ground falls away behind the hex.
void MapViewTerrain::drawCrossings3D(HexCoord hex) {
    const DirectionSet ditches = antiTankDitchSides(hex);
    for (HexDirection side : upperSides) {
        if (!ditches.has(side) || rise(hex, side) < 0) continue;
        // Damage to the hexside fills the ditch in, whereas a damaged crossing below keeps its
        // kind and changes its repair state.
        drawTile(tiles3d::wall(isHexsideDamaged(hex, side) ? Wall::FilledDitch : Wall::AntiTankDitch, side), hex);
    }
    for (const FeatureRow& kind : tiles3d::crossingRows) {
        const DirectionSet sides = sidesWith(hex, kind.feature);
        for (HexDirection side : tiles3d::crossingSides) {
            if (!sides.has(side) || rise(hex, side) < 0) continue;
            drawTile(tiles3d::crossing(kind, side, isHexsideDamaged(hex, side) ? Repair::Damaged : Repair::Intact),
                     hex);
        }
    }
}

void MapViewTerrain::drawFeatures3D(HexCoord hex) {
    if (const Terrain terrain = terrainAt(hex); isBuiltUp(terrain) && isRubble(hex)) {
        drawTile(tiles3d::rubble(terrain, hexVariant(hex, rubbleVariantCount)), hex);
    } else {
        drawCover(tiles3d::highCover, hex);
    }
}

void MapViewTerrain::drawFieldwork(Fieldwork kind, HexCoord hex, BackSurface target) {
    // The variant depends on the position alone, so a hex keeps its picture from one redraw to the
    // next. With three variants, hex (4, 3) takes 7 % 3 = 1. The sum must not be negative, or the
    // index would be too.
    drawTile(tiles3d::fieldwork(kind, (hex.x + hex.y) % tiles3d::fieldworkVariantCount), hex, target);
}

void MapViewTerrain::drawImprovedPosition3D(HexCoord hex) {
    const bool inTown = isAnyOf(terrainAt(hex), Terrain::Town, Terrain::City, Terrain::Industrial);
    drawFieldwork(inTown ? Fieldwork::ImprovedInTown : Fieldwork::Improved, hex, BackSurface::Second);
}

}  // namespace dunmarch

// The tile choices that the 2D and the 3D views share.

#include "mapview/map_view_terrain.h"

namespace dunmarch {
namespace {

// The variant is picked within the list for this road set, so lists may differ in length. An empty
// list would leave no valid index; drawCover calls this with at least one side set.
int pickVariant(const RoadVariants& table, DirectionSet roads, HexCoord hex) {
    const std::span<const int> tiles = table.tilesFor(roads);
    return tiles[hexVariant(hex, static_cast<int>(tiles.size()))];
}

}  // namespace

void MapViewTerrain::drawTile(const Tile& tile, HexCoord hex, BackSurface target) {
    // Read once, because the source cell, the corner offset and the sheet must belong to the same
    // scale. The destination takes the source's size, so nothing is stretched.
    const ArtScale scale = artScale();
    const QRect source = tile.source(scale);
    const QRect destination(hexToPixel(hex) + tile.corner(scale), source.size());
    art.sheet(tile.sheet, scale).drawTo(destination, *this, source.topLeft(), target);
}

// Rail counts as a road here: with a trail on one side and rail on another, the cover leaves lanes
// for both.
DirectionSet MapViewTerrain::roadMask(HexCoord hex) const {
    using enum HexsideFeature;
    return sidesWith(hex, Trail) | sidesWith(hex, Secondary) | sidesWith(hex, Primary) | sidesWith(hex, Rail);
}

void MapViewTerrain::drawCover(std::span<const CoverTiles> table, HexCoord hex) {
    const CoverTiles* cover = findCover(table, terrainAt(hex));
    if (!cover) return;

    if (const DirectionSet roads = roadMask(hex); cover->roadVariants && !roads.isEmpty()) {
        drawTile(cover->withLanes(pickVariant(*cover->roadVariants, roads, hex)), hex);
    } else {
        drawTile(cover->plain(hexVariant(hex, variantCount)), hex);
    }
}

void MapViewTerrain::drawRoadTiles(const RoadTiles& tiles, HexCoord hex) {
    const DirectionSet trail = sidesWith(hex, HexsideFeature::Trail);
    const DirectionSet secondary = sidesWith(hex, HexsideFeature::Secondary);
    const DirectionSet primary = sidesWith(hex, HexsideFeature::Primary);

    // A lesser road runs on under the better one that it meets.
    if (!trail.isEmpty()) drawTile(tiles.roadCell(tiles.trails, trail | secondary), hex);
    // With a secondary road on Up and a primary on Down, this tile has both arms, and the primary
    // tile then covers the Down arm.
    if (!secondary.isEmpty()) drawTile(tiles.roadCell(tiles.secondary, secondary | primary), hex);
    if (!primary.isEmpty()) drawTile(tiles.roadCell(tiles.primary, primary), hex);
}

void MapViewTerrain::drawRailTile(const RoadTiles& tiles, HexCoord hex) {
    const DirectionSet rails = sidesWith(hex, HexsideFeature::Rail);
    if (!rails.isEmpty()) drawTile(tiles.roadCell(isRailDamaged(hex) ? tiles.damagedRails : tiles.rails, rails), hex);
}

// At most one bridge results: the first of leadingSides with a road through it wins, so the answer
// also meets the leadingSides test in drawBridgeFront.
std::optional<HexDirection> MapViewTerrain::bridgeAcrossWater(HexCoord hex) const {
    if (map.terrain(hex) != Terrain::Water) return std::nullopt;

    for (HexDirection direction : leadingSides) {
        if (map.hasRoadThrough(hex, direction)) return direction;
    }
    return std::nullopt;
}

void MapViewTerrain::drawBridgeFront(HexCoord hex, HexDirection direction) {
    if (map.terrain(hex) != Terrain::Water || !direction.isSingle() || !leadingSides.has(direction)) return;

    const Repair repair = bridgeRepair(hex);
    drawTile(is3D() ? tiles3d::bridgeFront(direction, repair) : tiles2d::bridgeFront(direction, repair), hex,
             BackSurface::Second);
}

void MapViewTerrain::drawShadeTile(HexCoord hex) {
    // The shade is a chequer of dots. Moving some hexes by a pixel keeps it regular from hex to hex.
    Tile tile = is3D() ? tiles3d::shade(artScale()) : tiles2d::shade(artScale());
    // In 3D the pixel row decides: a hex at y 101 moves up to 100. Comparing with 0 also catches
    // odd negative rows, for which % gives -1.
    if (is3D() ? hexToPixel(hex).y() % 2 != 0 : !isZoomedOut() && hex.x % 2 == 1) tile.nudge = {0, -1};
    // This replaces the nudge above instead of adding to it.
    if (viewMode() == ViewMode::ZoomOut2D && hex.y % 2 == 1) tile.nudge = {-1, 0};
    drawTile(tile, hex, BackSurface::Second);
}

}  // namespace dunmarch

/*
 * Paints a block of hexes for the flat map in five passes, from the ground up to the crossings. A
 * pass asks the map for a hex's terrain or for the sides with a feature, turns the answer into a
 * tile and hands it to drawTile. Later tiles cover earlier ones, so the order of the passes, and
 * of the calls within a hex, decides what stays visible. Damage markers are the exception to the
 * tile path: they are copied straight from the symbol sheet.
 */
#include "mapview/map_view_terrain.h"
#include "mapview/units/symbol_sheets.h"

namespace dunmarch {

void MapViewTerrain::drawTiles2D(HexRect block) {
    // Each pass is finished before the next, so that later kinds lie over earlier ones across hex borders.
    for (HexCoord hex : block) drawGround2D(hex);
    for (HexCoord hex : block) drawHexsideFeatures2D(hex);
    for (HexCoord hex : block) drawRoads2D(hex);
    for (HexCoord hex : block) drawFeatures2D(hex);
    for (HexCoord hex : block) drawBridges2D(hex);
}

void MapViewTerrain::drawGround2D(HexCoord hex) {
    const Terrain terrain = terrainAt(hex);
    // Water ends here with a single tile and gets no low cover.
    if (terrain == Terrain::Water) return drawTile(tiles2d::water(hexVariant(hex, variantCount)), hex);

    drawTile(tiles2d::groundOf(terrain, map.elevationIndex(hex), hexVariant(hex, tiles2d::groundVariantCount)), hex);
    drawCover(tiles2d::lowCover, hex);
}

void MapViewTerrain::drawHexsideFeatures2D(HexCoord hex) {
    for (const auto& [feature, row] : tiles2d::lineRows) {
        // One tile shows the whole combination of sides. The mask leaves the opposite sides to the
        // neighbours, so a shared line is not drawn twice. Relief, below, has no mask and takes
        // one tile per side.
        const DirectionSet sides = sidesWith(hex, feature) & leadingSides;
        if (!sides.isEmpty()) drawTile(tiles2d::line(row, sides), hex);
    }
    for (const auto& [feature, row] : tiles2d::reliefRows) {
        for (HexDirection side : sidesWith(hex, feature)) drawTile(tiles2d::side(row, side), hex);
    }
}

void MapViewTerrain::drawRoads2D(HexCoord hex) {
    drawRoadTiles(tiles2d::roads, hex);
    drawRailTile(tiles2d::roads, hex);
    if (const DirectionSet ditch = antiTankDitchSides(hex) & leadingSides; !ditch.isEmpty()) {
        drawTile(tiles2d::line(tiles2d::antiTankDitchRow, ditch), hex);
    }
    if (const auto direction = bridgeAcrossWater(hex)) drawTile(tiles2d::bridge(*direction, bridgeRepair(hex)), hex);
    drawDamageMarkers2D(hex);
}

void MapViewTerrain::drawDamageMarkers2D(HexCoord hex) {
    for (HexDirection side : leadingSides) {
        if (!isHexsideDamaged(hex, side)) continue;

        // The midpoints are offsets from the hex centre, with y growing downwards. If
        // halfRowHeight is 16, Up gives (0, -16), UpRight lies 8 above the centre line and the
        // remaining leading side 8 below it.
        const int quarter = halfRowHeight() / 2;
        const QPoint midpoint = side == HexDirection::Up
                                    ? QPoint(0, -halfRowHeight())
                                    : QPoint(halfColumnStep(), side == HexDirection::UpRight ? -quarter : quarter);
        const QRect cell = symbolCellRect(cell2D::damagedHexside);
        const QPoint corner = hexToPixel(hex) + midpoint - QPoint(cell.width() / 2, cell.height() / 2);
        symbolSheet().drawTo({corner, cell.size()}, *this, cell.topLeft(), BackSurface::First);
    }
}

void MapViewTerrain::drawFeatures2D(HexCoord hex) {
    const Terrain terrain = terrainAt(hex);
    if (terrain == Terrain::Impassible) {
        drawTile(tiles2d::impassible, hex);
    } else if (isBuiltUp(terrain) && isRubble(hex)) {
        drawTile(tiles2d::rubble(terrain, hexVariant(hex, rubbleVariantCount)), hex);
    } else {
        drawCover(tiles2d::highCover, hex);
    }
}

void MapViewTerrain::drawBridges2D(HexCoord hex) {
    for (const auto& [feature, row] : tiles2d::crossingRows) {
        for (HexDirection side : sidesWith(hex, feature) & leadingSides) drawTile(tiles2d::side(row, side), hex);
    }
}

}  // namespace dunmarch

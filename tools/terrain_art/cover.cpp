/*
 * Paints what grows or stands on the ground, by walking the cover tables of the 2D and 3D views. A
 * table entry passes through paintTable, which settles the ground conditions, and paintVariants,
 * which goes through its tiles and their open lanes, to paintTerrain, which picks the painter.
 * Rubble has no table and is painted separately at the end.
 */
#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"
#include "terrain_art/scenery.h"

namespace dunmarch::art {
namespace {

void paintTerrain(Canvas& canvas, Terrain terrain, DirectionSet lanes, Season season) {
    // The backdrop is used when the canvas is finished, so soft edges then blend into snow instead
    // of summer ground.
    if (season == Season::Winter) canvas.backdrop = ink::snow;
    switch (terrain) {
        case Terrain::Field: return paintField(canvas);
        case Terrain::Brush: return paintBrush(canvas, lanes, season);
        case Terrain::Vineyard: return paintVineyard(canvas);
        case Terrain::Orchard: return paintOrchard(canvas, lanes, season);
        case Terrain::Forest: return paintForest(canvas, lanes, season);
        case Terrain::Marsh: return paintMarsh(canvas);
        case Terrain::Swamp: return paintSwamp(canvas);
        case Terrain::Jungle: return paintJungle(canvas);
        case Terrain::Broken: return paintHummocks(canvas);
        case Terrain::Rough: return paintBoulders(canvas);
        case Terrain::Bocage: return paintBocage(canvas);
        case Terrain::Village: return paintVillage(canvas, lanes);
        case Terrain::Town: return paintTown(canvas);
        case Terrain::City: return paintCity(canvas);
        case Terrain::Industrial: return paintIndustry(canvas);
        // Other terrain leaves the tile empty.
        default: return;
    }
}

void paintVariants(Atlas& atlas, const CoverTiles& cover, GroundCondition condition) {
    const Season season = isWintry(condition) ? Season::Winter : Season::Summer;
    const auto paint = [&](const Tile& tile, DirectionSet lanes) {
        atlas.paint(
            tile, [&](Canvas& canvas) { paintTerrain(canvas, cover.terrain, lanes, season); }, condition);
    };

    // Where the lane variants begin in the plain row itself, the two loops would paint the same
    // cells, so the plain one is skipped.
    const bool plainRowHasLanes = cover.roadVariants && cover.row == cover.firstRoadRow;
    for (int variant = 0; variant < variantCount && !plainRowHasLanes; ++variant) paint(cover.plain(variant), {});
    for (int tile = 0; cover.roadVariants && tile < cover.roadVariants->tileCount(); ++tile) {
        paint(cover.withLanes(tile), cover.roadVariants->openLanes(tile));
    }
}

void paintTable(Atlas& atlas, std::span<const CoverTiles> table) {
    for (const CoverTiles& cover : table) {
        // In 3D a swamp has the trees of a forest, on wet ground.
        if (cover.terrain == Terrain::Swamp && cover.grid.sheet == TerrainSheet::Trees3D) continue;

        paintVariants(atlas, cover, GroundCondition::Normal);
        // Other sheets have one file whatever the condition, and a second pass would add their
        // tiles to it again.
        if (dependsOnGround(cover.grid.sheet)) paintVariants(atlas, cover, GroundCondition::Snow);
    }
}

}  // namespace

void paintCover(Atlas& atlas) {
    paintTable(atlas, tiles2d::lowCover);
    paintTable(atlas, tiles2d::highCover);
    paintTable(atlas, tiles3d::lowCover);
    paintTable(atlas, tiles3d::highCover);

    for (Terrain terrain : {Terrain::Town, Terrain::City}) {
        // One painter serves both views, since the canvas takes its view from the tile.
        const auto rubble = [terrain](Canvas& canvas) { paintRubble(canvas, terrain); };
        for (int variant = 0; variant < rubbleVariantCount; ++variant) {
            atlas.paint(tiles2d::rubble(terrain, variant), rubble);
            atlas.paint(tiles3d::rubble(terrain, variant), rubble);
        }
    }
}

}  // namespace dunmarch::art

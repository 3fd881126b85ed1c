/*
 * Loads the terrain's art sheets at both scales and reloads those that depend on the ground when
 * its condition changes.
 */
#include "mapview/terrain/terrain_art.h"

#include <string>

namespace dunmarch {

BitmapSurface loadSheet(std::string_view fileName) {
    BitmapSurface sheet(std::string(mapArtFolder).append(fileName));
    sheet.setColorKeyFromCorner();
    return sheet;
}

MaskedBitmap loadMaskedSheet(std::string_view fileName) {
    return MaskedBitmap(Dib(std::string(mapArtFolder).append(fileName)));
}

TerrainArt::TerrainArt() {
    for (TerrainSheet which : allTerrainSheets) load(which);
}

void TerrainArt::setCondition(GroundCondition condition) {
    // Must be set before the loop, because `load` takes the condition for the file names from this
    // field.
    loadedCondition = condition;
    for (TerrainSheet which : allTerrainSheets) {
        if (dependsOnGround(which)) load(which);
    }
}

void TerrainArt::load(TerrainSheet which) {
    for (ArtScale scale : allArtScales)
        sheets[which][scale] = loadSheet(terrainSheetFile(which, scale, loadedCondition));
}

}  // namespace dunmarch

// Paints the terrain of the map: every sheet of mapview/terrain/terrain_sheets.h.

#include "common/sheet.h"
#include "terrain_art/atlas.h"

int main(int argc, char** argv) {
    using namespace dunmarch::art;
    return runGenerator(argc, argv, [](const QString& /*dataFolder*/) {
        Atlas atlas;
        paintGround(atlas);
        paintCover(atlas);
        paintRoads(atlas);
        paintWatercourses(atlas);
        paintRelief(atlas);
        paintBridges(atlas);
        paintFieldworks(atlas);
        atlas.save();
    });
}

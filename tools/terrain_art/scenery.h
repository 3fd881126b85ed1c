#pragma once

#include "terrain_art/canvas.h"

// What grows and stands on a hex. Each painter works for both the 2D and the 3D views, and keeps `lanes` open for
// roads.

namespace dunmarch::art {

enum class Season { Summer, Winter };

// vegetation.cpp
/// For cover that knows nothing of the roads under it: lets them show at each hexside.
void clearRoadEnds(Canvas& canvas);
void paintForest(Canvas& canvas, DirectionSet lanes, Season season);
void paintOrchard(Canvas& canvas, DirectionSet lanes, Season season);
void paintBrush(Canvas& canvas, DirectionSet lanes, Season season);
void paintJungle(Canvas& canvas);
void paintMarsh(Canvas& canvas);
void paintSwamp(Canvas& canvas);
void paintField(Canvas& canvas);
void paintVineyard(Canvas& canvas);
void paintBocage(Canvas& canvas);

// rocks.cpp
void paintBoulders(Canvas& canvas);
void paintHummocks(Canvas& canvas);
void paintCrags(Canvas& canvas);

// buildings.cpp
void paintVillage(Canvas& canvas, DirectionSet lanes);
void paintTown(Canvas& canvas);
void paintCity(Canvas& canvas);
void paintIndustry(Canvas& canvas);
void paintRubble(Canvas& canvas, Terrain terrain);

}  // namespace dunmarch::art

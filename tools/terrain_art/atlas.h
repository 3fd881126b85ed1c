#pragma once

#include <map>
#include <string>

#include "terrain_art/canvas.h"

namespace dunmarch::art {

/// Collects painted tiles, and writes each sheet just large enough for its own.
class Atlas {
public:
    using Painter = std::function<void(Canvas&)>;

    /// At both scales. The condition matters only for the sheets that depend on it.
    void paint(const Tile& tile, const Painter& painter, GroundCondition condition = GroundCondition::Normal);
    void save() const;

private:
    struct PaintedTile {
        QRect place;
        QImage picture;
    };

    /// By file name.
    std::map<std::string, std::vector<PaintedTile>> sheets;
};

// Each of these paints its subject for both the 2D and the 3D views.
void paintGround(Atlas& atlas);
void paintCover(Atlas& atlas);
void paintRoads(Atlas& atlas);
void paintWatercourses(Atlas& atlas);
void paintRelief(Atlas& atlas);
void paintBridges(Atlas& atlas);
void paintFieldworks(Atlas& atlas);

}  // namespace dunmarch::art

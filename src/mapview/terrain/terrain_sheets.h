#pragma once

#include <QRect>
#include <string>

#include "model/map/terrain.h"

// The terrain's art sheets. The generator that paints them and the map that draws from them both go by this file and by
// the tiles of terrain_tiles.h.

namespace dunmarch {

/// Every sheet exists at both scales.
enum class ArtScale { Full, Half };

inline constexpr auto allArtScales = enumValues<ArtScale, 2>();
template <class T>
using PerArtScale = EnumArray<ArtScale, T, 2>;

/// Rounds toward zero.
constexpr int scaled(int length, ArtScale scale) {
    return scale == ArtScale::Half ? length / 2 : length;
}

enum class TerrainSheet {
    Ground2D,
    Features2D,
    Trails2D,
    Primary2D,
    Secondary2D,
    Rails2D,
    Damage2D,
    Fords2D,
    Hexsides2D,
    Ground3D,
    Water3D,
    Features3D,
    Trees3D,
    Primary3D,
    Secondary3D,
    Trails3D,
    Streams3D,
    Rivers3D,
    Gullies3D,
    Dunes3D,
    Canals3D,
    Rails3D,
    Damage3D,
    SmallBridges3D,
    Drops3D,
    Walls3D,
    LargeBridges3D,
};

inline constexpr int terrainSheetCount = 27;
inline constexpr auto allTerrainSheets = enumValues<TerrainSheet, terrainSheetCount>();
template <class T>
using PerTerrainSheet = EnumArray<TerrainSheet, T, terrainSheetCount>;

constexpr bool dependsOnGround(TerrainSheet sheet) {
    return isAnyOf(sheet, TerrainSheet::Ground2D, TerrainSheet::Ground3D, TerrainSheet::Trees3D);
}

inline constexpr const char* mapArtFolder = "Map/";

/// The name within `mapArtFolder`.
inline std::string terrainSheetFile(TerrainSheet sheet, ArtScale scale, GroundCondition condition) {
    static constexpr PerTerrainSheet<const char*> stems{
        "2D",          "2DFeatures", "2DTrails",    "2DPrimary", "2DSecondary", "2DRails",     "2DDamage",
        "2DFords",     "2DHexSides", "3D",          "3DWater",   "3DFeatures",  "3DTrees",     "3DPrimary",
        "3DSecondary", "3DTrails",   "3DStreams",   "3DRivers",  "3DGullies",   "3DSandDunes", "3DCanals",
        "3DRails",     "3DDamage",   "3DSmBridges", "3DDrops",   "3DWalls",     "3DLgBridges"};

    std::string name = stems[sheet];
    if (dependsOnGround(sheet) && isWintry(condition)) {
        name += "Snow";
    } else if (isAnyOf(sheet, TerrainSheet::Ground2D, TerrainSheet::Ground3D)) {
        name += condition == GroundCondition::Soft ? "Soft" : condition == GroundCondition::Mud ? "Mud" : "Normal";
    }
    return name + (scale == ArtScale::Full ? "100.bmp" : "50.bmp");
}

/// A picture in a sheet, and where it goes on its hex. All lengths are those of the full scale.
struct Tile {
    TerrainSheet sheet;
    QRect cell;
    /// From the hex's centre to the tile's.
    QPoint offset;
    /// Added to the offset without being scaled.
    QPoint nudge;

    /// Where the tile lies in the sheet of that scale.
    constexpr QRect source(ArtScale scale) const {
        return {scaled(cell.x(), scale), scaled(cell.y(), scale), scaled(cell.width(), scale),
                scaled(cell.height(), scale)};
    }
    /// The tile's top-left corner, from the hex's centre.
    constexpr QPoint corner(ArtScale scale) const {
        return nudge + QPoint(scaled(offset.x(), scale) - scaled(cell.width(), scale) / 2,
                              scaled(offset.y(), scale) - scaled(cell.height(), scale) / 2);
    }
};

/// Equal tiles in rows and columns.
struct TileGrid {
    TerrainSheet sheet;
    QSize size;
    QPoint offset;
    QPoint nudge;

    constexpr Tile at(int column, int row) const {
        return {sheet, QRect(QPoint(column * size.width(), row * size.height()), size), offset, nudge};
    }
};

}  // namespace dunmarch

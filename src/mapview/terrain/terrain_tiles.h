#pragma once

#include <optional>

#include "mapview/terrain/road_variants.h"
#include "mapview/terrain/terrain_sheets.h"

// Where each picture lies in the terrain's sheets.

namespace dunmarch {

/// Most pictures come in this many variants, side by side.
inline constexpr int variantCount = 6;
inline constexpr int rubbleVariantCount = 3;

/// The three sides whose features a hex draws in 2D, and by which a bridge across a water hex is known.
inline constexpr DirectionSet leadingSides{HexDirection::Up, HexDirection::UpRight, HexDirection::DownRight};

/// The pictures of what grows or stands on one terrain.
struct CoverTiles {
    Terrain terrain;
    TileGrid grid;
    int row;
    /// Null when the same pictures serve with and without roads.
    const RoadVariants* roadVariants = nullptr;
    int firstRoadRow = 0;

    constexpr Tile plain(int variant) const { return grid.at(variant, row); }
    constexpr Tile withLanes(int tile) const {
        return grid.at(tile % variantCount, firstRoadRow + tile / variantCount);
    }
};

/// Null for a terrain that the table lacks.
constexpr const CoverTiles* findCover(std::span<const CoverTiles> table, Terrain terrain) {
    const auto found = std::ranges::find(table, terrain, &CoverTiles::terrain);
    return found == table.end() ? nullptr : &*found;
}

/// The rubble of villages and towns comes first in its row, then that of cities and industry.
constexpr int rubbleColumn(Terrain terrain, int variant) {
    return terrain >= Terrain::City ? rubbleVariantCount + variant : variant;
}

/// The sheets of the roads and rails of one kind of view.
struct RoadTiles {
    QSize size;
    TerrainSheet trails;
    TerrainSheet secondary;
    TerrainSheet primary;
    TerrainSheet rails;
    TerrainSheet damagedRails;

    /// The set must not be empty.
    constexpr Tile roadCell(TerrainSheet sheet, DirectionSet roads) const {
        const int index = roadMaskIndex(roads);
        return TileGrid{sheet, size}.at(index % variantCount, index / variantCount);
    }
};

enum class Repair { Intact, Damaged };

/// A hexside feature and its row in a sheet.
struct FeatureRow {
    HexsideFeature feature;
    int row;
};

namespace tiles2d {

inline constexpr int groundVariantCount = 12;
/// The rows above it are those of the elevation levels.
inline constexpr int sandRow = 14;
inline constexpr TileGrid ground{.sheet = TerrainSheet::Ground2D, .size = {38, 32}, .nudge = {0, 1}};
inline constexpr TileGrid features{TerrainSheet::Features2D, {36, 30}};
inline constexpr TileGrid hexsides{TerrainSheet::Hexsides2D, {42, 36}};

inline constexpr RoadTiles roads{{36, 30},
                                 TerrainSheet::Trails2D,
                                 TerrainSheet::Secondary2D,
                                 TerrainSheet::Primary2D,
                                 TerrainSheet::Rails2D,
                                 TerrainSheet::Damage2D};

/// Lies on the ground, under streams and roads.
inline constexpr auto lowCover = std::to_array<CoverTiles>({
    {Terrain::Field, features, 5},
    {Terrain::Vineyard, features, 23},
    {Terrain::Marsh, features, 3},
    {Terrain::Swamp, features, 4},
    {Terrain::Bocage, features, 22},
});

/// Stands over streams and roads.
inline constexpr auto highCover = std::to_array<CoverTiles>({
    {Terrain::Brush, features, 24, &smallVariants, 25},
    {Terrain::Orchard, features, 1, &smallVariants, 17},
    {Terrain::Forest, features, 0, &forestVariants, 12},
    {Terrain::Jungle, features, 27},
    {Terrain::Broken, features, 26},
    {Terrain::Rough, features, 2},
    {Terrain::Village, features, 9, &smallVariants, 15},
    {Terrain::Town, features, 8},
    {Terrain::City, features, 7},
    {Terrain::Industrial, features, 6},
});

inline constexpr Tile impassible = features.at(0, 21);

constexpr Tile groundOf(Terrain terrain, int level, int variant) {
    return ground.at(variant, isAnyOf(terrain, Terrain::Beach, Terrain::Sand) ? sandRow : level);
}
constexpr Tile water(int variant) {
    return features.at(variant, 10);
}
constexpr Tile rubble(Terrain terrain, int variant) {
    return features.at(rubbleColumn(terrain, variant), 18);
}
constexpr Tile shade(ArtScale scale) {
    return features.at(scale == ArtScale::Full ? 1 : 2, 21);
}

/// Across a water hex, toward one of the `leadingSides`.
constexpr Tile bridge(HexDirection direction, Repair repair) {
    return features.at(directionIndex(direction) + (repair == Repair::Damaged ? 3 : 0), 19);
}
constexpr Tile bridgeFront(HexDirection direction, Repair repair) {
    return features.at(directionIndex(direction) + (repair == Repair::Damaged ? 3 : 0), 20);
}

/// One tile for each non-empty set of the `leadingSides`. These three tables are in drawing order.
inline constexpr auto lineRows = std::to_array<FeatureRow>({{HexsideFeature::Stream, 0},
                                                            {HexsideFeature::River, 1},
                                                            {HexsideFeature::Canal, 9},
                                                            {HexsideFeature::Gully, 2},
                                                            {HexsideFeature::Dune, 12}});
/// One tile for each of the six sides.
inline constexpr auto reliefRows = std::to_array<FeatureRow>({{HexsideFeature::Embankment, 7},
                                                              {HexsideFeature::Escarpment, 11},
                                                              {HexsideFeature::Cliff, 6},
                                                              {HexsideFeature::Dike, 10}});
/// One tile for each of the `leadingSides`.
inline constexpr auto crossingRows = std::to_array<FeatureRow>({{HexsideFeature::Ford, 8},
                                                                {HexsideFeature::LightBridge, 3},
                                                                {HexsideFeature::MediumBridge, 4},
                                                                {HexsideFeature::HeavyBridge, 5}});
/// Laid out like the `lineRows`.
inline constexpr int antiTankDitchRow = 13;

constexpr Tile line(int row, DirectionSet sides) {
    return hexsides.at(sides.bits() - 1, row);
}
constexpr Tile side(int row, HexDirection direction) {
    return hexsides.at(directionIndex(direction), row);
}

}  // namespace tiles2d

namespace tiles3d {

/// How far the ground tiles hang below the hex's centre, and the standing things rise above it.
inline constexpr int groundLift = 10;
/// The sides of a ground tile reach down this many elevation levels.
inline constexpr int skirtLevels = 3;

// The rows above these are those of the elevation levels.
inline constexpr int wetlandRow = 14;
inline constexpr int roughRow = 15;
inline constexpr int sandRow = 17;
inline constexpr TileGrid ground{TerrainSheet::Ground3D, {102, 62}, {0, groundLift}};
inline constexpr TileGrid water{TerrainSheet::Water3D, {102, 43}};
inline constexpr TileGrid features{TerrainSheet::Features3D, {100, 62}, {0, -groundLift}};
inline constexpr TileGrid trees{TerrainSheet::Trees3D, {100, 62}, {0, -groundLift}};
inline constexpr TileGrid largeBridges{TerrainSheet::LargeBridges3D, {100, 62}, {0, -groundLift}};

inline constexpr RoadTiles roads{{84, 43},
                                 TerrainSheet::Trails3D,
                                 TerrainSheet::Secondary3D,
                                 TerrainSheet::Primary3D,
                                 TerrainSheet::Rails3D,
                                 TerrainSheet::Damage3D};

/// Lies under roads and trenches.
inline constexpr auto lowCover = std::to_array<CoverTiles>({
    {Terrain::Field, features, 0},
    {Terrain::Vineyard, features, 10},
    {Terrain::Bocage, features, 9},
});

/// Stands over roads and trenches.
inline constexpr auto highCover = std::to_array<CoverTiles>({
    {Terrain::Brush, trees, 6, &smallVariants, 7},
    {Terrain::Orchard, trees, 1, &smallVariants, 5},
    {Terrain::Forest, trees, 0, &forestVariants, 2},
    {Terrain::Swamp, trees, 0, &forestVariants, 2},
    {Terrain::Jungle, features, 12},
    {Terrain::Broken, features, 11},
    {Terrain::Village, features, 4, &villageVariants, 4},
    {Terrain::Town, features, 3},
    {Terrain::City, features, 2},
    {Terrain::Industrial, features, 1},
});

inline constexpr Tile impassible = ground.at(0, 16);

constexpr Tile rubble(Terrain terrain, int variant) {
    return features.at(rubbleColumn(terrain, variant), 6);
}
constexpr Tile shade(ArtScale scale) {
    return ground.at(scale == ArtScale::Full ? 1 : 2, 16);
}

enum class Fieldwork { Trench, Bunker, Pillbox, Improved, ImprovedInTown, Obstacles };
inline constexpr int fieldworkVariantCount = 2;

constexpr Tile fieldwork(Fieldwork kind, int variant) {
    return features.at(toInt(kind) % 3 * fieldworkVariantCount + variant, 7 + toInt(kind) / 3);
}

/// Across a water hex, toward one of the `leadingSides`.
constexpr Tile bridge(HexDirection direction, Repair repair) {
    return largeBridges.at(directionIndex(direction), toInt(repair));
}
constexpr Tile bridgeFront(HexDirection direction, Repair repair) {
    return largeBridges.at(directionIndex(direction), 2 + toInt(repair));
}

enum class Wall { Dike, Embankment, AntiTankDitch, FilledDitch };

/// Opposite sides share a picture.
constexpr Tile wall(Wall kind, HexDirection side) {
    constexpr std::array<QPoint, directionCount> offsets{{{0, -21}, {38, -16}, {38, 5}, {0, 21}, {-38, 5}, {-38, -16}}};
    const int index = directionIndex(side);
    return TileGrid{TerrainSheet::Walls3D, {54, 32}, offsets[index]}.at((index + 1) % 3, toInt(kind));
}

inline constexpr int tallestDrop = 3;

/// The face of an escarpment or cliff below the Down Left, Down or Down Right side, at least one level high.
constexpr Tile drop(HexsideFeature feature, HexDirection side, int levels) {
    struct Span {
        int start;
        int length;
    };
    constexpr std::array<Span, tallestDrop> rows{{{13, 27}, {47, 34}, {81, 40}}};
    constexpr std::array<Span, 3> columns{{{0, 24}, {25, 50}, {75, 24}}};

    const int fromLeft = directionIndex(HexDirection::DownLeft) - directionIndex(side);
    const auto [x, width] = columns[fromLeft];
    const auto [y, height] = rows[std::min(levels, tallestDrop) - 1];
    return {TerrainSheet::Drops3D,
            {(feature == HexsideFeature::Cliff ? 100 : 0) + x, y, width, height},
            {(fromLeft - 1) * 37, height / 2}};
}

/// In drawing order. Each bridge has its damaged picture in the next row.
inline constexpr auto crossingRows = std::to_array<FeatureRow>({{HexsideFeature::Ford, 0},
                                                                {HexsideFeature::LightBridge, 1},
                                                                {HexsideFeature::MediumBridge, 3},
                                                                {HexsideFeature::HeavyBridge, 5}});
inline constexpr std::array crossingSides{HexDirection::Up, HexDirection::UpRight, HexDirection::UpLeft};

/// On one of the `crossingSides`. A ford cannot be damaged.
constexpr Tile crossing(FeatureRow kind, HexDirection side, Repair repair) {
    constexpr std::array<QPoint, 3> offsets{{{0, -12}, {31, -6}, {-31, -6}}};
    const int column = std::min(directionIndex(side), 2);
    const int row = kind.feature == HexsideFeature::Ford ? kind.row : kind.row + toInt(repair);
    return TileGrid{TerrainSheet::SmallBridges3D, {32, 24}, offsets[column]}.at(column, row);
}

/// A feature that runs along hexsides, and the other kind that it joins up with.
struct LinearFeature {
    HexsideFeature feature;
    HexsideFeature partner;
    TerrainSheet sheet;
};

/// In drawing order.
inline constexpr auto linearFeatures = std::to_array<LinearFeature>({
    {HexsideFeature::Gully, HexsideFeature::Stream, TerrainSheet::Gullies3D},
    {HexsideFeature::Stream, HexsideFeature::River, TerrainSheet::Streams3D},
    {HexsideFeature::River, HexsideFeature::Stream, TerrainSheet::Rivers3D},
    {HexsideFeature::Canal, HexsideFeature::Stream, TerrainSheet::Canals3D},
    {HexsideFeature::Dune, HexsideFeature::Dune, TerrainSheet::Dunes3D},
});

enum class Flank { Left, Right };

/// What a linear feature is put together from, once for each flank of the hex. Three hexsides meet at the flank's top
/// corner: the hex's own top and slope, and the branch that leads away between the two hexes behind. Where the ground
/// steps, the line climbs straight up from the corner instead of taking the branch.
enum class Piece {
    TopEnds,
    TopBranches,
    TopClimbs,
    SlopeEnds,
    SlopeBranches,
    SlopeClimbs,
    Corner,
    CornerBranches,
    CornerClimbs,
    /// The lower end of the slope.
    SlopeFootEnds,
    SlopeFootRunsOn,
    /// What shows of the lower side behind a higher neighbour.
    BehindHillEnds,
    BehindHillRunsOn,
};

inline constexpr int pieceCount = 13;
inline constexpr auto allPieces = enumValues<Piece, pieceCount>();

constexpr Tile piece(TerrainSheet sheet, Piece kind, Flank flank) {
    struct Place {
        int cell;
        QPoint offset;
    };
    constexpr EnumArray<Piece, std::array<Place, 2>, pieceCount> places{{{
        {{{22, {-10, -11}}, {18, {20, -11}}}},
        {{{12, {-12, -11}}, {5, {18, -12}}}},
        {{{9, {-4, -11}}, {2, {18, -11}}}},
        {{{23, {-18, -10}}, {19, {36, -11}}}},
        {{{26, {-19, -11}}, {4, {43, -10}}}},
        {{{10, {-19, -11}}, {15, {36, -11}}}},
        {{{25, {-19, -11}}, {3, {20, -11}}}},
        {{{13, {-19, -13}}, {0, {20, -11}}}},
        {{{11, {-19, -11}}, {16, {19, -12}}}},
        {{{20, {-24, -7}}, {24, {51, -1}}}},
        {{{17, {-30, -1}}, {6, {51, 0}}}},
        {{{14, {-10, 20}}, {1, {36, 23}}}},
        {{{7, {-9, 20}}, {21, {36, 21}}}},
    }}};
    const auto [cell, offset] = places[kind][toInt(flank)];
    return TileGrid{sheet, {40, 20}, offset}.at(cell % 3, cell / 3);
}

}  // namespace tiles3d

}  // namespace dunmarch

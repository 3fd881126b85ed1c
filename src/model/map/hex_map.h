#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/base/heap_string.h"
#include "model/base/slist.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_grid.h"
#include "model/map/terrain.h"

namespace dunmarch {

struct HexRecord {
    Terrain terrain = Terrain::Clear;
    /// Into `HexMap::elevations`.
    std::uint8_t elevationIndex = 0;
    /// For each feature, the sides of the hex that carry it.
    PerHexsideFeature<DirectionSet> features;
};

enum class LabelAlignment {
    /// "+ Name", to the right of the point.
    Right,
    Centered,
    /// "Name +", to the left of the point.
    Left,
};

/// A place name on the map.
struct MapLabel {
    static constexpr int sizeCount = 4;

    /// Column and row, with fractions.
    double x = -1.0;
    double y = -1.0;
    /// Font size, 0 to 3.
    int size = 0;
    LabelAlignment alignment = LabelAlignment::Right;
    /// 0 black, 1 blue; further values are the map display's.
    int colour = 0;
    HeapString text;

    bool read(std::istream& in);
};

/// The battlefield: terrain, elevation, hexside features and place names. Queries need a hex on the map.
class HexMap {
public:
    static constexpr int elevationCount = 14;
    static constexpr int orientationCount = 8;
    static constexpr int noRegion = -1;
    /// A file that asks for more is taken to be damaged.
    static constexpr int maxHexCount = 2'000'000;

    /// All clear and level. An odd number of columns, other than 1, is rounded up.
    explicit HexMap(int columnCount = 1, int rowCount = 1);

    /// Back to a single clear hex.
    void reset() { *this = HexMap(); }
    /// Reads a map file of version 1 or 2, or a composite (version 0): a window cut from another map file.
    /// A failure leaves a single clear hex.
    bool read(std::istream& in);
    /// The value that a map file must carry.
    int checksum() const;

    MapSize size() const { return hexes.size(); }
    int columns() const { return hexes.columns(); }
    int rows() const { return hexes.rows(); }
    bool contains(HexCoord hex) const { return hexes.contains(hex); }

    /// `for (HexCoord hex : map.allHexes())` goes column by column, each column from the top.
    HexRect allHexes() const { return hexes.allHexes(); }
    /// The square of hexes around one, as far as it is on the map.
    HexRect clampSquare(HexCoord center, int radius) const;
    std::optional<HexCoord> neighbor(HexCoord hex, HexDirection direction) const {
        return hexNeighbor(hex, direction, size());
    }
    /// `for (auto [direction, next] : map.neighbors(hex))` goes clockwise from Up.
    Neighbors neighbors(HexCoord hex) const { return {hex, size()}; }

    Terrain terrain(HexCoord hex) const { return hexes[hex].terrain; }
    int elevationIndex(HexCoord hex) const { return hexes[hex].elevationIndex; }
    int elevation(HexCoord hex) const { return elevations[hexes[hex].elevationIndex]; }
    DirectionSet featureMask(HexCoord hex, HexsideFeature feature) const { return hexes[hex].features[feature]; }

    /// Snow and frost make fields and marsh clear, and swamp a forest.
    Terrain effectiveTerrain(HexCoord hex, GroundCondition condition) const;
    /// Snow and frost hide trails; frost also turns the watercourses into gullies.
    DirectionSet effectiveFeatureMask(HexCoord hex, HexsideFeature feature, GroundCondition condition) const;

    bool isBuiltUp(HexCoord hex) const { return dunmarch::isBuiltUp(terrain(hex)); }
    /// A road or rail line, not a trail, is on this side of the hex and on the opposite one.
    bool hasRoadThrough(HexCoord hex, HexDirection direction) const;
    /// A water hex that a road or rail line runs straight across.
    bool isBridgeHex(HexCoord hex) const;
    /// One hex of water lies in that direction, with land behind it.
    bool isNarrowWaterAt(HexCoord hex, HexDirection direction) const;
    bool bordersNarrowWater(HexCoord hex) const;

    /// Keeps what lies within both sizes, rounds like the constructor, then mirrors the hexside features.
    void resize(int columnCount, int rowCount);
    /// Moves everything on the map. An odd `dx` goes one column further, so that neighbours stay neighbours.
    void shift(int dx, int dy);
    /// Copies every shared feature onto the hex across its side.
    void mirrorHexsideFeatures();

    int version = 2;
    HexGrid<HexRecord> hexes;
    std::array<int, elevationCount> elevations{0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650};
    SList<MapLabel> labels;
    /// The region letter of each hex, 0 for 'A', or `noRegion`.
    HexGrid<int> regions;
    /// The compass point of the Up direction: 0 N, 1 NE, ... 7 NW.
    int orientation = 0;
    int auxiliaryValue = 0;
};

inline Terrain HexMap::effectiveTerrain(HexCoord hex, GroundCondition condition) const {
    const Terrain actual = terrain(hex);
    if (!isWintry(condition)) return actual;
    if (isAnyOf(actual, Terrain::Field, Terrain::Marsh)) return Terrain::Clear;
    return actual == Terrain::Swamp ? Terrain::Forest : actual;
}

inline DirectionSet HexMap::effectiveFeatureMask(HexCoord hex, HexsideFeature feature,
                                                 GroundCondition condition) const {
    using enum HexsideFeature;
    const auto& features = hexes[hex].features;
    if (feature == Trail && isWintry(condition)) return {};
    if (condition == GroundCondition::Frozen) {
        if (isAnyOf(feature, Stream, Canal, River, Ford)) return {};
        if (feature == Gully) return features[Stream] | features[Canal] | features[River];
    }
    return features[feature];
}

}  // namespace dunmarch

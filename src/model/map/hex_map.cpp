/*
 * Builds, moves and queries the battlefield map. Resizing and shifting put the hexes and regions
 * grids through the same cell copy, which keeps them equal in size, and then drop labels that have
 * left the map. Shared hexside features are held by both hexes along a side, and a mirroring pass
 * brings the two records into agreement.
 */
#include "model/map/hex_map.h"

#include <algorithm>
#include <utility>

#include "model/base/startup_settings.h"

namespace dunmarch {
namespace {

// 5 columns become 6, while 1, 0 and negative counts become 1, so a map has at least one hex.
MapSize roundedSize(int columns, int rows) {
    return {columns < 2 ? 1 : columns + columns % 2, std::max(rows, 1)};
}

/// The grid's cells moved by (dx, dy) into a grid of the given size.
template <class T>
HexGrid<T> movedGrid(const HexGrid<T>& grid, MapSize size, int dx, int dy, const T& empty) {
    HexGrid<T> moved(size, empty);
    for (HexCoord hex : grid.allHexes()) {
        const HexCoord target{hex.x + dx, hex.y + dy};
        if (size.contains(target)) moved[target] = grid[hex];
    }
    return moved;
}

// Features of one group exclude each other on a side. The feature is in its own group too, so it
// must be added after the loop.
void putExclusively(HexRecord& record, HexsideFeature feature, HexDirection side) {
    for (HexsideFeature rival : allHexsideFeatures) {
        if (hexsideFeatureInfo(rival).group == hexsideFeatureInfo(feature).group) record.features[rival].remove(side);
    }
    record.features[feature].add(side);
}

}  // namespace

HexMap::HexMap(int columnCount, int rowCount)
    : hexes(roundedSize(columnCount, rowCount)), regions(hexes.size(), noRegion) {}

// Elevations and regions are not counted. The signed cast gives the same sum on platforms where
// plain char is unsigned.
int HexMap::checksum() const {
    std::int64_t sum = columns() + rows();
    for (char c : titleText()) sum += static_cast<signed char>(c);
    for (const HexRecord& record : hexes) {
        sum += toInt(record.terrain);
        for (DirectionSet sides : record.features) sum += sides.bits();
    }
    return static_cast<int>(sum);
}

HexRect HexMap::clampSquare(HexCoord center, int radius) const {
    // Limiting the radius first keeps a huge one from overflowing the four bounds; a negative one
    // gives a rectangle without hexes.
    const int reach = std::clamp(radius, -maxHexCount, maxHexCount);
    return HexRect{center.x - reach, center.x + reach, center.y - reach, center.y + reach}.clippedTo(size());
}

bool HexMap::hasRoadThrough(HexCoord hex, HexDirection direction) const {
    const DirectionSet roads = featureMask(hex, HexsideFeature::Secondary) | featureMask(hex, HexsideFeature::Primary) |
                               featureMask(hex, HexsideFeature::Rail);
    return roads.has(direction) && roads.has(direction.opposite());
}

bool HexMap::isBridgeHex(HexCoord hex) const {
    return terrain(hex) == Terrain::Water &&
           (hasRoadThrough(hex, HexDirection::Up) || hasRoadThrough(hex, HexDirection::UpRight) ||
            hasRoadThrough(hex, HexDirection::DownRight));
}

bool HexMap::isNarrowWaterAt(HexCoord hex, HexDirection direction) const {
    const auto water = neighbor(hex, direction);
    if (!water || terrain(*water) != Terrain::Water) return false;
    const auto farBank = neighbor(*water, direction);
    return farBank && terrain(*farBank) != Terrain::Water;
}

bool HexMap::bordersNarrowWater(HexCoord hex) const {
    return std::ranges::any_of(allDirections, [&](HexDirection direction) { return isNarrowWaterAt(hex, direction); });
}

void HexMap::resize(int columnCount, int rowCount) {
    const MapSize newSize = roundedSize(columnCount, rowCount);
    hexes = movedGrid(hexes, newSize, 0, 0, HexRecord{});
    regions = movedGrid(regions, newSize, 0, 0, noRegion);
    // The grids must be replaced first, since columns() and rows() read the new size from them.
    labels.remove_if([&](const MapLabel& label) { return label.x >= columns() || label.y >= rows(); });
    mirrorHexsideFeatures();
}

void HexMap::shift(int dx, int dy) {
    // The remainder takes the sign of dx, so 3 becomes 4 and -3 becomes -4. Columns keep their
    // parity, on which the half-row offset depends.
    dx += dx % 2;
    hexes = movedGrid(hexes, size(), dx, dy, HexRecord{});
    regions = movedGrid(regions, size(), dx, dy, noRegion);
    for (MapLabel& label : labels) {
        label.x += dx;
        label.y += dy;
    }
    labels.remove_if(
        [&](const MapLabel& label) { return label.x < 0 || label.x >= columns() || label.y < 0 || label.y >= rows(); });
}

// Works in place, column by column: where two hexes carry rival shared features on their common
// side, the one visited first overwrites the other.
void HexMap::mirrorHexsideFeatures() {
    for (HexCoord hex : allHexes()) {
        for (auto [direction, next] : neighbors(hex)) {
            for (HexsideFeature feature : allHexsideFeatures) {
                if (featureMask(hex, feature).has(direction) && isSharedHexsideFeature(feature)) {
                    putExclusively(hexes[next], feature, direction.opposite());
                }
            }
        }
    }
}

}  // namespace dunmarch

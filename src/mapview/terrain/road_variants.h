#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "model/map/hex_direction.h"

namespace dunmarch {

inline constexpr int roadTileCount = 63;

/// The directions of each tile of a road, trail or rail sheet, as `DirectionSet` bits.
inline constexpr std::array<int, roadTileCount> roadTileMasks{
    27, 45, 43, 23, 46, 29, 6,  10, 18, 34, 12, 2,  3,  5,  9,  17, 33, 1,  20, 36, 24,
    40, 48, 4,  51, 39, 61, 59, 55, 47, 52, 44, 21, 42, 49, 32, 35, 7,  14, 28, 56, 54,
    19, 22, 26, 38, 37, 16, 25, 13, 11, 41, 50, 8,  58, 53, 15, 30, 60, 57, 31, 62, 63};

/// The position in `roadTileMasks`; `roadTileCount` for the empty set.
constexpr int roadMaskIndex(DirectionSet roads) {
    return static_cast<int>(std::ranges::find(roadTileMasks, roads.bits()) - roadTileMasks.begin());
}

/// Pictures of woods or houses that leave lanes open for roads, and which of them suit each set of roads.
class RoadVariants {
public:
    struct FixedRow {
        int roads;
        std::initializer_list<int> tiles;
    };

    /// Sets of roads without a fixed row get the tiles that waste the fewest lanes, at least `leastChoice` of them.
    constexpr RoadVariants(std::initializer_list<int> lanesOfTiles, int leastChoice,
                           std::initializer_list<FixedRow> fixedRows) {
        for (int bits : lanesOfTiles) lanes[count++] = DirectionSet::fromBits(bits);
        for (const FixedRow& fixed : fixedRows) {
            for (int tile : fixed.tiles) rows[fixed.roads].add(tile);
        }
        for (int roads : roadTileMasks) {
            if (rows[roads].count == 0) rows[roads] = tightestTiles(DirectionSet::fromBits(roads), leastChoice);
        }
    }

    constexpr int tileCount() const { return count; }
    constexpr DirectionSet openLanes(int tile) const { return lanes[tile]; }
    /// Empty only when there are no roads.
    constexpr std::span<const int> tilesFor(DirectionSet roads) const {
        const Row& row = rows[roads.bits()];
        return std::span(row.tiles).first(row.count);
    }

private:
    static constexpr int maxTiles = 18;

    struct Row {
        std::array<int, maxTiles> tiles{};
        int count = 0;

        constexpr void add(int tile) { tiles[count++] = tile; }
    };

    constexpr Row tightestTiles(DirectionSet roads, int leastChoice) const {
        Row row;
        for (int laneCount = 1; laneCount <= directionCount && row.count < leastChoice; ++laneCount) {
            for (int tile = 0; tile < count; ++tile) {
                if (lanes[tile].count() == laneCount && roads.without(lanes[tile]).isEmpty()) row.add(tile);
            }
        }
        return row;
    }

    std::array<DirectionSet, maxTiles> lanes{};
    int count = 0;
    std::array<Row, roadTileCount + 1> rows{};
};

// Lanes and roads are `DirectionSet` bits: 1 Up, 2 Up Right, 4 Down Right, 8 Down, 16 Down Left, 32 Up Left.

inline constexpr RoadVariants forestVariants{{9, 54, 21, 19, 43, 37, 27, 45, 19, 37, 43, 21, 63, 63, 63, 63, 63, 63},
                                             3,
                                             {{9, {0, 4, 6, 7, 10, 12, 13, 14, 16}},
                                              {1, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
                                              {63, {12, 13, 14, 15, 16, 17}}}};

inline constexpr RoadVariants villageVariants{
    {9, 54, 19, 37, 43, 21, 63, 63, 63, 63, 63, 63},
    2,
    {{9, {0, 4, 6, 7, 8, 9}}, {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {63, {6, 7, 8, 9, 10, 11}}}};

inline constexpr RoadVariants smallVariants{{63, 63, 63, 63, 63, 63}, 2, {{27, {1, 3, 4, 5}}}};

}  // namespace dunmarch

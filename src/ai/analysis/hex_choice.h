#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "model/base/random.h"
#include "model/map/hex_map.h"

// Choices among equally good hexes. None of them draws from the global generator.

namespace dunmarch {

/// One of the neighbours for which `isAcceptable(direction, hex)` holds.
std::optional<HexCoord> pickNeighbor(const HexMap& map, HexCoord hex, auto isAcceptable) {
    std::optional<HexCoord> choice;
    RandomPick pick;
    for (auto [direction, next] : map.neighbors(hex))
        if (isAcceptable(direction, next) && pick.accept()) choice = next;
    return choice;
}

/// One of the acceptable hexes of a range.
std::optional<HexCoord> pickAtRandom(const auto& hexes, auto isAcceptable) {
    std::optional<HexCoord> choice;
    RandomPick pick;
    for (HexCoord hex : hexes)
        if (isAcceptable(hex) && pick.accept()) choice = hex;
    return choice;
}

/// None when there are no candidates.
inline std::optional<HexCoord> pickAtRandom(const std::vector<HexCoord>& candidates) {
    return pickAtRandom(candidates, [](HexCoord) { return true; });
}

/// The acceptable hex of a range that is nearest to the origin; of several, the first.
std::optional<HexCoord> firstNearest(HexCoord origin, const auto& hexes, auto isAcceptable) {
    std::optional<HexCoord> nearest;
    for (HexCoord hex : hexes)
        if ((!nearest || hexDistance(origin, hex) < hexDistance(origin, *nearest)) && isAcceptable(hex)) nearest = hex;
    return nearest;
}

/// The acceptable hex of a range that is nearest to the origin, ties at random.
std::optional<HexCoord> pickNearest(HexCoord origin, const auto& hexes, auto isAcceptable) {
    std::vector<HexCoord> nearest;
    int leastDistance = std::numeric_limits<int>::max();
    for (HexCoord hex : hexes) {
        const int distance = hexDistance(origin, hex);
        if (distance > leastDistance || !isAcceptable(hex)) continue;
        if (distance < leastDistance) nearest.clear();
        leastDistance = distance;
        nearest.push_back(hex);
    }
    return pickAtRandom(nearest);
}

inline std::optional<HexCoord> pickNearest(HexCoord origin, const std::vector<HexCoord>& hexes) {
    return pickNearest(origin, hexes, [](HexCoord) { return true; });
}

/// `pickNearest` over the square around the origin, looking no farther out than it has to.
std::optional<HexCoord> pickNearestInSquare(const HexMap& map, HexCoord origin, int radius, auto isAcceptable) {
    for (int inner = 1; inner < radius; inner *= 2) {
        const auto choice = pickNearest(origin, map.clampSquare(origin, inner), isAcceptable);
        if (choice && hexDistance(origin, *choice) <= inner) return choice;
    }
    return pickNearest(origin, map.clampSquare(origin, radius), isAcceptable);
}

std::optional<HexCoord> pickNearestOnMap(const HexMap& map, HexCoord origin, auto isAcceptable) {
    return pickNearestInSquare(map, origin, std::max(map.columns(), map.rows()), isAcceptable);
}

}  // namespace dunmarch

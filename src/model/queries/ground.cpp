/*
 * Answers questions about the ground: roads, rails, rivers, hazards and ways off the map. Hazards
 * are filtered through what the side to move has identified, and `roadConnects` builds on that.
 * Its answer can therefore change with the mover or with spotting while the map stays the same.
 * `anyHexside` turns a question about two hexes into one about a hex and its neighbours.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

bool isKnownToMover(const ParameterLayer& battle, HexCoord hex, HexFlag hazard) {
    // Spotting below `Identified` is not enough, unless features are known to all.
    return battle.testHexFlag(hex, hazard) &&
           (battle.featuresKnownToAll || battle.spotted[battle.clock.sideToMove][hex] == SpotState::Identified);
}

bool blocksRoads(const ParameterLayer& battle, HexCoord hex) {
    const HexFlags flags = battle.hexFlags[hex];
    // Obstacles block only when known; rubble blocks whether known or not, until it is cleared.
    return battle.knownObstacles(hex) || (flags.has(HexFlag::Rubble) && !flags.has(HexFlag::RubbleCleared));
}

}  // namespace

bool ParameterLayer::anyHexside(HexCoord hex, bool (ParameterLayer::*question)(HexCoord, HexCoord) const) const {
    // Passes `hex` as the first argument each time and stops at the first true answer. Over the
    // map edge there is no neighbour to ask about.
    return std::ranges::any_of(map.neighbors(hex),
                               [&](const Neighbor& next) { return (this->*question)(hex, next.hex); });
}

bool ParameterLayer::knownObstacles(HexCoord hex) const {
    return isKnownToMover(*this, hex, HexFlag::Obstacles);
}

bool ParameterLayer::knownChemicals(HexCoord hex) const {
    return isKnownToMover(*this, hex, HexFlag::Chemicals);
}

bool ParameterLayer::roadConnects(HexCoord a, HexCoord b) const {
    using enum HexsideFeature;
    const HexDirection side = HexDirection::between(a, b);
    const bool hasRoad = hasFeature(a, side, Trail) || hasFeature(a, side, Secondary) || hasFeature(a, side, Primary) ||
                         hasFeature(a, side, Rail);
    // A block in either hex cuts the road, not just one on the hexside itself.
    return hasRoad && !blocksRoads(*this, a) && !blocksRoads(*this, b) && !antiTankDitchMasks[a].has(side);
}

bool ParameterLayer::hasRoadHexside(HexCoord hex) const {
    return anyHexside(hex, &ParameterLayer::roadConnects);
}

bool ParameterLayer::railBetween(HexCoord a, HexCoord b) const {
    // Unlike `roadConnects`, asks only whether the line exists, not whether it is blocked.
    return hasFeature(a, HexDirection::between(a, b), HexsideFeature::Rail);
}

bool ParameterLayer::hasRailConnection(HexCoord hex) const {
    return anyHexside(hex, &ParameterLayer::railBetween);
}

bool ParameterLayer::isRiverHexside(HexCoord a, HexCoord b) const {
    const HexDirection side = HexDirection::between(a, b);
    return hasFeature(a, side, HexsideFeature::Canal) || hasFeature(a, side, HexsideFeature::River);
}

bool ParameterLayer::isNavalAdjacentToLand(HexCoord hex) const {
    return isWater(hex) &&
           std::ranges::any_of(map.neighbors(hex), [this](const Neighbor& next) { return !isWater(next.hex); });
}

bool ParameterLayer::isExitHex(HexCoord hex) const {
    const Neighbors neighbors = map.neighbors(hex);
    // Fewer neighbours than directions means the hex lies on the map edge, which is enough.
    return neighbors.size() < directionCount || std::ranges::any_of(neighbors, [&](const Neighbor& next) {
               const bool outOfPlay =
                   effectiveTerrain(next.hex) == Terrain::Impassible || testHexFlag(next.hex, HexFlag::Impassible);
               // Inside the map, an impassible neighbour counts as a way out only if its hexside
               // can be crossed. A river without road, bridge or ford closes it.
               return outOfPlay &&
                      (roadConnects(hex, next.hex) || canCrossRiverAt(hex, next.hex) || !isRiverHexside(hex, next.hex));
           });
}

bool ParameterLayer::isExitObjective(HexCoord hex, Side side) const {
    return objectives[hex].isExit() && objectives[hex].side() == sideOrMover(side);
}

}  // namespace dunmarch

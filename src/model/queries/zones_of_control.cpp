/*
 * Decides where units exert a zone of control and how near the other side is. The zone questions
 * go from unit to stack to the neighbors of a hex. The distance questions scan the occupied hexes
 * of a square around the hex, which reaches farther than the radius at its corners.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

/// The distance to the nearest occupied hex that is wanted; `radius + 1` when none is that near.
int nearestWithin(const ScenarioLayer& battle, HexCoord hex, int radius, auto isWanted) {
    int nearest = radius + 1;
    for (const HexCoord other : battle.occupiedHexes(battle.map.clampSquare(hex, radius))) {
        // Corner hexes need no test, since the start value already caps the result: with radius 3,
        // a wanted hex at distance 5 leaves 4, the sign for none.
        if (isWanted(other)) nearest = std::min(nearest, hexDistance(hex, other));
    }
    return nearest;
}

}  // namespace

bool ParameterLayer::unitExertsZoc(const HexUnit& unit, HexDirection direction) const {
    if (unit.is(UnitType::Headquarters, UnitType::Supply) || unit.has(Status::Broken)) return false;
    if (unit.is(UnitClass::Helicopter) && !movesOnFoot(unit)) return false;
    // A fixed facing narrows the zone to the faced direction and the one on either side of it.
    return !unit.has(Status::FacingFixed) ||
           isAnyOf(direction, unit.facing, unit.facing.clockwise(), unit.facing.counterclockwise());
}

bool ParameterLayer::stackExertsZoc(HexCoord hex, HexDirection direction) const {
    return stacks[hex].any([&](const HexUnit& unit) { return unitExertsZoc(unit, direction); });
}

bool ParameterLayer::inEnemyZoc(HexCoord hex, Side side) const {
    return std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) {
        // The direction leads from the asked hex to the neighbor, so it is turned round to get the
        // one in which the neighbor must exert its zone.
        return isOccupied(next.hex) && occupyingSide(next.hex) == otherSide(side) &&
               stackExertsZoc(next.hex, next.direction.opposite());
    });
}

bool ParameterLayer::inSpottedEnemyZoc(HexCoord hex, Side side) const {
    return std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) {
        // Only identified units count here, while `nearestSpottedEnemyDistance` accepts whatever
        // is not unseen.
        return isSpottedByEnemy(next.hex) == SpotState::Identified && occupyingSide(next.hex) == otherSide(side) &&
               stackExertsZoc(next.hex, next.direction.opposite());
    });
}

int ParameterLayer::nearestEnemyDistance(HexCoord hex, int radius) const {
    // The enemy is that of the side holding the hex, not of the side to move.
    const Side enemy = otherSide(occupyingSide(hex));
    return nearestWithin(*this, hex, radius, [&](HexCoord other) { return occupyingSide(other) == enemy; });
}

int ParameterLayer::nearestSpottedEnemyDistance(HexCoord hex) const {
    // The result is 6 when no seen enemy lies within 5 hexes.
    constexpr int radius = 5;
    return nearestWithin(*this, hex, radius, [this](HexCoord other) {
        return occupyingSide(other) == otherSide(clock.sideToMove) && isSpottedByEnemy(other) != SpotState::NotSeen;
    });
}

bool ParameterLayer::withinRangeOfSide(HexCoord hex, int range, Side side) const {
    return std::ranges::any_of(occupiedHexes(map.clampSquare(hex, range)), [&](HexCoord other) {
        // The distance is tested because the square holds hexes beyond the range.
        return occupyingSide(other) == side && hexDistance(hex, other) <= range;
    });
}

bool ParameterLayer::deceptionUnitInRange(HexCoord hex, Side side) const {
    // The side is an index into the ranges below, so other values must be turned away first.
    if (!isSide(side)) return false;
    // The whole square counts, corners included.
    return std::ranges::any_of(deceptionStacks.occupiedHexes(map.clampSquare(hex, parameters.deceptionRange[side])),
                               [&](HexCoord other) { return hasDeceptionUnitOf(other, side); });
}

}  // namespace dunmarch

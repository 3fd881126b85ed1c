/*
 * Finds what first blocks the straight line between two hexes. firstObstruction picks one of four
 * walks by the direction of the line; each goes from the observer towards the target and stops at
 * the first hex, or pair of hexes, that blocks. The hexes of the observer and the target are not
 * tested themselves.
 */
#include "rules/sight/sight_line.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dunmarch {
namespace {

// Equal values give -1, which would send a walk away from its end; the choice of walk rules this
// out as long as observer and target differ.
constexpr int stepToward(int from, int to) {
    return to > from ? 1 : -1;
}

}  // namespace

SightLine::SightLine(const ParameterLayer& field, HexCoord observer, HexCoord target, Blockers whichUnits)
    : battle(field),
      from(observer),
      to(target),
      blockers(whichUnits),
      length(hexDistance(observer, target)),
      rise(field.map.elevation(target) - field.map.elevation(observer)) {}

std::optional<Obstruction> SightLine::firstObstruction() const {
    if (from.x == to.x) return walkVertically();

    const auto [first, second] = directionToward(from, to);
    // A single direction can be followed hex by hex. Two different ones mean that the line runs
    // along hexsides in places, where pairs have to be tested.
    if (first == second) return walkAcrossHexes(first);
    return from.y == to.y ? walkHorizontally() : walkSectorBorder();
}

std::optional<Obstruction> SightLine::walkVertically() const {
    const int step = stepToward(from.y, to.y);
    for (int y = from.y + step; y != to.y; y += step) {
        if (auto found = hexBlocksSight({from.x, y})) return found;
    }
    return std::nullopt;
}

std::optional<Obstruction> SightLine::walkHorizontally() const {
    const int step = stepToward(from.x, to.x);
    for (int x = from.x + step; x != to.x; x += step) {
        const HexCoord hex{x, from.y};
        const HexCoord partner{x, x % 2 == 0 ? from.y - 1 : from.y + 1};
        // At an odd column distance the line runs between this row's hex and its partner above or
        // below, which depends on the column's parity. From column 4 to 8, columns 5 and 7 are
        // tested as pairs and column 6 as a single hex.
        const bool throughCenter = columnDistance(from.x, x) % 2 == 0;
        if (auto found = throughCenter ? hexBlocksSight(hex) : pairBlocksSight(hex, partner)) return found;
    }
    return std::nullopt;
}

// From each column to the next, the line runs along one hexside and then through the centre of one hex.
std::optional<Obstruction> SightLine::walkSectorBorder() const {
    const int columnStep = stepToward(from.x, to.x);
    const int rowStep = stepToward(from.y, to.y);
    for (HexCoord hex = from; hex != to;) {
        const int x = hex.x + columnStep;
        const HexCoord next{x, from.y + (rowStep < 0 ? -sectorRowSpanUp(from.x, x) : sectorRowSpanDown(from.x, x))};
        if (auto found = pairBlocksSight({hex.x, hex.y + rowStep}, {next.x, next.y - rowStep})) return found;
        if (next == to) break;
        if (auto found = hexBlocksSight(next)) return found;
        hex = next;
    }
    return std::nullopt;
}

std::optional<Obstruction> SightLine::walkAcrossHexes(HexDirection heading) const {
    const Line line = lineThroughHexCenters(from, to);
    const std::array exits{heading, heading.clockwise(), heading.counterclockwise()};
    for (HexCoord hex = from;;) {
        // The side straight ahead is tried before the two beside it. If the line crosses none of
        // them, or there is no neighbour on that side, the walk ends with LostTrack instead of
        // circling.
        const auto* exit =
            std::ranges::find_if(exits, [&](HexDirection side) { return crossesHexSide(hex, side, line); });
        const auto next = exit == exits.end() ? std::nullopt : battle.map.neighbor(hex, *exit);
        if (!next) return Obstruction{Obstruction::Cause::LostTrack, noHex};
        if (*next == to) return std::nullopt;
        if (auto found = hexBlocksSight(*next)) return found;
        hex = *next;
    }
}

std::optional<Obstruction> SightLine::hexBlocksSight(HexCoord hex) const {
    // Heights over the observer, each multiplied by the line's length so that nothing is rounded.
    const std::int64_t line = std::int64_t{rise} * hexDistance(from, hex);
    const std::int64_t ground = (std::int64_t{battle.map.elevation(hex)} - battle.map.elevation(from)) * length;
    const std::int64_t cover = std::int64_t{battle.parameters.terrainHeight[battle.effectiveTerrain(hex)]} * length;

    // Take a rise of 30 over 3 hexes and a hex at distance 1 whose ground is 10 higher than the
    // observer's: line and ground are both 30. Cover of 5 adds 15, and 45 blocks as terrain.
    // Without cover the terrain does not block, but units there do, since for them it is enough
    // that the ground reaches the line.
    if (ground + cover > line) return Obstruction{Obstruction::Cause::Terrain, hex};
    if (ground >= line && battle.isOccupied(hex) && (blockers == Blockers::AllUnits || battle.hexShowsUnits(hex))) {
        return Obstruction{Obstruction::Cause::Units, hex};
    }
    return std::nullopt;
}

std::optional<Obstruction> SightLine::pairBlocksSight(HexCoord first, HexCoord second) const {
    // A pair with one hex off the map does not block, so sight along the map's edge stays open.
    // When both block, the second one is reported.
    if (!battle.map.contains(first) || !battle.map.contains(second) || !hexBlocksSight(first)) return std::nullopt;
    return hexBlocksSight(second);
}

}  // namespace dunmarch

/*
 * Finds the two ends of an order's front line by following hexes of equal enemy distance outward
 * from the target, one half at a time. One helper chooses each step, and another takes it and
 * passes on the way back as the direction to avoid. The echelon sets the number of steps per half,
 * and obstacles or the map edge may end a half sooner. The enemy distance map must be up to date.
 */
#include "ai/analysis/front_line.h"

namespace dunmarch {
namespace {

/// In hexes on either side of the target.
int frontHalfWidth(Echelon echelon) {
    switch (echelon) {
        case Echelon::ArmyGroup: return 60;
        case Echelon::Army: return 30;
        case Echelon::Corps: return 15;
        case Echelon::Division: return 7;
        case Echelon::Brigade:
        case Echelon::Kampfgruppe:
        case Echelon::CombatCommand:
        case Echelon::TaskForce: return 3;
        case Echelon::Regiment: return 2;
        case Echelon::Battalion: return 1;
        case Echelon::Company: return 0;
        default: return 5;
    }
}

/// The next step along the line of equal enemy distance; `None` where the line ends.
HexDirection contourDirection(const AiAnalysisLayer& battle, HexCoord hex, HexDirection excluded) {
    // The level is that of the current hex, not of the target, so after a detour along a river the
    // line goes on at its new distance.
    const int level = battle.enemyDistance[hex];
    const auto openNeighbor = [&](HexDirection direction) {
        const auto next = battle.map.neighbor(hex, direction);
        return next && !battle.isRiverHexside(hex, *next) && !battle.isImpassableForAi(*next) ? next : std::nullopt;
    };
    const auto staysLevel = [&](HexDirection direction) {
        const auto next = openNeighbor(direction);
        return next && battle.enemyDistance[*next] == level;
    };
    const auto fallsBack = [&](HexDirection direction) {
        const auto next = openNeighbor(direction);
        return next && battle.enemyDistance[*next] > level;
    };
    const auto meetsRiver = [&](HexDirection direction) {
        const auto next = battle.map.neighbor(hex, direction);
        return next && battle.isRiverHexside(hex, *next) && battle.enemyDistance[*next] == level;
    };

    auto directions = allDirections;
    // Only the starting direction is random; the rest follow in turn, so no direction is favoured
    // when several would do.
    std::ranges::rotate(directions, directions.begin() + static_cast<int>(Random().next() * directionCount));

    for (HexDirection direction : directions) {
        // Ruling out the way back and the two directions beside it leaves three of six, which
        // keeps the line from folding onto itself.
        const bool turnsBack = isAnyOf(excluded, direction, direction.clockwise(), direction.counterclockwise());
        if (!turnsBack && staysLevel(direction)) return direction;
    }
    // At a river the line turns to run along the near bank.
    for (HexDirection direction : directions) {
        if (direction == excluded || !meetsRiver(direction)) continue;
        // `fallsBack` refuses river hexsides, so the turn stays on this bank and leads away from
        // the enemy.
        if (fallsBack(direction.clockwise())) return direction.clockwise();
        if (fallsBack(direction.counterclockwise())) return direction.counterclockwise();
    }
    // As a last resort a sharp turn will do, but still not the way back.
    for (HexDirection direction : directions)
        if (direction != excluded && staysLevel(direction)) return direction;
    return HexDirection::None;
}

HexCoord followContour(const AiAnalysisLayer& battle, HexCoord end, HexDirection direction, int steps) {
    for (; steps > 0; --steps) {
        const auto next = battle.map.neighbor(end, direction);
        if (!next) break;
        end = *next;
        direction = contourDirection(battle, end, direction.opposite());
    }
    return end;
}

}  // namespace

void layFrontLine(const AiAnalysisLayer& battle, AiOrder& order) {
    const HexCoord target = order.target;
    // On an enemy hex there is no line to follow, so both ends are the target.
    if (battle.enemyDistance[target] == 0) return order.setFrontLine(target, target);

    const int halfWidth = frontHalfWidth(order.organization->echelon);
    const HexDirection first = contourDirection(battle, target, HexDirection::None);
    // Excluding the first direction sends the halves apart. A division gets up to 7 hexes on
    // either side, 15 with the target.
    const HexDirection second = contourDirection(battle, target, first);
    order.setFrontLine(followContour(battle, target, first, halfWidth),
                       followContour(battle, target, second, halfWidth));
}

}  // namespace dunmarch

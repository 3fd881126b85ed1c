#include <algorithm>

#include "ai/analysis/hex_choice.h"
#include "ai/movement/action_writer.h"
#include "ai/movement/order_movement.h"

// Ships, landing craft and trains.

namespace dunmarch {
namespace {

constexpr int longestNavalApproach = 100;
/// Units that fire directly leave the train this many times their range from the enemy.
constexpr int detrainRangeFactor = 10;

/// A place, off the shallows, that brings the enemy within range or at least nearer.
std::optional<HexCoord> navalApproachHex(const AiAnalysisLayer& battle, HexCoord start, int range) {
    HexCoord hex = start;
    const auto pickStep = [&](int leastGain) {
        return pickNeighbor(battle.map, hex, [&](HexDirection, HexCoord next) {
            return battle.enemyDistance[hex] - battle.enemyDistance[next] >= leastGain &&
                   !battle.isNavalAdjacentToLand(next) && !battle.isEnemyHex(next) &&
                   !battle.exceedsStacking(next, 1, 0, true);
        });
    };

    for (int steps = 0; steps < longestNavalApproach && battle.enemyDistance[hex] >= range; ++steps) {
        auto step = pickStep(1);
        if (!step) step = pickStep(0);
        if (!step) break;
        hex = *step;
    }
    return battle.enemyDistance[hex] < battle.enemyDistance[start] ? std::optional(hex) : std::nullopt;
}

/// Toward the enemy or away from him, over any ground, until he is that far or no step leads on.
HexCoord walkToEnemyDistance(const AiAnalysisLayer& battle, HexCoord hex, int distance) {
    const auto offset = [&](HexCoord place) { return std::abs(battle.enemyDistance[place] - distance); };
    const auto leadsOn = [&](HexDirection, HexCoord next) { return offset(next) < offset(hex); };
    while (const auto step = pickNeighbor(battle.map, hex, leadsOn)) hex = *step;
    return hex;
}

}  // namespace

Attempt OrderMovement::navalMove(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    if (!unit.is(UnitClass::Naval) || !battle.isWater(place.hex)) return std::nullopt;
    return moveTo(place, navalApproachHex(battle, place.hex, unit.unit->maxRange()));
}

Attempt OrderMovement::landFromWater(UnitPlace place) {
    const HexCoord hex = place.hex;
    if (!battle.isWater(hex) || battle.hasEngineerBridgeIntoHex(hex) || battle.map.isBridgeHex(hex))
        return std::nullopt;
    const HexUnit& unit = unitAt(place);
    if (unit.is(UnitClass::Naval) || unit.has(Status::OnFoot) || unit.has(Capability::Amphibious) ||
        unit.unit->isFootMobile())
        return std::nullopt;

    MoveAction move = beginMove(battle, hex, {place.position});
    for (auto [direction, next] : battle.map.neighbors(hex)) {
        if (battle.isWater(next) || !battle.moveUnits(hex, next, move.positions)) continue;
        move.route.append(next);
        endMove(battle, move);
        return move;
    }
    return std::nullopt;
}

Attempt OrderMovement::railMove(UnitPlace place) {
    const HexUnit& unit = unitAt(place);
    if (!unit.is(UnitClass::Rail) && !unit.has(Status::RailMode)) return std::nullopt;

    const bool worksFromAfar = unit.has(Capability::IndirectFire) || unit.unit->isHq();
    const int range = unit.unit->maxRange() * (worksFromAfar ? 1 : detrainRangeFactor);
    if (auto move = moveTo(place, railDestination(place, std::max(range, battle.aiParameters.detrainDistance))))
        return move;
    return mover.holdOrDigIn(place);
}

/// None when the unit stands between half the wanted distance and all of it, or the rails lead no nearer to that.
std::optional<HexCoord> OrderMovement::railDestination(UnitPlace place, int wantedDistance) {
    const int distance = enemyDistance(place.hex);
    if (distance >= wantedDistance / 2 && distance <= wantedDistance) return std::nullopt;

    const HexCoord goal = walkToEnemyDistance(battle, place.hex, wantedDistance * 3 / 4);
    if (goal == place.hex) return std::nullopt;
    const PairList route =
        battle.findPathBounded(place.hex, goal, {place.position}, PathMode::Travel, Hazards::Avoid).route;
    return route.size() > 1 ? std::optional(route[route.size() - 1]) : std::nullopt;
}

}  // namespace dunmarch

/*
 * Picks the hexes that units head for by stepping from neighbour to neighbour down the enemy
 * distance map, which must be up to date. Advances and approaches share one walk over open ground
 * and, when it cannot take a single step, search by plain hex distance instead. Where that fails
 * too, the starting hex comes back, so a result equal to `from` means there is nowhere to go.
 */
#include <algorithm>

#include "ai/ai_analysis_layer.h"
#include "ai/analysis/hex_choice.h"

namespace dunmarch {
namespace {

/// How much nearer to the enemy one approach may lead.
constexpr int longestApproach = 30;

/// Walks over open ground until the enemy is that near, or no step leads nearer.
HexCoord walkTowardEnemy(const AiAnalysisLayer& battle, HexCoord hex, int stopDistance) {
    // Each step strictly lowers the distance, so the walk cannot circle and must end.
    while (battle.enemyDistance[hex] > stopDistance) {
        const auto step = pickNeighbor(battle.map, hex, [&](HexDirection, HexCoord next) {
            return battle.enemyDistance[next] < battle.enemyDistance[hex] && !battle.isBlockedTerrain(next);
        });
        if (!step) break;
        hex = *step;
    }
    return hex;
}

HexCoord nearestNearerHex(const AiAnalysisLayer& battle, HexCoord from) {
    const auto isNearer = [&](HexCoord hex) {
        return battle.enemyDistance[hex] < battle.enemyDistance[from] && !battle.isBlockedTerrain(hex);
    };
    // Nearness is plain hex distance here, so the result may lie beyond ground that a walk cannot
    // cross.
    return pickNearestOnMap(battle.map, from, isNearer).value_or(from);
}

}  // namespace

bool AiAnalysisLayer::isBlockedTerrain(HexCoord hex) const {
    return testHexFlag(hex, HexFlag::Impassible) ||
           isAnyOf(effectiveTerrain(hex), Terrain::Water, Terrain::Marsh, Terrain::Swamp, Terrain::Impassible);
}

bool AiAnalysisLayer::isImpassableForAi(HexCoord hex) const {
    return isWater(hex) || testHexFlag(hex, HexFlag::Impassible);
}

bool AiAnalysisLayer::isBridgeTarget(HexCoord hex) const {
    if (!hasBridgeSite(hex) || hasEngineerBridgeHexside(hex)) return false;
    // Without work under way, the hex must be the side of the crossing that is nearer to the
    // enemy.
    return hasBridgeWorkUnit(hex) || std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) {
               return isBridgeSite(hex, next.hex) && enemyDistance[next.hex] > enemyDistance[hex];
           });
}

bool AiAnalysisLayer::hasBridgeWorkUnit(HexCoord hex) const {
    return stackAt(hex).any([](const HexUnit& unit) { return unit.has(Status::BridgeOps); });
}

HexCoord AiAnalysisLayer::advanceTarget(HexCoord from) const {
    if (const HexCoord end = walkTowardEnemy(*this, from, 0); end != from) return end;

    const auto isEnemyOnOpenGround = [&](HexCoord hex) { return isEnemyHex(hex) && !isBlockedTerrain(hex); };
    return pickNearest(from, occupiedHexes(), isEnemyOnOpenGround).value_or(from);
}

HexCoord AiAnalysisLayer::bridgeheadTarget(HexCoord from) const {
    HexCoord hex = from;
    // The far bank may be just as far from the enemy; the later steps must lead nearer. Without an
    // engineer bridge the result is `from`.
    auto step = pickNeighbor(map, from, [&](HexDirection, HexCoord farBank) {
        return engineerBridgeBetween(from, farBank) && enemyDistance[farBank] <= enemyDistance[from];
    });
    while (step) {
        hex = *step;
        step = pickNeighbor(map, hex, [&](HexDirection direction, HexCoord next) {
            return !isRiverHexside(hex, next) && !antiTankDitchMasks[hex].has(direction) &&
                   enemyDistance[next] < enemyDistance[hex];
        });
    }
    return hex;
}

HexCoord AiAnalysisLayer::approachHex(HexCoord from, int distance) const {
    if (enemyDistance[from] <= distance || enemyDistance[from] == unreached) return from;

    // From distance 50 with a wanted 3, the walk stops at max(3, 20) = 20; from 12 it goes on to
    // 3.
    const HexCoord end = walkTowardEnemy(*this, from, std::max(distance, enemyDistance[from] - longestApproach));
    return end != from ? end : nearestNearerHex(*this, from);
}

}  // namespace dunmarch

#include <algorithm>
#include <queue>

#include "ai/ai_analysis_layer.h"

namespace dunmarch {
namespace {

/// Breadth first from the queued hexes; `claim(from, to)` is true when it takes the neighbour in.
void spread(const HexMap& map, std::queue<HexCoord> queue, auto claim) {
    for (; !queue.empty(); queue.pop()) {
        const HexCoord hex = queue.front();
        for (const Neighbor& next : map.neighbors(hex))
            if (claim(hex, next.hex)) queue.push(next.hex);
    }
}

}  // namespace

void AiAnalysisLayer::recomputeMaps() {
    clearMaps();
    computeEnemyDistance();
    computeOwnZone();
    computeFrontierDepth();
}

void AiAnalysisLayer::clearMaps() {
    enemyDistance.reset(map.size(), unreached);
    ownZoneReach.reset(map.size(), 0);
    ownZoneOrigin.reset(map.size(), 0);
    frontierDepth.reset(map.size(), unreached);
}

void AiAnalysisLayer::computeEnemyDistance() {
    std::queue<HexCoord> seeds;
    const auto seed = [&](HexCoord hex) {
        enemyDistance[hex] = 0;
        seeds.push(hex);
    };
    for (HexCoord hex : occupiedHexes())
        if (isEnemyHex(hex) && hexShowsUnits(hex)) seed(hex);
    if (!sidePlaysUnderFog(enemySide())) {
        for (const ScheduledReinforcement& reinforcement : scheduledReinforcements) {
            const ReinforcementGroup& group = reinforcement.group;
            if (group.side() == enemySide() && map.contains(group.entryHex)) seed(group.entryHex);
        }
    }

    spread(map, std::move(seeds), [&](HexCoord from, HexCoord to) {
        if (enemyDistance[to] != unreached) return false;
        enemyDistance[to] = enemyDistance[from] + 1;
        return true;
    });
}

// The reach grows by half a hex a step near the unit and by nearly a whole one far from it, and a hex is claimed only
// when it is at least that far from the enemy: so the zone fans out behind each unit.
void AiAnalysisLayer::computeOwnZone() {
    std::queue<HexCoord> seeds;
    for (HexCoord hex : occupiedHexes()) {
        // A unit on the very hex where the enemy will enter has no ground behind it.
        if (!isOwnHex(hex) || enemyDistance[hex] == 0) continue;
        ownZoneReach[hex] = ownZoneOrigin[hex] = enemyDistance[hex];
        seeds.push(hex);
    }

    spread(map, std::move(seeds), [&](HexCoord from, HexCoord to) {
        if (isInOwnZone(to)) return false;
        const double reach = ownZoneReach[from] + 1 - ownZoneOrigin[from] / (2 * ownZoneReach[from]);
        if (enemyDistance[to] < reach) return false;
        ownZoneReach[to] = reach;
        ownZoneOrigin[to] = ownZoneOrigin[from];
        return true;
    });
}

void AiAnalysisLayer::computeFrontierDepth() {
    std::queue<HexCoord> seeds;
    for (HexCoord hex : map.allHexes()) {
        if (!isFrontierHex(hex)) continue;
        frontierDepth[hex] = 0;
        seeds.push(hex);
    }

    spread(map, std::move(seeds), [&](HexCoord from, HexCoord to) {
        if (frontierDepth[to] != unreached) return false;
        frontierDepth[to] = frontierDepth[from] + (isInOwnZone(to) ? 1 : -1);
        return true;
    });
}

bool AiAnalysisLayer::isFrontierHex(HexCoord hex) const {
    return isInOwnZone(hex) && !isImpassableForAi(hex) &&
           std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) { return !isInOwnZone(next.hex); });
}

bool AiAnalysisLayer::isOpenFrontierHex(HexCoord hex) const {
    return isFrontierHex(hex) && ownZoneReach[hex] / ownZoneOrigin[hex] > 2;
}

}  // namespace dunmarch

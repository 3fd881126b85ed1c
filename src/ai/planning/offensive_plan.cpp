/*
 * Plans for a side that attacks. Objectives come first: own ones in need get a garrison, enemy
 * ones an attack. Threatened supply hexes are covered next, and last of all each formation whose
 * organization has an HQ unit is sent on if its task is done or it has none. Each step looks at
 * the orders already given, so their sequence sets the priorities.
 */
#include <algorithm>

#include "ai/planning/strategic_planner.h"

namespace dunmarch {
namespace {

/// An objective is worth a garrison when it has this many points for each hex that the enemy is away.
constexpr long long garrisonValuePerHex = 10;

}  // namespace

void StrategicPlanner::offensivePlan() {
    battle.offensivePosture = true;
    for (HexCoord objective : objectives) {
        if (objectiveNeedsDefence(objective)) {
            orderNearestReachingFormation(objective);
        } else if (objectiveWorthAttacking(objective)) {
            attackObjective(objective);
        }
    }
    coverSupplyHexes();
    for (const AiFormation& formation : formations)
        if (formation.organization->hasHqUnit()) offensiveFollowUp(formation);
}

/// An order of the organization that is asking does not count as its defence.
bool StrategicPlanner::objectiveNeedsDefence(HexCoord objective, const OobEntry* asking) const {
    const ObjectiveCell& cell = battle.objectives[objective];
    if (cell.side() != battle.ownSide() || battle.isTargetOfOtherOrder(objective, asking)) return false;
    if (cell.isExit()) return true;

    const int distance = battle.enemyDistance[objective];
    const auto shieldsIt = [&](const Neighbor& next) {
        return battle.objectives[next.hex].side() == battle.ownSide() && battle.enemyDistance[next.hex] < distance;
    };
    // An objective worth 50 gets a garrison with the enemy 5 hexes away, but not at 6. A
    // neighbouring own objective nearer to the enemy covers it.
    return cell.value >= garrisonValuePerHex * distance &&
           std::ranges::none_of(battle.map.neighbors(objective), shieldsIt);
}

bool StrategicPlanner::objectiveWorthAttacking(HexCoord objective) const {
    const ObjectiveCell& cell = battle.objectives[objective];
    return cell.side() == battle.enemySide() && cell.isObjective() && !battle.isTargetOfOtherOrder(objective);
}

void StrategicPlanner::attackObjective(HexCoord objective) {
    // If the nearest formation keeps its target, the objective is left alone; the next nearest is
    // not asked.
    const AiFormation* formation = nearestReachingFormation(objective);
    if (formation != nullptr && !keepsCurrentTarget(*formation, objective)) send(*formation, objective);
}

// An order from the scenario is kept whatever its state. Any other is kept only while its target
// is not yet occupied by the own side and is strictly nearer to the HQ than the objective, so a
// tie goes to the objective.
bool StrategicPlanner::keepsCurrentTarget(const AiFormation& formation, HexCoord objective) const {
    const AiOrder* order = orderOf(formation);
    if (order == nullptr) return false;
    if (order->has(OrderFlag::FromScenario)) return true;
    return order->hasTarget() && battle.occupyingSide(order->target) != formation.organization->side() &&
           hexDistance(formation.hqHex, order->target) < hexDistance(formation.hqHex, objective);
}

/// Sends on a formation that has done its task, or has none.
void StrategicPlanner::offensiveFollowUp(const AiFormation& formation) {
    const AiOrder* order = orderOf(formation);
    if (order == nullptr) {
        if (formation.hasHq()) {
            // The HQ's hex is preferred. The centroid is only an average of coordinates and may
            // fall on blocked terrain, hence the test below.
            retargetBeyond(formation, formation.hqHex);
        } else if (!battle.isBlockedTerrain(formation.centroid())) {
            retargetBeyond(formation, formation.centroid());
        }
        return;
    }
    if (!order->hasTarget() || order->has(OrderFlag::Hold) || !targetSecured(*order)) return;

    // The new order replaces the old one in place.
    retargetBeyond(formation, order->target);
    // This reads the target after the retargeting. If another organization is bound for the same
    // hex, the search starts again from the HQ.
    if (formation.hasHq() && battle.isTargetOfOtherOrder(order->target, formation.organization))
        retargetBeyond(formation, formation.hqHex);
}

bool StrategicPlanner::targetSecured(const AiOrder& order) const {
    const HexCoord target = order.target;
    if (!battle.isOwnHex(target)) return false;
    if (battle.objectives[target].side() == noSide) return !battle.isBridgeTarget(target);
    // If two orders share a target, each counts as the other's cover. Once the first has been sent
    // elsewhere, the second has to stay.
    if (!objectiveNeedsDefence(target, order.organization)) return true;

    // A beachhead is left to the next wave.
    return std::ranges::any_of(battle.placementList(), [target](const ReinforcementGroup& group) {
        return group.entryHex == target && group.placementFlags.has(PlacementFlag::Amphib);
    });
}

}  // namespace dunmarch

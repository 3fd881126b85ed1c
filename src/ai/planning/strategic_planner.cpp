/*
 * Chooses one plan for the side to move and holds the tools that all plans share. The constructor
 * takes stock of formations and objectives once, and the plans then work from these lists while
 * orders change in the battle itself. Battles that are only about exits come first, then small
 * ones, and the rest get the standing plan. Orders go out through send, mostly after the target
 * has been cut back to what the HQ can reach.
 */
#include "ai/planning/strategic_planner.h"

#include <algorithm>
#include <iterator>

#include "ai/analysis/hex_choice.h"

namespace dunmarch {
namespace {

/// A formation whose HQ is this far from a hex is not sent there.
constexpr int outOfReach = 40;
/// A supply hex is threatened when the enemy is nearer than this.
constexpr int safeSupplyDistance = 5;

// Parents are listed before their children, and an organization that is not active itself is still
// searched for active ones below it.
void collectActive(const OobEntry& entry, const FormationList& formations, std::vector<const AiFormation*>& active) {
    const AiFormation* formation = formations.find(entry);
    // No formation means no units anywhere below, as every unit is counted in all organizations
    // above it. It also stops at single units, which never have a formation, before they are
    // treated as organizations.
    if (formation == nullptr) return;
    if (formation->isActive()) active.push_back(formation);
    for (const auto& child : entry.asOrganization()->children) collectActive(*child, formations, active);
}

}  // namespace

void AiAnalysisLayer::planStrategy() {
    StrategicPlanner(*this).plan();
}

StrategicPlanner::StrategicPlanner(AiAnalysisLayer& plannedBattle) : battle(plannedBattle), formations(plannedBattle) {
    // Exits are included, as every hex with a side counts here.
    for (HexCoord hex : battle.map.allHexes())
        if (battle.objectives[hex].side() != noSide) objectives.push_back(hex);
}

void StrategicPlanner::plan() {
    // Reset first, because only the offensive and centre plans set it again.
    battle.offensivePosture = false;
    if (onlyExitsCount(battle.ownSide())) return exitPlan();
    if (onlyExitsCount(battle.enemySide())) return blockingPlan();
    if (isSmallBattle()) return centrePlan();
    standingPlan();
}

bool StrategicPlanner::onlyExitsCount(Side side) const {
    // Without the first test, a map without objectives would pass with 0 == 0. Since the exits are
    // taken from the objectives, equal counts mean that all of them are exits of this side.
    return !objectives.empty() && exitsOf(side).size() == objectives.size();
}

bool StrategicPlanner::isSmallBattle() const {
    const auto isDivision = [](const AiFormation& formation) {
        return formation.organization->echelon == Echelon::Division && formation.hasHq();
    };
    const auto isOwn = [&](HexCoord hex) { return battle.objectives[hex].side() == battle.ownSide(); };
    // Both limits must hold: at most one division with an HQ, and at most one own objective.
    return std::ranges::count_if(formations, isDivision) <= 1 && std::ranges::count_if(objectives, isOwn) <= 1;
}

std::vector<HexCoord> StrategicPlanner::exitsOf(Side side) const {
    std::vector<HexCoord> exits;
    std::ranges::copy_if(objectives, std::back_inserter(exits), [&](HexCoord hex) {
        return battle.objectives[hex].isExit() && battle.objectives[hex].side() == side;
    });
    return exits;
}

std::vector<const AiFormation*> StrategicPlanner::activeFormationsFromTheTop() const {
    std::vector<const AiFormation*> active;
    for (const auto& entry : battle.orderOfBattle.entries)
        if (entry->side() == battle.ownSide()) collectActive(*entry, formations, active);
    return active;
}

void StrategicPlanner::exitPlan() {
    const std::vector<HexCoord> exits = exitsOf(battle.ownSide());
    // Each formation draws its own exit, so they may spread over several.
    for (const AiFormation* formation : activeFormationsFromTheTop())
        if (const auto exit = pickAtRandom(exits)) sendUnlessUnderWay(*formation, *exit);
}

/// Each formation goes halfway between the enemy's exit that is nearest to it and the enemy nearest to that exit.
void StrategicPlanner::blockingPlan() {
    const std::vector<HexCoord> exits = exitsOf(battle.enemySide());
    // Only enemies that show their units are reckoned with.
    const auto isKnownEnemy = [&](HexCoord hex) { return battle.isEnemyHex(hex) && battle.hexShowsUnits(hex); };

    for (const AiFormation* formation : activeFormationsFromTheTop()) {
        const HexCoord exit = pickNearest(formation->hqHex, exits).value_or(noHex);
        const auto enemy = pickNearest(exit, battle.occupiedHexes(), isKnownEnemy);
        // With no enemy in sight, the formation goes to the exit itself.
        if (!enemy) {
            send(*formation, exit);
            continue;
        }
        const PairList route = battle.findPath(*enemy, exit, {}, PathMode::AsIs, Hazards::Avoid).route;
        // A route of 10 hexes gives index 4, the fifth hex. The max keeps a route of one hex at
        // index 0, where the unsigned subtraction would otherwise wrap round. Without a route, the
        // formation keeps the order it has.
        if (!route.empty()) send(*formation, route[std::max<std::size_t>(route.size() / 2, 1) - 1]);
    }
}

void StrategicPlanner::centrePlan() {
    battle.offensivePosture = true;

    const HexCoord centre{battle.map.columns() / 2, battle.map.rows() / 2};
    std::optional<HexCoord> nearest;
    for (HexCoord hex : battle.map.allHexes()) {
        // Either side's objectives count. If none has a value, everyone goes to the middle of the
        // map.
        if (battle.objectives[hex].value == 0) continue;
        if (!nearest || hexDistance(centre, hex) < hexDistance(centre, *nearest)) nearest = hex;
    }
    for (const AiFormation* formation : activeFormationsFromTheTop())
        sendUnlessUnderWay(*formation, nearest.value_or(centre));
}

/// A formation keeps its order, unless that stopped short at a river which has since been bridged.
void StrategicPlanner::sendUnlessUnderWay(const AiFormation& formation, HexCoord target) {
    const AiOrder* order = orderOf(formation);
    if (order == nullptr) {
        send(formation, limitToHqReach(formation, target, Detours::No));
    } else if (order->hasTarget() && battle.hasEngineerBridgeHexside(order->target)) {
        send(formation, limitToHqReach(formation, target, Detours::Yes));
    }
}

const AiOrder* StrategicPlanner::orderOf(const AiFormation& formation) const {
    return findByOrganization(*formation.organization, battle.ownOrders());
}

void StrategicPlanner::send(const AiFormation& formation, HexCoord target) {
    battle.orderOrganization(*formation.organization, target, ExistingOrder::Replace);
}

/// The target, or the hex nearest to it that the formation's HQ finds a way to.
HexCoord StrategicPlanner::limitToHqReach(const AiFormation& formation, HexCoord target, Detours detours) {
    // Without an HQ there is nothing to measure reach from, so the target stands.
    if (!formation.hasHq()) return target;

    const OobUnit& hq = *formation.hqUnit.unit;
    Path path = battle.findPathForClass(formation.hqHex, target, hq);
    // The second search replaces the first even if it does not arrive either.
    if (!path.reachesTarget() && detours == Detours::Yes)
        path = battle.findPathForClassBounded(formation.hqHex, target, hq);
    // The last hex is the target itself if the path arrives, and otherwise the point where it
    // stops. An empty route leaves the target unchanged.
    return path.route.empty() ? target : path.route[path.route.size() - 1];
}

// Distance alone narrows and sorts the candidates: an HQ 39 hexes away is considered, one at 40 is
// not. Paths are then searched from the nearest on, and the first that arrives ends the search.
// Whether the formation already has an order is not looked at here.
const AiFormation* StrategicPlanner::nearestReachingFormation(HexCoord target) {
    const auto distance = [target](const AiFormation* formation) { return hexDistance(formation->hqHex, target); };
    std::vector<const AiFormation*> candidates;
    for (const AiFormation& formation : formations)
        if (formation.hasHq() && distance(&formation) < outOfReach) candidates.push_back(&formation);
    // Stable, so formations at equal distance keep the order of the list.
    std::ranges::stable_sort(candidates, {}, distance);

    const auto found = std::ranges::find_if(candidates, [&](const AiFormation* formation) {
        return battle.findPathForClass(formation->hqHex, target, *formation->hqUnit.unit).reachesTarget();
    });
    return found == candidates.end() ? nullptr : *found;
}

void StrategicPlanner::orderNearestReachingFormation(HexCoord target) {
    // Replaces whatever order the formation had. When no HQ can get there, nothing happens.
    if (const AiFormation* formation = nearestReachingFormation(target)) send(*formation, target);
}

/// On across an engineer bridge of the hex, or else on toward the enemy.
void StrategicPlanner::retargetBeyond(const AiFormation& formation, HexCoord from) {
    if (battle.hasEngineerBridgeHexside(from)) {
        // A bridge whose far side offers no new hex ends the matter: the advance below is not
        // tried instead.
        if (const HexCoord target = battle.bridgeheadTarget(from); target != from) send(formation, target);
    } else if (const HexCoord target = battle.advanceTarget(from); target != from) {
        send(formation, limitToHqReach(formation, target, Detours::No));
    }
}

void StrategicPlanner::coverSupplyHexes() {
    for (HexCoord hex : battle.map.allHexes()) {
        // The enemy must be at 4 hexes or less.
        const bool isThreatened =
            battle.supplyGrid[hex].side == battle.ownSide() && battle.enemyDistance[hex] < safeSupplyDistance;
        // A hex that an order already aims at needs no second formation.
        if (isThreatened && !battle.isTargetOfOtherOrder(hex)) orderNearestReachingFormation(hex);
    }
}

}  // namespace dunmarch

/*
 * Gives every active formation without a target an order to hold where it stands, then chooses
 * between the offensive and the default plan. The standing orders must come first, because closing
 * gaps and pushing forward both work on existing orders. The default plan closes the front, covers
 * supply hexes, sends arrivals on, and moves up the formations that have reached their targets.
 */
#include <algorithm>
#include <cstdlib>

#include "ai/planning/front_gaps.h"
#include "ai/planning/strategic_planner.h"

namespace dunmarch {
namespace {

/// How near to the enemy a formation's target is pushed: with an order from the scenario, and with any other.
constexpr int scenarioApproachDistance = 30;
constexpr int approachDistance = 10;
/// How near to its target a formation must have come before that happens.
constexpr int scenarioClosedUpRadius = 2;
constexpr int closedUpRadius = 20;
/// Arrivals whose target is this near to the enemy are sent on against him.
constexpr int arrivalContactDistance = 30;
/// A gun or vehicle weighs as much as this many men.
constexpr int equipmentWeight = 10;

/// The line on which the manoeuvre units of a formation stand now.
class StandingLine {
public:
    // The order of the steps matters: the second end is measured from the first, and the centre
    // from both. The line keeps a reference to the battle's distance grid, so it must not outlive
    // the battle.
    StandingLine(const AiAnalysisLayer& battle, const AiFormation& formation) : enemyDistance(battle.enemyDistance) {
        const auto isLineUnit = [&](const HexUnit& unit) {
            return unit.unit->isManeuverType() && formation.organization->containsEntry(*unit.unit);
        };
        for (HexCoord hex : battle.occupiedHexes(formation.area))
            if (battle.stackAt(hex).any(isLineUnit)) hexes.push_back(hex);

        // The unit farthest from an arbitrary start is taken as one end, and the one farthest from
        // that as the other. In a row of hexes 0 to 6 starting at 2, this gives 6 and then 0.
        // Without line units, both ends and the centre fall on the centre of the area.
        end1 = farthestFrom(hexes.empty() ? centreOf(formation.area) : hexes.front());
        end2 = farthestFrom(end1);
        centre = shiftCentreTowardEnemy(middle());
    }

    HexCoord end1;
    HexCoord end2;
    HexCoord centre;

private:
    bool isNearerToEnemy(HexCoord a, HexCoord b) const { return enemyDistance[a] < enemyDistance[b]; }
    int imbalance(HexCoord hex) const { return std::abs(hexDistance(hex, end1) - hexDistance(hex, end2)); }

    /// The hex with the lowest score, ties going to the one nearer to the enemy.
    HexCoord best(HexCoord choice, auto score) const {
        // The starting choice need not be one of the hexes, and is returned unchanged when there
        // are none.
        for (HexCoord hex : hexes)
            if (score(hex) < score(choice) || (score(hex) == score(choice) && isNearerToEnemy(hex, choice)))
                choice = hex;
        return choice;
    }
    HexCoord farthestFrom(HexCoord origin) const {
        // Negated, so that the lowest score is the greatest distance.
        return best(origin, [origin](HexCoord hex) { return -hexDistance(origin, hex); });
    }
    HexCoord middle() const {
        // The middle is where the distances to the two ends differ least: in the row 0 to 6 that
        // is hex 3, with 3 and 3.
        return best(end1, [this](HexCoord hex) { return imbalance(hex); });
    }
    HexCoord shiftCentreTowardEnemy(HexCoord middleHex) const {
        // Gives up one point of balance for a hex nearer to the enemy, such as one at 3 and 4 from
        // the ends instead of 3 and 3. The first match is taken, not the nearest to the enemy.
        const auto found = std::ranges::find_if(hexes, [&](HexCoord hex) {
            return imbalance(hex) == imbalance(middleHex) + 1 && isNearerToEnemy(hex, middleHex);
        });
        return found == hexes.end() ? middleHex : *found;
    }

    const HexGrid<int>& enemyDistance;
    std::vector<HexCoord> hexes;
};

}  // namespace

void StrategicPlanner::standingPlan() {
    for (const AiFormation* formation : activeFormationsFromTheTop()) giveStandingOrder(*formation);
    shouldTakeTheOffensive() ? offensivePlan() : defaultPlan();
}

/// A formation without a target is told to hold the line that it stands on.
void StrategicPlanner::giveStandingOrder(const AiFormation& formation) {
    if (const AiOrder* order = orderOf(formation); order != nullptr && order->hasTarget()) return;

    const StandingLine line(battle, formation);
    // Without an HQ on the map to fall back on, the target stays on the water.
    const HexCoord target = battle.isWater(line.centre) && formation.hasHq() ? formation.hqHex : line.centre;
    AiOrder order(*formation.organization, target, formation);
    order.setFrontLine(line.end1, line.end2);
    battle.addOrder(order, ExistingOrder::Replace);
}

// The first test that applies decides, so their order is the rule. With no hex that counts as an
// objective, both sides hold "every" one, and asking about the own side first leads to the default
// plan. An even balance of forces does too.
bool StrategicPlanner::shouldTakeTheOffensive() const {
    if (!exitsOf(battle.ownSide()).empty()) return true;
    if (holdsEveryObjective(battle.ownSide())) return false;
    if (holdsEveryObjective(battle.enemySide())) return true;
    if (hasLandingScheduled(battle.ownSide())) return true;
    if (hasLandingScheduled(battle.enemySide())) return false;
    return sideValue() > 0;
}

bool StrategicPlanner::holdsEveryObjective(Side side) const {
    return std::ranges::all_of(objectives, [&](HexCoord hex) {
        // Hexes that are not objectives in this sense are passed over.
        return !battle.objectives[hex].isObjective() || battle.objectives[hex].side() == side;
    });
}

bool StrategicPlanner::hasLandingScheduled(Side side) const {
    return std::ranges::any_of(battle.scheduledReinforcements, [side](const ScheduledReinforcement& reinforcement) {
        return reinforcement.group.side() == side && reinforcement.group.placementFlags.has(PlacementFlag::Amphib);
    });
}

/// By how much the own forces on the map outweigh the enemy's.
long long StrategicPlanner::sideValue() const {
    long long balance = 0;
    for (HexCoord hex : battle.occupiedHexes()) {
        for (const HexUnit& unit : battle.stackAt(hex)) {
            const long long weight = unit.unit->countsMen() ? 1 : equipmentWeight;
            // 300 men count as 300 and 12 guns as 120, each then multiplied by the unit's value.
            // The weight is a long long, so the whole product is computed in that width.
            const long long value = weight * unit.strength * unit.unit->unitValue();
            balance += battle.isOwnHex(hex) ? value : -value;
        }
    }
    return balance;
}

// Gaps are closed first, so that the pushes start from the corrected targets. The order is looked
// up afresh for each formation, since earlier steps may have replaced it.
void StrategicPlanner::defaultPlan() {
    closeFrontGaps(battle, formations);
    coverSupplyHexes();
    for (const AiFormation& formation : formations)
        if (formation.organization->hasHqUnit() && formation.waitsForPlacement) sendArrivalsOn(formation);
    for (const AiFormation& formation : formations) {
        const AiOrder* order = orderOf(formation);
        // The draw is made only for a formation that has an order, and a failed draw saves the
        // search for its units.
        if (order != nullptr && formation.mayAct(battle.clock.turn) && hasClosedUp(formation, *order))
            pushForward(formation, *order);
    }
}

void StrategicPlanner::sendArrivalsOn(const AiFormation& formation) {
    const AiOrder* order = orderOf(formation);
    if (order == nullptr || order->has(OrderFlag::FromScenario) || !order->hasTarget()) return;

    // Close to the enemy the formation goes past its target. Farther off, it is first brought up
    // to the usual approach distance.
    if (battle.enemyDistance[order->target] <= arrivalContactDistance) {
        retargetBeyond(formation, order->target);
    } else {
        pushForward(formation, *order);
    }
}

bool StrategicPlanner::hasClosedUp(const AiFormation& formation, const AiOrder& order) const {
    if (!order.hasTarget()) return false;

    const int radius = order.has(OrderFlag::FromScenario) ? scenarioClosedUpRadius : closedUpRadius;
    const auto isOwnManeuverUnit = [&](const HexUnit& unit) {
        return unit.unit->isManeuverType() && formation.organization->isInCommandGroupOf(*unit.unit);
    };
    // A single manoeuvre unit within the square is enough; the rest of the formation may still be
    // on its way.
    return std::ranges::any_of(battle.occupiedHexes(battle.map.clampSquare(order.target, radius)),
                               [&](HexCoord hex) { return battle.stackAt(hex).any(isOwnManeuverUnit); });
}

// Tries the approach hex first. Only if the HQ's reach cuts that back to the present target does
// it turn to the advance target, this time with detours allowed. When neither search offers a new
// hex, the order stays as it is.
void StrategicPlanner::pushForward(const AiFormation& formation, const AiOrder& order) {
    const HexCoord current = order.target;
    const int distance = order.has(OrderFlag::FromScenario) ? scenarioApproachDistance : approachDistance;

    HexCoord target = battle.approachHex(current, distance);
    if (target == current) return;
    target = limitToHqReach(formation, target, Detours::No);
    if (target == current) {
        target = battle.advanceTarget(current);
        if (target == current) return;
        target = limitToHqReach(formation, target, Detours::Yes);
    }
    send(formation, target);
}

}  // namespace dunmarch

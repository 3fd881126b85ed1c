/*
 * Moves at most one deception unit per call to a site of the scenario that is near the enemy and
 * clear of own units. Hexes with ordinary stacks and hexes with deployed deception units are
 * searched together, and in each hex a waiting unit goes before a deployed one. A deception range
 * of zero turns all of this off.
 */
#include "ai/movement/deception_deployment.h"

#include <set>

#include "ai/analysis/hex_choice.h"
#include "ai/movement/action_writer.h"

namespace dunmarch {
namespace {

int deceptionRange(const AiAnalysisLayer& battle) {
    return battle.parameters.deceptionRange[battle.ownSide()];
}

/// The enemy is within range, and no own unit is within the clearance.
bool deceivesFrom(const AiAnalysisLayer& battle, HexCoord hex, int clearance) {
    return battle.withinRangeOfSide(hex, deceptionRange(battle), battle.enemySide()) &&
           !battle.withinRangeOfSide(hex, clearance, battle.ownSide());
}

std::optional<HexCoord> chooseDeceptionHex(const AiAnalysisLayer& battle, const HexUnit& unit, HexCoord from,
                                           bool redeploy) {
    // Full clearance is tried first, then half. With a range of 6, sites without own units within
    // 6 hexes are preferred, and failing those, sites without any within 3. The enemy has to be
    // within 6 both times.
    for (int clearance : {deceptionRange(battle), deceptionRange(battle) / 2}) {
        std::vector<HexCoord> sites;
        for (HexCoord site : battle.deceptionSites) {
            if (battle.map.contains(site) && !battle.hasDeceptionUnitOf(site, battle.ownSide()) &&
                deceivesFrom(battle, site, clearance) && battle.canDeployDeception(unit, from, site, redeploy))
                sites.push_back(site);
        }
        if (!sites.empty()) return pickAtRandom(sites);
    }
    return std::nullopt;
}

Attempt deployFromStack(AiAnalysisLayer& battle, HexCoord hex, bool redeploy) {
    for (const HexUnit& unit : redeploy ? battle.deceptionStackAt(hex) : battle.stackAt(hex)) {
        if (unit.unit->side() != battle.ownSide() || !unit.has(Capability::DeceptionUnit)) continue;

        const auto site = chooseDeceptionHex(battle, unit, hex, redeploy);
        // A refused move goes on to the next unit. A successful one leaves the loop, so it does
        // not step on through a stack that the move has changed.
        if (!site || !battle.moveDeceptionUnit(unit, hex, *site, redeploy)) continue;
        // Tells only of the hex that the unit left. The new site is passed on in changedHexes, not
        // in the text.
        MoveAction action = actionInPlace(battle, "Deploying/redeploying Deception Unit", hex, {});
        action.changedHexes = {*site};
        return action;
    }
    return std::nullopt;
}

}  // namespace

Attempt deployDeceptionUnits(AiAnalysisLayer& battle) {
    if (deceptionRange(battle) == 0) return std::nullopt;

    // A set, so that a hex holding both kinds of stack is visited once.
    std::set<HexCoord> hexes;
    for (HexCoord hex : battle.occupiedHexes()) hexes.insert(hex);
    for (HexCoord hex : battle.deceptionStacks.occupiedHexes()) hexes.insert(hex);

    for (HexCoord hex : hexes) {
        if (auto action = deployFromStack(battle, hex, false)) return action;

        // Measured with full clearance, so a unit that was placed with only half of it counts as
        // out of place and may be sent on.
        const bool redeploys = battle.canRedeployDeception() && battle.hasDeceptionUnitOf(hex, battle.ownSide()) &&
                               !deceivesFrom(battle, hex, deceptionRange(battle));
        if (redeploys)
            if (auto action = deployFromStack(battle, hex, true)) return action;
    }
    return std::nullopt;
}

}  // namespace dunmarch

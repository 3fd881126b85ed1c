// What roads, terrain and hexsides cost by the scenario's tables.

#include <algorithm>
#include <array>

#include "model/base/percent.h"
#include "model/battle/unit_queries.h"
#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

constexpr const char* blockedByTerrain = "Unit is blocked by terrain";
constexpr const char* blockedByHexside = "Unit is blocked by hexside";

/// The hexside cost of a feature that the class cannot cross.
constexpr int uncrossable = -1;

// The order matters: the first feature found sets the price, so a hexside with both a trail and a
// primary road costs as a trail.
constexpr std::array roadFeatures{HexsideFeature::Trail, HexsideFeature::Secondary, HexsideFeature::Primary,
                                  HexsideFeature::Rail};

UnitClass movingClass(const HexUnit& unit) {
    // The class whose table column is charged, which for men on foot is not that of their
    // transport.
    return movesOnFoot(unit) ? UnitClass::Foot : unit.unit->movementClass;
}

}  // namespace

int UnitCommandLayer::roadStepCost(const HexUnit& unit, HexCoord from, HexCoord to) const {
    const HexDirection direction = HexDirection::between(from, to);
    const auto isThere = [&](HexsideFeature feature) { return hasFeature(from, direction, feature); };
    const auto tableCost = [&](HexsideFeature feature) {
        return parameters.hexsideMovementCost[feature][movingClass(unit)];
    };

    // Without a road, it is a pontoon bridge that leads here, and that is as good as the best road.
    const auto* found = std::ranges::find_if(roadFeatures, isThere);
    const HexsideFeature road = found != roadFeatures.end() ? *found : HexsideFeature::Primary;
    const bool wades = isThere(HexsideFeature::Stream) && !canUseBridge(unit, from, to);

    const int roadCost = tableCost(road);
    const int streamCost = wades ? tableCost(HexsideFeature::Stream) : 0;
    // Tested before the sum, where a -1 would pass for a small discount.
    if (roadCost == uncrossable || streamCost == uncrossable) return forbidStep(blockedByHexside);

    // Ground condition spares primary roads and the stream. At 150%, a secondary road of 4 and a
    // stream of 3 cost 6 + 3 = 9; a primary road of 4 costs 4 + 3 = 7.
    const int cost = (road == HexsideFeature::Primary ? roadCost : underGroundCondition(unit, roadCost)) + streamCost;
    return cost > 0 ? cost : forbidStep(blockedByTerrain);
}

int UnitCommandLayer::terrainStepCost(const HexUnit& unit, HexCoord from, HexCoord to) const {
    if (unit.is(UnitClass::Naval) && isNavalAdjacentToLand(to)) {
        return forbidStep("Naval units cannot move adjacent to ground hexes");
    }

    const bool isStuck = terrainCost(unit, from) == 0;
    // A unit on water that it cannot cross by itself is stuck by the tables, so landing has to be
    // recognised before the refusal below. A water hex with a road hexside does not count, since a
    // unit there may be on a bridge rather than afloat.
    const bool lands = isWater(from) && !isWater(to) && !hasRoadHexside(from) && isStuck;
    const bool embarks = !isWater(from) && isWater(to) && !hasRoadHexside(to) && canEnterWater(unit, to);
    if (lands || embarks) return wholeAllowance(unit);
    if (isStuck) return forbidStep("Unit cannot move from terrain");

    const int entryCost = terrainCost(unit, to);
    if (entryCost == 0) return forbidStep(blockedByTerrain);

    int cost = underGroundCondition(unit, entryCost);
    // A usable bridge spares the unit the ditch as well as all other hexside features, leaving the
    // terrain cost alone.
    if (!canUseBridge(unit, from, to)) {
        const HexDirection direction = HexDirection::between(from, to);
        if (antiTankDitchMasks[from].has(direction)) {
            const bool isDamaged = damagedBridgeMasks[from].has(direction);
            // A ditch has no table row of its own: intact it is priced as a canal, damaged as a
            // gully.
            const int ditchCost = hexsideCost(unit, isDamaged ? HexsideFeature::Gully : HexsideFeature::Canal);
            if (ditchCost == uncrossable) return forbidStep("Unit cannot cross Anti-Tank Ditch");
            cost += underGroundCondition(unit, ditchCost);
        }
        const std::optional<int> crossingCost = hexsideFeaturesCost(unit, from, to);
        // A commando gets over an uncrossable feature for its whole allowance, which replaces the
        // cost summed so far. The ditch refusal above holds for it too.
        if (!crossingCost) return unit.is(UnitType::Commando) ? wholeAllowance(unit) : forbidStep(blockedByHexside);
        cost += *crossingCost;
    }
    return cost > 0 ? cost : forbidStep(blockedByTerrain);
}

std::optional<int> UnitCommandLayer::hexsideFeaturesCost(const HexUnit& unit, HexCoord from, HexCoord to) const {
    const HexDirection direction = HexDirection::between(from, to);
    const HexDirection back = direction.opposite();
    int total = 0;
    for (HexsideFeature feature : allHexsideFeatures) {
        // Either hex may record the feature, and one recorded by both is charged once. Roads are
        // left out because they are no obstacle.
        if (isRoadFeature(feature) || !(hasFeature(from, direction, feature) || hasFeature(to, back, feature)))
            continue;
        const int cost = hexsideCost(unit, feature);
        if (cost == uncrossable) return std::nullopt;
        total += underGroundCondition(unit, cost);
    }
    return total;
}

int UnitCommandLayer::terrainCost(const HexUnit& unit, HexCoord hex) const {
    if (unit.is(UnitClass::Helicopter)) return isWater(hex) ? 0 : helicopterCost;

    // Men who lead their transport walk only where it can follow; those who left it behind go anywhere on foot.
    const PerUnitClass<int>& costs = parameters.terrainMovementCost[effectiveTerrain(hex)];
    if (costs[unit.unit->movementClass] == 0 && !unit.has(Status::OnFoot)) return 0;
    int cost = costs[movingClass(unit)];
    // 0 means no entry, so it must leave before the surcharges below turn it into a payable cost.
    if (cost == 0) return 0;

    // Only the terrain is tripled, as the other surcharges come later. With an allowance of 12,
    // terrain of 2 becomes 6, chemicals make it 12, and a breached obstacle 15 outside Travel
    // Mode.
    if (testHexFlag(hex, HexFlag::Rubble)) cost *= 3;
    if (knownChemicals(hex)) cost += movementAllowance(unit) / 2;
    if (knownObstacles(hex)) {
        // An unbreached obstacle takes the full allowance in place of the sum, not on top of it.
        if (!testHexFlag(hex, HexFlag::Breached)) return movementAllowance(unit);
        if (!unit.has(Status::TravelMode)) cost += movementAllowance(unit) / 4;
    }
    return cost;
}

int UnitCommandLayer::hexsideCost(const HexUnit& unit, HexsideFeature feature) const {
    const PerUnitClass<int>& costs = parameters.hexsideMovementCost[feature];
    const int ownCost = costs[unit.unit->movementClass];
    // What stops or costs nothing for the unit's own class does so for its men on foot too; their
    // own column applies only where the transport pays to cross.
    return ownCost > 0 ? costs[movingClass(unit)] : ownCost;
}

int UnitCommandLayer::underGroundCondition(const HexUnit& unit, int cost) const {
    return percentOf(cost, parameters.movementModifier[groundCondition][movingClass(unit)]);
}

}  // namespace dunmarch

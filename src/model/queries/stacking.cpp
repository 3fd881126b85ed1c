/*
 * Weighs stacks against the limits for roads, hexes, ships and landings. The sums go through one
 * helper that takes a filter for the units that count and asks `unitStackingValue` for the weight
 * of each. The land limits come from the parameters, while the ship limit is fixed here. The last
 * queries count or test units in rail mode and flying helicopters.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

constexpr int maxShipsInHex = 4;

int stackingValueOfThose(const ParameterLayer& battle, const auto& units, auto counts) {
    int total = 0;
    for (const HexUnit& unit : units) {
        if (counts(unit)) total += battle.unitStackingValue(unit);
    }
    return total;
}

bool everyUnit(const HexUnit& /*unit*/) {
    return true;
}

}  // namespace

int ParameterLayer::unitStackingValue(const HexUnit& unit) const {
    // Strength that is not counted in men weighs tenfold: a strength of 12 takes the room of 120
    // men.
    return unit.unit->countsMen() ? unit.strength : 10 * unit.strength;
}

int ParameterLayer::stackingValueOf(HexCoord hex, Selection positions) const {
    return stackingValueOfThose(*this, selectedUnits(hex, positions), everyUnit);
}

int ParameterLayer::hexStackingValue(HexCoord hex, BridgeUnits bridgeUnits) const {
    return stackingValueOfThose(*this, stacks[hex], [bridgeUnits](const HexUnit& unit) {
        return bridgeUnits == BridgeUnits::Included || !unit.has(Status::HasBridge);
    });
}

int ParameterLayer::travelModeStackingValue(HexCoord hex) const {
    return stackingValueOfThose(*this, stacks[hex], std::mem_fn(&HexUnit::isInTravelOrRailMode));
}

bool ParameterLayer::roadStackingAllows(HexCoord hex) const {
    // Water and a lone unit pass whatever their weight, so the road limit binds only stacks of
    // several units.
    return isWater(hex) || stackSize(hex) == 1 || hexStackingValue(hex) <= parameters.roadStacking;
}

bool ParameterLayer::exceedsStacking(HexCoord hex, int unitCount, int stackingValue, bool naval) const {
    // Ships are limited by number, not weight: 3 present and 2 arriving make 5, which is over 4.
    // Other units on water must come alone into a hex whose stacking value is 0.
    if (naval) return stackSize(hex) + unitCount > maxShipsInHex;
    if (isWater(hex)) return unitCount > 1 || hexStackingValue(hex) != 0;
    // Filling the limit exactly is still allowed.
    return stackingValue + hexStackingValue(hex) > parameters.maximumStacking;
}

bool ParameterLayer::placementExceedsStacking(const ReinforcementGroup& group) const {
    // Groups without the amphibious flag are never refused here. With a maximum of 1000, a landing
    // of 1200 may join 800 already ashore, as 2000 is not above twice the limit.
    return group.placementFlags.has(PlacementFlag::Amphib) &&
           stackingValueOfThose(*this, group.units, everyUnit) + hexStackingValue(group.entryHex) >
               2 * parameters.maximumStacking;
}

bool ParameterLayer::hasRailModeUnit(HexCoord hex) const {
    return railModeUnitsAt(hex) > 0;
}

int ParameterLayer::railModeUnitsAt(HexCoord hex) const {
    return static_cast<int>(
        std::ranges::count_if(stacks[hex], [](const HexUnit& unit) { return unit.has(Status::RailMode); }));
}

int ParameterLayer::railModeCount(Side side) const {
    int count = 0;
    for (const HexCoord hex : occupiedHexes()) {
        if (occupyingSide(hex) == side) count += railModeUnitsAt(hex);
    }
    return count;
}

bool ParameterLayer::allFlyingHelicopters(HexCoord hex) const {
    return stacks[hex].all(&HexUnit::isFlyingHelicopter);
}

bool ParameterLayer::allSelectedFlying(HexCoord hex, Selection positions) const {
    return std::ranges::all_of(selectedUnits(hex, positions), &HexUnit::isFlyingHelicopter);
}

}  // namespace dunmarch

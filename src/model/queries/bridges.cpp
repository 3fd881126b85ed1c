/*
 * Tells where a hexside is bridged, or could be. Bridges come from two sources: features of the
 * map, which a damage mask can cancel, and units with `Status::HasBridge`, whose facing names the
 * hexside they span. The tests for a pair of hexes combine these sources, and the tests for a
 * single hex run them over its neighbours. An engineer bridge is worked out from the stacks at
 * each call, so it depends on the unit's present place, status and facing.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {

bool ParameterLayer::bridgeOnHexside(HexCoord a, HexCoord b) const {
    using enum HexsideFeature;
    const HexDirection side = HexDirection::between(a, b);
    // The mask has one bit for the hexside, not one for each kind of bridge, so damage rules out
    // all three. Both are read from `a`'s side only.
    return (hasFeature(a, side, LightBridge) || hasFeature(a, side, MediumBridge) ||
            hasFeature(a, side, HeavyBridge)) &&
           !damagedBridgeMasks[a].has(side);
}

bool ParameterLayer::hasAdjacentBridge(HexCoord hex) const {
    return anyHexside(hex, &ParameterLayer::bridgeOnHexside);
}

bool ParameterLayer::canCrossRiverAt(HexCoord a, HexCoord b) const {
    // A damaged bridge does not close the hexside if there is also a ford or an engineer bridge.
    return bridgeOnHexside(a, b) || hasFeature(a, HexDirection::between(a, b), HexsideFeature::Ford) ||
           engineerBridgeBetween(a, b);
}

bool ParameterLayer::isBridgeSite(HexCoord a, HexCoord b) const {
    const HexDirection side = HexDirection::between(a, b);
    // A site needs something to span: a river, a canal or an anti-tank ditch.
    if (!isRiverHexside(a, b) && !antiTankDitchMasks[a].has(side)) return false;
    const bool hasSoundHeavyBridge =
        hasFeature(a, side, HexsideFeature::HeavyBridge) && !damagedBridgeMasks[a].has(side);
    // A light or medium bridge, or a damaged heavy one, leaves the hexside a site.
    return !hasSoundHeavyBridge && !engineerBridgeBetween(a, b);
}

bool ParameterLayer::hasBridgeSite(HexCoord hex) const {
    return anyHexside(hex, &ParameterLayer::isBridgeSite);
}

bool ParameterLayer::unitHasBridgeToward(HexCoord hex, HexDirection direction) const {
    return isOccupied(hex) && stacks[hex].any([&](const HexUnit& unit) {
        // One and the same unit must have the bridge and face that way.
        return unit.has(Status::HasBridge) && unit.facing == direction;
    });
}

bool ParameterLayer::hasEngineerBridgeOnSide(HexCoord hex, HexDirection direction) const {
    if (!unitHasBridgeToward(hex, direction) || isWater(hex)) return false;
    const std::optional<HexCoord> farBank = map.neighbor(hex, direction);
    // At the map edge there is no far bank, and the answer is false. Both banks must be land;
    // bridges into water are the matter of `engineerBridgeIntoWater`.
    return farBank && !isWater(*farBank);
}

bool ParameterLayer::engineerBridgeBetween(HexCoord a, HexCoord b) const {
    const HexDirection side = HexDirection::between(a, b);
    // The unit may stand on either bank, so `b` is asked about the opposite direction.
    return hasEngineerBridgeOnSide(a, side) || hasEngineerBridgeOnSide(b, side.opposite());
}

bool ParameterLayer::hasEngineerBridgeHexside(HexCoord hex) const {
    return anyHexside(hex, &ParameterLayer::engineerBridgeBetween);
}

bool ParameterLayer::engineerBridgeIntoWater(HexCoord land, HexCoord water) const {
    if (isWater(land) || !isWater(water)) return false;
    const HexDirection out = HexDirection::between(land, water);
    const HexDirection back = out.opposite();
    // The bridge unit may stand on the land facing out, or in the water facing either way along
    // the same line.
    if (unitHasBridgeToward(land, out) || unitHasBridgeToward(water, out) || unitHasBridgeToward(water, back)) {
        return true;
    }
    // It may also stand on land straight across, facing back. This reaches over one water hex
    // only.
    const std::optional<HexCoord> farBank = map.neighbor(water, out);
    return farBank && !isWater(*farBank) && unitHasBridgeToward(*farBank, back);
}

bool ParameterLayer::hasEngineerBridgeIntoHex(HexCoord hex) const {
    return std::ranges::any_of(map.neighbors(hex),
                               [&](const Neighbor& bank) { return engineerBridgeIntoWater(bank.hex, hex); });
}

bool ParameterLayer::adjacentToWaterObstacle(HexCoord hex) const {
    return std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) {
        // Of the bridges, only an engineer bridge lifts the obstacle here.
        return (isRiverHexside(hex, next.hex) || hasFeature(hex, next.direction, HexsideFeature::Stream) ||
                hasFeature(hex, next.direction, HexsideFeature::Gully)) &&
               !engineerBridgeBetween(hex, next.hex);
    });
}

bool ParameterLayer::hasAdjacentWiredBridge(HexCoord hex) const {
    return std::ranges::any_of(map.neighbors(hex),
                               [this](const Neighbor& next) { return testHexFlag(next.hex, HexFlag::BridgeWired); });
}

}  // namespace dunmarch

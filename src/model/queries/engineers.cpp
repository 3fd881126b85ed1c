/*
 * Finds the units that are free for engineering, mine and boat work. All tests rest on
 * `standsReady`; they differ in how they pick the unit and in which other tasks make it busy. The
 * tests for a hex apply them to its stack, and those for engineers also require that the given
 * side holds the hex.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

// `otherWork` names the tasks that count as busy, so each caller sets its own limit.
bool standsReady(const HexUnit& unit, StatusFlags otherWork) {
    return unit.isUnmoved() && !unit.has(travelOrRailMode | disruptedOrBroken | otherWork);
}

bool isSapper(const HexUnit& unit) {
    return unit.is(UnitType::Engineer) && !unit.unit->isBridgeLayer();
}

// Leaves out `DiggingIn`: an engineer digging in fails `isReadyEngineer` but can pass
// `hasReadyEngineer`.
constexpr StatusFlags engineeringWork = Status::BridgeOps | Status::LayingMines | Status::Clearing;

}  // namespace

bool ParameterLayer::isReadyEngineer(const HexUnit& unit) const {
    return isSapper(unit) && standsReady(unit, Status::DiggingIn | Status::Clearing);
}

bool ParameterLayer::isReadyMineUnit(const HexUnit& unit) const {
    // `Clearing` must not be excluded here, or `hasClearingUnit` could never be true.
    return unit.has(Capability::MineClearing) && standsReady(unit, Status::DiggingIn);
}

bool ParameterLayer::isReadyMineLayer(const HexUnit& unit) const {
    return unit.has(Status::LayingMines) && standsReady(unit, Status::DiggingIn);
}

bool ParameterLayer::hexHasReadyMineUnit(HexCoord hex) const {
    return stacks[hex].any([this](const HexUnit& unit) { return isReadyMineUnit(unit); });
}

bool ParameterLayer::hasClearingUnit(HexCoord hex) const {
    return stacks[hex].any([this](const HexUnit& unit) { return isReadyMineUnit(unit) && unit.has(Status::Clearing); });
}

bool ParameterLayer::hasReadyEngineer(HexCoord hex, Side side) const {
    return occupyingSide(hex) == side &&
           stacks[hex].any([](const HexUnit& unit) { return isSapper(unit) && standsReady(unit, engineeringWork); });
}

bool ParameterLayer::hasReadyEngineerWithBit28(HexCoord hex, Side side) const {
    return occupyingSide(hex) == side && stacks[hex].any([](const HexUnit& unit) {
        // Tests the type directly instead of calling `isSapper`, so bridge layers pass too.
        return unit.is(UnitType::Engineer) && unit.has(Status::HasBoats) && standsReady(unit, engineeringWork);
    });
}

bool ParameterLayer::hexOrNeighbourHasReadyEngineer(HexCoord hex, Side side) const {
    return hasReadyEngineerWithBit28(hex, side) || std::ranges::any_of(map.neighbors(hex), [&](const Neighbor& next) {
               return hasReadyEngineerWithBit28(next.hex, side);
           });
}

}  // namespace dunmarch

/*
 * Answers yes-or-no questions about the units in one hex. Some ask the whole stack, others only
 * the units that `selectedUnits` yields for the given positions. Two small predicates are shared
 * between them, and nothing here changes the battle.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

bool isBroken(const HexUnit& unit) {
    return unit.has(Status::Broken);
}

bool isSupplyUnit(const HexUnit& unit) {
    return unit.is(UnitType::Supply);
}

}  // namespace

bool ParameterLayer::allUnitsBroken(HexCoord hex) const {
    return stacks[hex].all(isBroken);
}

bool ParameterLayer::allSelectedBroken(HexCoord hex, Selection positions) const {
    // When the selection yields no unit the answer is true, so a caller that needs at least one
    // must check that itself.
    return std::ranges::all_of(selectedUnits(hex, positions), isBroken);
}

bool ParameterLayer::anySelectedIndirectFire(HexCoord hex, Selection positions) const {
    return std::ranges::any_of(selectedUnits(hex, positions),
                               [this](const HexUnit& unit) { return isIndirectFireUnit(unit); });
}

bool ParameterLayer::anySelectedNotIndirectFire(HexCoord hex, Selection positions) const {
    // This is not the opposite of `anySelectedIndirectFire`: a mixed selection makes both true,
    // and an empty one makes both false.
    return std::ranges::any_of(selectedUnits(hex, positions),
                               [this](const HexUnit& unit) { return !isIndirectFireUnit(unit); });
}

bool ParameterLayer::isAnyUnitAssaulting(HexCoord hex) const {
    return stacks[hex].any([](const HexUnit& unit) { return unit.has(PhaseMark::Attacking); });
}

bool ParameterLayer::isOrganizationInHex(HexCoord hex, const OobEntry* organization) const {
    // A null organization matches whatever the hex holds, and the stack is then not looked at.
    return organization == nullptr ||
           stacks[hex].any([&](const HexUnit& unit) { return organization->containsEntry(*unit.unit); });
}

bool ParameterLayer::onlySupplyUnits(HexCoord hex) const {
    return stacks[hex].all(isSupplyUnit);
}

bool ParameterLayer::hasSupplyUnit(HexCoord hex) const {
    return stacks[hex].any(isSupplyUnit);
}

bool ParameterLayer::hasFlaggedUnit(HexCoord hex) const {
    return stacks[hex].any([](const HexUnit& unit) { return unit.has(Status::LowAmmo | Status::LowFuel); });
}

}  // namespace dunmarch

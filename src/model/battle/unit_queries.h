#pragma once

#include "model/battle/hex_unit.h"

// Rules about one unit that need nothing else of the battle.

namespace dunmarch {

/// Men who have left their transport: by order, or by being in neither Travel nor Rail Mode.
inline bool movesOnFoot(const HexUnit& unit) {
    return unit.has(Status::OnFoot) ||
           (!unit.is(UnitClass::Foot) && !unit.isInTravelOrRailMode() && unit.unit->countsMen());
}

inline bool isVehicleMover(const HexUnit& unit) {
    return unit.unit->isVehicle() && !movesOnFoot(unit);
}
inline bool hasFireValue(const HexUnit& unit) {
    return unit.unit->hasAttackValue();
}

/// 0 below a fatigue of 100, 1 below 200, otherwise 2.
inline int fatigueLevel(const HexUnit& unit) {
    return unit.fatigue < 100 ? 0 : unit.fatigue < 200 ? 1 : 2;
}
/// Up to `maxFatigue`.
void addFatigue(HexUnit& unit, int amount);

/// Another unit of the same organization could combine with this one.
bool organizationHasTwin(const OobUnit& unit);

}  // namespace dunmarch

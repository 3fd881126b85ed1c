#pragma once

#include "model/oob/unit_kinds.h"

namespace dunmarch {

/// What a unit's equipment makes of it. The order of battle gives them to each unit, and a nation's component
/// definitions to each kind of equipment, from which the editor copies them to the units.
struct UnitValues {
    UnitType unitType = UnitType::None;
    UnitClass movementClass = UnitClass::None;
    /// At full strength, counted in the unit's `strengthCategory`.
    int strength = 0;
    int hardAttack = 0;
    int hardRange = 1;
    int hardMinRange = 0;
    int softAttack = 0;
    int softRange = 1;
    int softMinRange = 0;
    int aaAttack = 0;
    int aaRange = 1;
    int aaMinRange = 0;
    int defense = 0;
    int assault = 0;
    int speed = 0;
    Capabilities flags;
};

}  // namespace dunmarch

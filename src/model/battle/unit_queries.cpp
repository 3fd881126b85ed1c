/*
 * Adds fatigue up to a cap and looks among a unit's siblings for one it could combine with.
 */
#include "model/battle/unit_queries.h"

#include <algorithm>

namespace dunmarch {

void addFatigue(HexUnit& unit, int amount) {
    // A unit already above the cap keeps its value instead of being lowered to it.
    if (unit.fatigue < maxFatigue) unit.fatigue = std::min(unit.fatigue + amount, maxFatigue);
}

bool organizationHasTwin(const OobUnit& unit) {
    return unit.parent != nullptr && std::ranges::any_of(unit.parent->children, [&](const auto& sibling) {
               return sibling.get() != &unit && sibling->isUnit() && unit.canCombineWith(*sibling->asUnit());
           });
}

}  // namespace dunmarch

#pragma once

#include <cstdint>

#include "model/oob/organization.h"

namespace dunmarch {

/// What the units of both sides bring to an assault. Modifiers are in percent.
struct AssaultTotals {
    /// The attack as it counts against these defenders, and the defence against these attackers.
    int attack() const { return static_cast<int>(std::int64_t{attackTotal} * defenderStrength / defenderDefence); }
    int defence() const { return static_cast<int>(std::int64_t{attackerStrength} * defenderAssault / attackerDefence); }
    bool isOverrun() const { return defenderStrength == 0 && attackerStrength != 0; }
    /// Without the penalty for mixing commands.
    int groundModifier() const { return attackerModifier + hexsideModifier + terrainModifier; }
    int attackModifier() const { return groundModifier() - (combinedOrganization ? 20 : 0); }

    int defenderCount = 0;
    int defenderAssault = 0;
    int defenderDefence = 0;
    int defenderProtectedDefence = 0;
    int defenderStrength = 0;
    /// The best among them.
    int defenderModifier = -100;

    int attackerCount = 0;
    int attackerStackingValue = 0;
    int attackTotal = 0;
    int attackerDefence = 0;
    int attackerHardDefence = 0;
    int attackerStrength = 0;
    /// The worst among them.
    int attackerModifier = 100;
    /// Only when vehicles attack.
    int terrainModifier = 0;
    int hexsideModifier = 0;

    /// The vehicles that attack into cover without infantry.
    int combinedArmsVehicles = 0;
    /// The attackers are of different lines of command.
    bool combinedOrganization = false;
    const Organization* firstFormation = nullptr;
};

}  // namespace dunmarch

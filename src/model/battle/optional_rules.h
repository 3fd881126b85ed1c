#pragma once

#include <cstdint>

#include "model/base/flags.h"

namespace dunmarch {

/// The optional rules, in the order of their check boxes.
enum class Rule : std::uint32_t {
    /// Turns are played in four phases.
    ManualDefensiveFire = 0x1,
    AutomaticDefensiveFire = 0x2,
    /// "Indirect Fire And Air Strikes By The Map"
    FireByTheMap = 0x4,
    OptionalFireResults = 0x8,
    OptionalAssaultResults = 0x10,
    LockingZonesOfControl = 0x20,
    CounterbatteryFire = 0x40,
    HigherFatigueRecovery = 0x80,
    AlternativeIndirectFire = 0x100,
    AlternativeAirStrike = 0x200,
    AlternativeDirectFire = 0x400,
    AlternativeAssault = 0x800,
    ArtillerySetUp = 0x1000,
    NightFatigue = 0x2000,
    ReconSpotting = 0x4000,
    NoLowFuelEffects = 0x8000,
    VirtualSupplyTrucks = 0x10000,
    ExplicitSupply = 0x20000,
    OptionalSurrender = 0x40000,
    ProgrammedWeather = 0x80000,
    LowVisibilityAirEffects = 0x100000,
    NuclearScenarioTermination = 0x200000,
};

template <>
inline constexpr bool isFlagEnum<Rule> = true;
using OptionalRules = Flags<Rule>;

inline constexpr int optionalRuleCount = 22;

}  // namespace dunmarch

#pragma once

#include "rules/contact_spotting_layer.h"

namespace dunmarch {

/// The unit's quality, less what fatigue, shortages, disruption and isolation take from it; never below 0.
int moraleLevel(const HexUnit& unit);
/// One draw: a die roll that passes when it does not exceed the morale level.
bool moraleCheck(const HexUnit& unit);

/// How combat wears units down, and how they rally.
class UnitStatusLayer : public ContactSpottingLayer {
public:
    /// For a unit that fire has hit.
    static void markFired(HexUnit& target, int fatigue);
    /// For an attacker or a defender.
    static void markAssaulted(HexUnit& unit, int fatigue, bool doubleFatigue);

    /// One step worse: Disrupted, or Broken when it is Disrupted already and at maximum fatigue. True when it changed.
    static bool disruptUnit(HexUnit& unit);
    /// One step better, for a unit that is Disrupted or Broken.
    static void rallyStep(HexUnit& unit);
};

}  // namespace dunmarch

#pragma once

#include "model/battle/hex_unit.h"

// The draws that turn a loss into its effects. Losses are drawn in men, or in tenths of a gun, vehicle or plane.

namespace dunmarch {

/// What fire is about to do to one unit.
struct FireResult {
    int losses = 0;
    int fatigue = 0;
    bool disrupted = false;
};

/// a / b, rounded up with the chance of the remainder. One draw.
int randomRound(int a, int b);
/// The loss in the unit's own steps of strength. One draw, unless it counts men.
int lossInSteps(const HexUnit& unit, int loss);
/// Too few men would be left to carry on. One draw, for a unit that counts men.
bool remnantWipedOut(const HexUnit& unit, int loss);
/// The loss calls for a morale check. One draw.
bool disruptionTest(const HexUnit& unit, int loss);
/// The disruption test, and then a failed morale check.
bool losesNerve(const HexUnit& unit, int loss);
/// A small unit stands close together.
double targetDensityFactor(const HexUnit& target);

}  // namespace dunmarch

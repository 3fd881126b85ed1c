/*
 * Decides by random draws how a loss rounds into steps, whether it finishes off a remnant and
 * whether it shakes a unit, with echelon and attachments grading how steady and how densely packed
 * the unit is.
 */
#include "rules/fire/loss_rolls.h"

#include "model/base/random.h"
#include "rules/unit_status_layer.h"

namespace dunmarch {
namespace {

enum class Bulk { Small, Medium, Large };

/// A company counts as larger for each of the first two units attached to it.
Bulk bulkOf(const HexUnit& unit) {
    if (unit.unit->echelon == Echelon::Platoon) return Bulk::Small;
    if (unit.unit->echelon != Echelon::Company || unit.attached.size() >= 2) return Bulk::Large;
    return unit.attached.empty() ? Bulk::Small : Bulk::Medium;
}

}  // namespace

int randomRound(int a, int b) {
    // 27 / 10 gives 2 or, in seven cases out of ten, 3; without a remainder nothing is added.
    return a / b + (a % b > randomUniform() * b ? 1 : 0);
}

int lossInSteps(const HexUnit& unit, int loss) {
    return unit.unit->countsMen() ? loss : randomRound(loss, 10);
}

bool remnantWipedOut(const HexUnit& unit, int loss) {
    // With 4 men left the chance is 60%, with none it is certain.
    return unit.unit->countsMen() && unit.strength - loss <= 10 * randomUniform();
}

bool disruptionTest(const HexUnit& unit, int loss) {
    constexpr EnumArray<Bulk, double, 3> steadiness{{5, 10, 15}};
    // A loss of 5 disrupts a small unit with chance 5 / (5 + 5), a large one with 5 / (5 + 15).
    return randomUniform() < loss / (loss + steadiness[bulkOf(unit)]);
}

bool losesNerve(const HexUnit& unit, int loss) {
    return disruptionTest(unit, loss) && !moraleCheck(unit);
}

double targetDensityFactor(const HexUnit& target) {
    constexpr EnumArray<Bulk, double, 3> factors{{4, 2.5, 2}};
    return factors[bulkOf(target)];
}

}  // namespace dunmarch

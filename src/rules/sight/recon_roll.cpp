/*
 * Scales a chance by the observers' quality and compares a single random draw with it.
 */
#include "rules/sight/recon_roll.h"

#include "model/base/random.h"

namespace dunmarch {
namespace {

double skillOf(Quality quality) {
    switch (quality) {
        case Quality::F: return 0.4;
        case Quality::E: return 0.6;
        case Quality::D: return 0.8;
        case Quality::B: return 1.25;
        case Quality::A: return 1.5;
        default: return 1.0;
    }
}

}  // namespace

SpotState reconRoll(double chance, Quality observers) {
    const double sighting = chance * skillOf(observers);
    const double roll = randomUniform();
    // For A-quality observers a chance of 0.4 becomes 0.6: a roll below 0.3 identifies, and one
    // from 0.3 up to 0.6 only sights.
    if (roll < sighting * 0.5) return SpotState::Identified;
    return roll < sighting ? SpotState::Unidentified : SpotState::NotSeen;
}

}  // namespace dunmarch

/*
 * Works out the strength, modifiers and losses of one firer against one target. fireStrength
 * starts from firerValue, which covers the firer's own state, then applies distance, sensors,
 * spotting, the area rules and the target's defence. fireModifier gives the percentage that comes
 * from the firer and the line to the target, while terrain cover is kept apart for the caller to
 * add. addHit takes strength and modifier, draws a loss and adds it to a running FireResult. Most
 * steps use integer division, so changing their order changes results.
 */
#include <algorithm>
#include <cmath>

#include "rules/fire_layer.h"

namespace dunmarch {
namespace {

/// Fires indirectly from the ground.
bool isIndirectCapable(const HexUnit& unit) {
    return unit.has(Capability::IndirectFire) && !unit.is(UnitClass::Aircraft);
}

/// A gunship is in Travel Mode whenever it fights.
bool isHamperedByTravel(const HexUnit& unit) {
    const bool isGunship = unit.is(UnitClass::Helicopter) && !unit.unit->countsMen();
    return unit.has(Status::TravelMode) && !isGunship;
}

// Raises only zero. It keeps divisors usable and gives fire that has been divided away a last
// point of strength.
int atLeastOne(int value) {
    return value != 0 ? value : 1;
}

}  // namespace

// Zero means the shot cannot count at all: out of range, aircraft against a flying helicopter, or
// spill-over barred below. Anything that gets past those tests ends as at least 1, even when the
// firer is broken.
int FireLayer::fireStrength(const Engagement& fire, Aim aim) const {
    const auto& [firer, from, target, hex] = fire;
    const OobUnit& weapon = *firer.unit;
    const bool indirect = isIndirectCapable(firer);
    const bool hard = isProtected(target, hex);
    const int distance = fire.distance();
    if (target.isFlyingHelicopter()) {
        if (firer.is(UnitClass::Aircraft)) return 0;
    } else if (distance > (hard ? weapon.hardRange : weapon.softRange) ||
               distance < (hard ? weapon.hardMinRange : weapon.softMinRange)) {
        return 0;
    }
    const bool firesDirectly = !isIndirectFireUnit(firer) && !firer.is(UnitClass::Aircraft, UnitClass::Naval);
    // Under this rule direct fire does not spill over to protected units, so only the chosen one
    // can be hit.
    if (hasRule(Rule::AlternativeDirectFire) && firesDirectly && hard && aim == Aim::SpillOver) return 0;

    int value = firerValue(fire);
    if (!firer.is(UnitClass::Aircraft) && thermalAdvantage(fire) != 0) {
        value = thermalAdvantage(fire) > 0 ? value * 2 : value / 2;
    }
    if (!indirect && !firer.is(UnitType::GuidedMissile) && distance > 1) {
        // With a rangeEffect of 2, distance 3 divides by (3 - 1) * 1 + 1 = 3, so 240 becomes 80.
        // Adjacent fire, indirect fire and guided missiles lose nothing.
        value /= std::max((distance - 1) * (parameters.rangeEffect - 1) + 1, 1);
    }
    if (hasMissileAdvantage(fire)) value *= 3;
    if (indirect && !canSpotForIndirectFire(firer, hex)) value /= 4;
    if (target.has(Status::Broken)) value /= 2;
    value = areaFireValue(fire, aim, value);
    if (indirect && (clock.phase == Phase::DefensiveFire || firer.side() != clock.sideToMove)) {
        value = percentOf(value, parameters.indirectModifier[firer.side()]);
    }
    value /= targetDefenceDivisor(target, hex);

    if (hard && !indirect) {
        // hardAttack is already a factor in value, so a surplus over the defence is damped by its
        // root. Attack 5 against 10 turns 60 into 30; attack 40 against 10 has penetration 4 and
        // also gives 60 / 2 = 30. The cast keeps the ratio from being cut to a whole number.
        const double penetration = static_cast<double>(weapon.hardAttack) / defenseValue(target, hex);
        value = static_cast<int>(penetration < 1 ? value * penetration : value / std::sqrt(penetration));
    }
    return atLeastOne(value);
}

int FireLayer::firerValue(const Engagement& fire) const {
    const auto& [firer, from, target, hex] = fire;
    int attack = isProtected(target, hex) ? firer.unit->hardAttack : firer.unit->softAttack;
    // Replaces the ground attack value for flying helicopters, and triples it for one marked
    // PassedEnemy.
    if (target.isFlyingHelicopter()) attack = firer.unit->aaAttack * (target.has(PhaseMark::PassedEnemy) ? 3 : 1);

    int value = strengthFactor(firer) * attack;
    // The doubling applies once, however many of these conditions hold.
    if (firer.is(UnitClass::Aircraft, UnitClass::Naval) || (isPhased() && firer.isUnmoved()) ||
        (hasRule(Rule::AlternativeIndirectFire) && isIndirectFireUnit(firer))) {
        value *= 2;
    }
    if (firer.has(Status::Stockpiled)) value = percentOf(value, parameters.stockpileFire[firer.side()]);
    if (firer.has(Status::Disrupted)) value /= 2;
    if (firer.has(Status::Broken)) value = 0;
    if (firer.has(Status::DiggingIn)) value /= 2;
    if (firer.has(Status::LowAmmo)) value /= 2;

    if (isHamperedByTravel(firer)) return value / 2;
    if (firer.is(UnitClass::Aircraft) || isDeployedInTerrain(firer, from)) return value;
    // A value of 80 stays 80 when deployed, falls to 40 in terrain with a cost or for a rail unit,
    // and to 20 elsewhere. Units hampered by Travel Mode have already left with half and skip this
    // step.
    return value / (terrainCost(firer, from) != 0 || firer.is(UnitClass::Rail) ? 2 : 4);
}

int FireLayer::areaFireValue(const Engagement& fire, Aim aim, int value) const {
    const auto& [firer, from, target, hex] = fire;
    // Computed in 64 bits, since stacking value times fire value can outgrow an int. With stacking
    // 300, value 40 and a maximum of 1200, indirect fire gets 12000 * 3 / 600 = 60, and direct
    // fire at density 1 gets 30. Denser stacks thus suffer more.
    const std::int64_t spread = std::int64_t{unitStackingValue(target)} * value;
    if ((isIndirectFireUnit(firer) && hasRule(Rule::AlternativeIndirectFire)) ||
        (firer.is(UnitClass::Aircraft) && hasRule(Rule::AlternativeAirStrike))) {
        return static_cast<int>(spread * 3 / std::max(parameters.maximumStacking / 2, 1));
    }
    if (!hasRule(Rule::AlternativeDirectFire) || isIndirectFireUnit(firer) ||
        firer.is(UnitClass::Aircraft, UnitClass::Naval) || isProtected(target, hex)) {
        return value;
    }
    const double density = aim == Aim::ChosenTarget ? targetDensityFactor(target) : 1.0;
    return static_cast<int>(static_cast<double>(spread) * density * 3.0 / std::max(parameters.maximumStacking, 1));
}

// Gives 1, 0 or -1. It counts only from the limit of visibility outwards; nearer than that the
// sensors make no difference.
int FireLayer::thermalAdvantage(const Engagement& fire) const {
    if (fire.firer.has(Capability::IndirectFire) || fire.target.isFlyingHelicopter() ||
        fire.distance() < maxVisibility()) {
        return 0;
    }
    return int{fire.firer.has(Capability::ThermalImaging)} - int{fire.target.has(Capability::ThermalImaging)};
}

bool FireLayer::hasMissileAdvantage(const Engagement& fire) const {
    // The count is kept under the target's side, not the firer's, and fireAtUnit draws it down.
    return fire.firer.is(UnitType::GuidedMissile) && fire.target.unit->isHardTarget() &&
           guidedMissileAmmo[fire.target.side()] != 0;
}

int FireLayer::aaFireStrength(const Engagement& fire) const {
    int value = fire.firer.unit->aaAttack * strengthFactor(fire.firer);
    if (fire.firer.has(Status::Disrupted)) value /= 2;
    if (fire.firer.has(Status::LowAmmo)) value /= 2;
    if (isHamperedByTravel(fire.firer)) value /= 2;
    // Divides by 1, 3, 5 for distances 0, 1, 2, so fire within the hex is not reduced and never
    // divides by zero.
    value /= 2 * fire.distance() + 1;
    if (fire.target.has(Capability::JetAircraft)) value /= 2;
    return atLeastOne(value / atLeastOne(fire.target.unit->defense));
}

int FireLayer::targetDefenceDivisor(const HexUnit& target, HexCoord hex) const {
    int defence = defenseValue(target, hex);
    if (target.has(Status::LowFuel) && !movesAtFootSpeed(target)) defence /= 2;
    // A towed gun caught undeployed with defence 10 counts 10 / 4 = 2, other units 5. The result
    // is used as a divisor and so must not be 0.
    if (!isDeployedInTerrain(target, hex)) defence /= target.unit->isTowedGun() ? 4 : 2;
    return atLeastOne(defence);
}

// --- Modifiers

int FireLayer::fireModifier(const Engagement& fire) const {
    const int own = combatModifier(fire.firer);
    // Indirect fire comes from above, so slopes and hexsides on the way do not matter.
    if (fire.firer.has(Capability::IndirectFire)) return own;
    return own + elevationModifier(fire.from, fire.hex) + hexsideModifier(fire.from, fire.hex, fire.target);
}

int FireLayer::elevationModifier(HexCoord from, HexCoord hex) const {
    constexpr int mostLevels = 5;
    // Only a target higher than the firer gains. Seven levels up count as 5; firing downhill or on
    // the level gives 0.
    return std::clamp(map.elevationIndex(hex) - map.elevationIndex(from), 0, mostLevels) * parameters.elevationModifier;
}

int FireLayer::hexsideModifier(HexCoord from, HexCoord hex, const HexUnit& target) const {
    if (!isDeployedInTerrain(target, hex)) return 0;

    // Most features are looked up in the target's hex, on the edge the fire crosses. At the edge
    // of the map there may be no hex in front, which counts as no shield.
    const auto shields = [&](HexsideFeature feature, HexDirection flight) {
        if (!isAnyOf(feature, HexsideFeature::Escarpment, HexsideFeature::Cliff)) {
            return hasFeature(hex, flight.opposite(), feature);
        }
        // These two are kept in the hex in front of the target.
        const std::optional<HexCoord> inFront = map.neighbor(hex, flight.opposite());
        return inFront && hasFeature(*inFront, flight, feature);
    };
    const auto [first, second] = directionToward(from, hex);
    int modifier = 0;
    for (const HexsideFeature feature : allHexsideFeatures) {
        // A line between two directions checks both edges, but a feature found on both still
        // counts once. Different features add up.
        if (shields(feature, first) || shields(feature, second)) modifier += parameters.hexsideCombatModifier[feature];
    }
    return modifier;
}

int FireLayer::terrainModifier(HexCoord hex, const HexUnit& target) const {
    if (!isDeployedInTerrain(target, hex) || target.isFlyingHelicopter()) return 0;

    int modifier = parameters.terrainCombatModifier[effectiveTerrain(hex)];
    // An improved position takes precedence over a trench, and a pillbox over a bunker. The latter
    // two add to the rest, but only for deployed units that are not vehicles.
    if (testHexFlag(hex, HexFlag::Improved)) {
        modifier += improvedPositionModifier(hex);
    } else if (testHexFlag(hex, HexFlag::Trench)) {
        modifier += trenchModifier(hex);
    }
    if (!isDeployedNonVehicle(target)) return modifier;
    if (testHexFlag(hex, HexFlag::Pillbox)) return modifier + pillboxModifier(hex);
    return testHexFlag(hex, HexFlag::Bunker) ? modifier + bunkerModifier(hex) : modifier;
}

// --- Draws

int FireLayer::fireLossDraw(int value, int modifier, Side side) const {
    const int loss = parameters.fireLoss(value, modifier, side, lossAdjustment);
    if (!hasRule(Rule::OptionalFireResults)) return loss;
    // The mean of two draws makes extreme results rarer. It rounds down, so 3 and 6 give 4.
    return (loss + parameters.fireLoss(value, modifier, side, lossAdjustment)) / 2;
}

void FireLayer::addHit(FireResult& result, const HexUnit& target, int value, int modifier, int shock) const {
    const int loss = fireLossDraw(value, modifier, target.side());
    result.fatigue += lossFatigue(target, loss);
    result.losses += lossInSteps(target, loss);
    // Once set, disrupted stays set through later hits. The test sees this hit's loss alone, not
    // the sum so far.
    if (losesNerve(target, loss * shock)) result.disrupted = true;
}

void FireLayer::checkRubble(int value, int modifier, HexCoord hex) {
    if (map.isBuiltUp(hex) && parameters.contestRoll(value, modifier)) setHexFlag(hex, HexFlag::Rubble);
}

}  // namespace dunmarch

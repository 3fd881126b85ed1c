/*
 * Decides which air units may fly, carries out strikes and air reconnaissance, and settles what
 * meets a mission on the way. Refusals go through refuseAirMission, which keeps the text in
 * lastAirMessage and returns false. For a strike, canAirStrike comes first and may move the target
 * hex, so airStrike must be given the hex it leaves behind. airStrike counts the strike against
 * the hex and passes each attacked unit to airStrikeAtUnit, where the result is applied and
 * described.
 */
#include <algorithm>

#include "rules/sight/recon_roll.h"
#include "rules/special_attack_layer.h"

namespace dunmarch {
namespace {

constexpr int heavyBomberDrift = 2;

}  // namespace

// --- Who may fly

bool SpecialAttackLayer::refuseAirMission(const char* text) const {
    lastAirMessage = text;
    return false;
}

bool SpecialAttackLayer::canFlyNow(const OobUnit& airUnit) const {
    // A night flyer is grounded by day unless air operations run around the clock; the other units
    // fly by day only.
    return airUnit.has(Capability::NightFlying) ? !isDaytime() || airAroundTheClock() : isDaytime();
}

bool SpecialAttackLayer::isAirUnitReady(const HexUnit& airUnit) const {
    return !airUnit.has(Status::Fixed | Status::LowAmmo | Status::MissionFlown) && airUnit.strength != 0 &&
           canFlyNow(*airUnit.unit);
}

bool SpecialAttackLayer::canCallAirMission(bool singleUseOnly) const {
    if (visibility == 1) return refuseAirMission("Weather prevents air support");
    if (isPhased() && clock.phase != Phase::OffensiveFire) {
        return refuseAirMission("Can only call air strike in Offensive Fire Phase");
    }
    const auto isAvailable = [&](const HexUnit& unit) {
        return unit.side() == clock.sideToMove && isAirUnitReady(unit) &&
               (!singleUseOnly || unit.has(Capability::SingleUse));
    };
    return std::ranges::any_of(airUnits, isAvailable) || refuseAirMission("No air units are currently available");
}

// --- Strikes

bool SpecialAttackLayer::checkAirStrikeTarget(const HexUnit& airUnit, HexCoord target) const {
    const bool carpet = airUnit.is(UnitType::HeavyBomber);
    if (!canFlyNow(*airUnit.unit)) return refuseAirMission("Air unit cannot fly under given day/night conditions");
    // Heavy bombers skip both this spotting test and the strike limit below.
    if (!carpet && !hasRule(Rule::FireByTheMap) && !canSpotForIndirectFire(airUnit, target)) {
        return refuseAirMission("Cannot call air strike on unspotted unit");
    }
    if (occupyingSide(target) == clock.sideToMove) return refuseAirMission("Cannot call air strike on own units");
    // A limit of 0 means no limit. The count is compared before this strike is added: with a limit
    // of 6 and a count of 5, a unit of strength 4 may still strike and takes the count to 9.
    if (!carpet && parameters.airStrikeHexLimit != 0 && airStrikeCounts[target] >= parameters.airStrikeHexLimit) {
        return refuseAirMission("Air strike limit has been exceeded in given hex");
    }
    return true;
}

bool SpecialAttackLayer::canAirStrike(int airUnit, HexCoord& target) const {
    const HexUnit* aircraft = airUnits.atPosition(airUnit);
    // A position without an aircraft is not refused; the target stays as it is, and airStrike then
    // returns an empty report.
    if (aircraft == nullptr) return true;
    if (!checkAirStrikeTarget(*aircraft, target)) return false;
    if (aircraft->is(UnitType::HeavyBomber)) driftTarget(target, heavyBomberDrift);
    return true;
}

// Each step happens with chance one half, and the first failure ends the drift. With two steps,
// that is no move in 1/2 of cases, one step in 1/4 and two in 1/4; the second step may lead back
// to the start.
void SpecialAttackLayer::driftTarget(HexCoord& target, int steps) const {
    for (; steps > 0 && randomUniform() < 0.5; --steps) {
        // Made anew for each step, so the choice among the neighbours does not depend on the step
        // before.
        RandomPick pick;
        for (const auto [direction, next] : map.neighbors(target)) {
            if (pick.accept()) target = next;
        }
    }
}

HeapString SpecialAttackLayer::airStrike(int airUnit, HexCoord target, int targetPosition) {
    const HexUnit* aircraft = airUnits.atPosition(airUnit);
    if (aircraft == nullptr) return {};
    HexUnit* chosen = stackUnitAt(target, targetPosition);
    if (chosen == nullptr) return "Air strike target hex is empty or unknown";

    const bool carpet = aircraft->is(UnitType::HeavyBomber);
    // Counted before the attack is worked out, so a strike without effect still uses up the hex's
    // limit. Heavy bombers do not add to it.
    if (!carpet) airStrikeCounts[target] += aircraft->strength;
    if (!carpet && !hasRule(Rule::AlternativeAirStrike))
        return airStrikeAtUnit(*aircraft, *chosen, target, AirAttack::Strike);

    HeapString report;
    // Reached by heavy bombers, and by other aircraft under AlternativeAirStrike: every unit
    // listed in the hex is attacked, not just the chosen one.
    for (HexUnit& unit : listUnits(target)) report += airStrikeAtUnit(*aircraft, unit, target, AirAttack::Strike);
    return report;
}

HeapString SpecialAttackLayer::airStrikeAtUnit(const HexUnit& airUnit, HexUnit& target, HexCoord hex,
                                               AirAttack attack) {
    // The aircraft is taken to fire from the target's own hex, so both hexes of the engagement are
    // the same.
    const Engagement fire{airUnit, hex, target, hex};
    const int cover = terrainModifier(hex, target);
    const int modifier = combatModifier(airUnit);
    int strength = fireStrength(fire, Aim::ChosenTarget);
    // Interdiction scales the strength and skips the rubble check.
    if (attack == AirAttack::Interdiction) {
        strength = percentOf(strength, parameters.interdictionEffect);
    } else {
        checkRubble(strength, modifier, hex);
    }

    // The heading and the values are built before applyFireResult changes the target, so they
    // describe it as it was when attacked.
    const HeapString heading = joinText("Target unit: ", unitTextPair(target, hex), '\n');
    const HeapString values =
        joinText("      Modifier = ", cover, "%\n!      Fire = ", firerDetailText(fire, strength, modifier), '\n');
    FireResult result;
    addHit(result, target, strength, modifier + cover, airUnit.is(UnitType::HeavyBomber) ? 2 : 1);
    return heading + applyFireResult(result, target, hex) + values;
}

// --- Reconnaissance

void SpecialAttackLayer::airRecon(int airUnit, HexCoord target, PairList& spottedHexes) {
    const HexUnit* aircraft = airUnits.atPosition(airUnit);
    if (aircraft == nullptr) return;

    const Side side = aircraft->side();
    // Sight is measured from the target hex, not from where the aircraft is based.
    for (const HexCoord hex : occupiedHexesInSightRange(target)) {
        if (occupyingSide(hex) == side) continue;
        const SpotState seen = reconChance(*aircraft, target, hex);
        SpotState& known = spotted[side][hex];
        // An Unidentified result counts only where nothing was known, so it never replaces better
        // knowledge.
        if (seen == SpotState::NotSeen || (seen == SpotState::Unidentified && known != SpotState::NotSeen)) continue;
        known = seen;
        setHexFlag(hex, HexFlag::ReconSpotted);
        spottedHexes.append(hex);
    }
}

SpotState SpecialAttackLayer::reconChance(const HexUnit& airUnit, HexCoord target, HexCoord hex) const {
    const int distance = hexDistance(target, hex);
    if (distance > maxVisibility()) return SpotState::NotSeen;

    // Strength 3 gives 0.5 and strength 9 gives 0.75. At distance 2 the divisor below is 2, so
    // strength 3 against exposure 100 passes on 100 * 0.5 / 2 * 0.01 = 0.25.
    double eyes = airUnit.strength / (airUnit.strength + 3.0);
    if (airUnit.has(Status::Disrupted)) eyes *= 0.5;
    if (airUnit.has(Status::Broken)) eyes = 0;
    const int exposure = parameters.terrainCombatModifier[effectiveTerrain(hex)] + 100;
    return reconRoll(exposure * eyes / (0.5 * distance + 1) * 0.01, airUnit.unit->quality);
}

// --- What meets a mission

std::optional<Interceptor> SpecialAttackLayer::interception(HexCoord target, bool jet) const {
    const Side enemy = otherSide(clock.sideToMove);
    // An interception value of 30 gives a chance of 0.30, halved to 0.15 for a jet unless air
    // operations run around the clock.
    const double fighterChance = parameters.airInterception[enemy] / 100.0 / (jet && !airAroundTheClock() ? 2 : 1);
    if ((isDaytime() || airAroundTheClock()) && randomUniform() < fighterChance) return Interceptor::Fighters;
    // Rolled only when fighters have not intercepted. With 30 for fighters by day and 20 for
    // missiles, missiles stop 0.7 * 0.2 = 14 percent of non-jet missions in a covered hex.
    if (airDefenceCovers(target, enemy) && randomUniform() < parameters.samIntercept[enemy] / 100.0) {
        return Interceptor::Sams;
    }
    return std::nullopt;
}

// A site covers the target when the other side does not occupy its hex and its value reaches that
// far. A side with no sites on the map counts as covering everything. Occupied sites still set
// hasSites, so overrunning the last one does not bring that blanket cover back.
bool SpecialAttackLayer::airDefenceCovers(HexCoord target, Side side) const {
    bool hasSites = false;
    for (const HexCoord hex : map.allHexes()) {
        const SideValueCell& site = airDefenceGrid[hex];
        if (site.side != side) continue;
        if (occupyingSide(hex) != otherSide(side) && site.value >= hexDistance(hex, target)) return true;
        hasSites = true;
    }
    return !hasSites;
}

HeapString SpecialAttackLayer::aaFireResult(HexUnit& firer, HexCoord from, HexUnit& airUnit, HexCoord target) {
    FireResult result;
    addHit(result, airUnit, aaFireStrength({firer, from, airUnit, target}), combatModifier(firer));
    // Marked whether or not the fire had any effect.
    firer.set(PhaseMark::FiredAa);
    return fireEffectText(result, airUnit);
}

}  // namespace dunmarch

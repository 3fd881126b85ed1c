/*
 * Decides whether units may fire and, on request, why not. A check runs from the state of the
 * firer through the hex fire limit, facing, line of sight and spotting to the weapon and range
 * against a target unit, and stops at the first refusal. The Reason travels with the call: with
 * Reason::Wanted the refusal text is left in fireRulesMessage, otherwise just the answer counts.
 * prepareFire is the entry for an order and reads that message; it turns the firers once they have
 * passed. The closing methods tell which further choices an order needs.
 */
#include <algorithm>

#include "rules/fire_rules_layer.h"

namespace dunmarch {
namespace {

constexpr const char* hexFireLimitText = "Fire from current hex exceeds Hex Fire Limitation";
constexpr const char* otherSideText = "Cannot fire using units from other side";

// The values of one firer against one kind of target. missingText is the refusal given when attack
// is 0.
struct Weapon {
    int attack;
    int range;
    int minRange;
    const char* missingText;
};

// limit is the bound that was broken, and its side of the distance picks the wording. Distance 7
// with limit 5 gives an excess of 2 hexes over the maximum; distance 1 with limit 2 gives 1 hex
// below the minimum.
HeapString rangeExcessText(int distance, int limit) {
    const int excess = std::abs(distance - limit);
    return joinText(distance > limit ? "Maximum range exceed by" : "Range exceeds minimum range by", ' ', excess, ' ',
                    excess == 1 ? "hex" : "hexes");
}

}  // namespace

// Returns false in every case, so a caller can write "passed || refuseFire(...)". The text is
// stored only on request, which keeps silent queries from overwriting a message meant for the
// player.
bool FireRulesLayer::refuseFire(Reason reason, std::string_view text) const {
    if (reason == Reason::Wanted) {
        fireRulesMessage = text;
        clearBlockingHex();
    }
    return false;
}

// --- The firer

const char* FireRulesLayer::fireRefusal(const HexUnit& unit) const {
    // Returns nullptr when the unit may fire. The first match wins, so the order of the tests
    // decides which of several reasons is shown.
    if (unit.unit->isHq()) return "HQ units are not capable of firing";
    if (unit.is(UnitClass::Helicopter) && !unit.has(Status::TravelMode) && !movesOnFoot(unit)) {
        return "Helicopters cannot fire while on ground";
    }
    if (isPhased() && unit.side() != clock.sideToMove) return otherSideText;
    if (unit.has(Status::RailMode)) return "Units in Rail Mode cannot fire";
    if (!hasFireValue(unit)) return "Unit has no attack factors";
    if (isPhased() && !isAnyOf(clock.phase, Phase::DefensiveFire, Phase::OffensiveFire)) {
        return "Can only fire during fire phases";
    }
    if (unit.is(UnitClass::Naval) && clock.phase == Phase::DefensiveFire) {
        return "Naval units cannot fire during Defensive Fire Phase";
    }
    // A second shot is barred by this mark in phased play only. Otherwise firing costs movement,
    // and the next test sets the limit.
    if (isPhased() && unit.has(Status::HasFired)) return "Unit has already fired this phase";
    if (!canSpendReserve(unit)) return "Unit does not have enough Movement Points to fire";
    if (unit.unit->isTowedGun() && unit.has(Status::TravelMode)) return "Unit cannot fire while in Travel Mode";
    if (unit.has(Status::BridgeOps | Status::HasBridge)) return "Units building or maintaining bridge cannot fire";
    if (unit.has(Status::Deploying)) return "Units deploying from Travel Mode cannot fire";
    if (unit.has(Status::LowAmmo) && isIndirectFireUnit(unit)) return "Unit with insufficient ammunition cannot fire";
    if (unit.has(Status::Broken)) return "Broken units cannot fire";
    if (unit.has(Status::LayingMines | Status::Clearing)) return "Units clearing or laying minefields cannot fire";
    return nullptr;
}

bool FireRulesLayer::canFire(const HexUnit& unit, Reason reason) const {
    const char* refusal = fireRefusal(unit);
    return refusal == nullptr || refuseFire(reason, refusal);
}

bool FireRulesLayer::exceedsHexFireLimit(int stackingValue, HexCoord hex) const {
    // firePoints holds what has already fired from the hex. With a maximum stacking of 1200 the
    // limit is 3600: after 3000, another 600 is allowed and 601 is not.
    return stackingValue + firePoints[hex] > 3 * parameters.maximumStacking;
}

bool FireRulesLayer::checkFirer(const HexUnit& unit, HexCoord from, Reason reason) const {
    if (!canFire(unit, reason)) return false;
    return !exceedsHexFireLimit(unitStackingValue(unit), from) || refuseFire(reason, hexFireLimitText);
}

// --- The shot

bool FireRulesLayer::sightsTarget(HexCoord from, HexCoord target, Reason reason) const {
    // lineOfSight leaves an explanation in message(), which checkFireGeometry copies. It must
    // therefore run before that check, as it does while the Shot is built.
    return reason == Reason::Wanted ? lineOfSight(from, target, /*wantReason=*/true) : canSee(from, target);
}

bool FireRulesLayer::validateFireAtHex(const HexUnit& unit, HexCoord from, HexCoord target, Munition munition,
                                       Reason reason) const {
    // Most of what the computer and the map ask is out of range, and needs no line of sight traced.
    const bool outOfRange = hexDistance(from, target) > std::max(unit.unit->maxRange(), unit.unit->aaRange);
    // With a reason wanted the full checks run, so that the player gets the first true refusal.
    // Special munitions skip this shortcut as well.
    if (outOfRange && reason == Reason::NotWanted && munition == Munition::Ordinary) return false;

    return checkFirer(unit, from, reason) &&
           checkFireFromHex({unit, from, target, sightsTarget(from, target, reason), munition, reason});
}

bool FireRulesLayer::validateFireAtUnit(const HexUnit& unit, HexCoord from, const HexUnit& targetUnit, HexCoord target,
                                        Reason reason) const {
    if (!checkFirer(unit, from, reason)) return false;
    // Unlike validateFireAtHex, this needs a weapon that reaches this very unit; another unit in
    // the hex does not help.
    const Shot shot{unit, from, target, sightsTarget(from, target, reason), Munition::Ordinary, reason};
    return checkFireGeometry(shot) && checkTargetValues(shot, targetUnit);
}

bool FireRulesLayer::validateFireGroup(HexCoord from, Selection positions, HexCoord target, Munition munition,
                                       Reason reason) const {
    // The group is measured as a whole. With 600 points left, two units of 400 would each pass
    // alone, but together they are refused.
    if (exceedsHexFireLimit(stackingValueOf(from, positions), from)) return refuseFire(reason, hexFireLimitText);

    bool anyFirer = false;
    for (const HexUnit& unit : selectedUnits(from, positions)) {
        if (unit.unit->isHq()) continue;
        // One unit that cannot fire refuses the whole group. HQs are passed over instead, and a
        // selection of HQs alone ends in the last refusal.
        if (!canFire(unit, reason)) return false;
        if (!checkFireFromHex({unit, from, target, sightsTarget(from, target, reason), munition, reason})) return false;
        anyFirer = true;
    }
    return anyFirer || refuseFire(reason, "No valid units have been selected to fire");
}

bool FireRulesLayer::checkFireFromHex(const Shot& shot) const {
    if (!checkFireGeometry(shot)) return false;
    // Special munitions need no target unit. Ordinary fire needs one that the firer can hit, or a
    // hex that shows no units; checkFireGeometry lets only indirect firers come this far against
    // such a hex. The unit checks may then leave a text in fireRulesMessage even though the answer
    // is true, so it is to be read only after a refusal.
    return shot.munition != Munition::Ordinary ||
           stacks[shot.target].any([&](const HexUnit& unit) { return checkTargetValues(shot, unit); }) ||
           !hexShowsUnits(shot.target);
}

bool FireRulesLayer::checkFireGeometry(const Shot& shot) const {
    const auto& [unit, from, target, hasLineOfSight, munition, reason] = shot;
    const bool indirect = unit.has(Capability::IndirectFire);
    if (unit.has(Status::FacingFixed) && !inDirectionSector(from, unit.facing, target)) {
        return refuseFire(reason, "Unit must be facing target to fire");
    }
    if (!hasLineOfSight && !indirect) {
        // refuseFire is not used here because it would clear the blocking hex, which belongs to
        // this refusal.
        if (reason == Reason::Wanted) fireRulesMessage = message();
        return false;
    }
    if (reason == Reason::Wanted) clearBlockingHex();

    // Artillery still setting up may fire at what it sees itself; without line of sight it must
    // wait. Engineers are exempt.
    if (!hasLineOfSight && !unit.is(UnitType::Engineer) && unit.has(Status::SetupRequired)) {
        return refuseFire(reason, "Artillery unit Setting Up cannot fire indirect");
    }
    // The rule frees only the side to move from spotting. The other side must still have the
    // target spotted.
    const bool byTheMap = hasRule(Rule::FireByTheMap) && unit.side() == clock.sideToMove;
    if (indirect && munition == Munition::Ordinary && !byTheMap && !canSpotForIndirectFire(unit, target)) {
        return refuseFire(reason, "Target cannot be spotted by subordinate unit");
    }

    // For ordinary fire at a visible stack, range is left to checkTargetValues, because it depends
    // on the weapon each target calls for. Against a hex that shows nothing, the firer's general
    // range must do.
    if (hexShowsUnits(target)) return true;
    if (!indirect) return refuseFire(reason, "Unit has no valid targets in hex");
    return unit.unit->isInRange(hexDistance(from, target)) || refuseFire(reason, "Target hex is out of range");
}

bool FireRulesLayer::checkTargetValues(const Shot& shot, const HexUnit& targetUnit) const {
    if (targetUnit.side() == shot.firer.side()) return refuseFire(shot.reason, "Cannot fire on units from same side");

    const OobUnit& firer = *shot.firer.unit;
    // Soft values are the default. Flying helicopters are tested before protection, so they always
    // call for the AA values, even if they would count as protected.
    Weapon weapon{firer.softAttack, firer.softRange, firer.softMinRange, "Firing unit has no Soft attack value"};
    if (targetUnit.isFlyingHelicopter()) {
        weapon = {firer.aaAttack, firer.aaRange, firer.aaMinRange, "Firing unit has no AA value"};
    } else if (isProtected(targetUnit, shot.target)) {
        weapon = {firer.hardAttack, firer.hardRange, firer.hardMinRange, "Firing unit has no Hard attack value"};
    }
    if (weapon.attack == 0) return refuseFire(shot.reason, weapon.missingText);

    const int distance = hexDistance(shot.from, shot.target);
    if (distance <= weapon.range && distance >= weapon.minRange) return true;
    // Both bounds are inclusive, so reaching this line means that exactly one was broken, and that
    // one is passed on.
    return refuseFire(shot.reason, rangeExcessText(distance, distance > weapon.range ? weapon.range : weapon.minRange));
}

// --- The order

HeapString FireRulesLayer::prepareFire(HexCoord from, Selection positions, HexCoord target, Munition munition) {
    // An empty result means the order may go ahead. The target must be on the map before the
    // checks look up its hex.
    if (positions.empty() || !isValidSelection(from, positions)) return "No units have been selected to fire";
    if (occupyingSide(from) != clock.sideToMove) return otherSideText;
    if (!map.contains(target)) return "Target hex is out of range";
    if (!validateFireGroup(from, positions, target, munition, Reason::Wanted)) return fireRulesMessage;
    // Done last, so a refused order turns nobody and the facing test has judged the units as they
    // stood.
    faceTarget(from, positions, target);
    return {};
}

void FireRulesLayer::faceTarget(HexCoord from, Selection positions, HexCoord target) {
    for (HexUnit& unit : selectedUnits(from, positions)) turnUnitToward(unit, from, target);
}

void FireRulesLayer::turnUnitToward(HexUnit& unit, HexCoord from, HexCoord target) {
    if (from == target || unit.has(Status::FacingFixed)) return;
    // A target can lie between two directions. The one nearer to the present facing is taken, so
    // the unit turns as little as possible.
    const auto [first, second] = directionToward(from, target);
    unit.facing = nearerDirection(first, second, unit.facing);
}

// Under AlternativeIndirectFire, indirect fire falls on the whole stack, so a choice matters only
// if a direct firer is selected too. Special munitions act on the hex, and a stack of one leaves
// nothing to choose.
bool FireRulesLayer::needsTargetChoice(HexCoord from, Selection positions, HexCoord target, Munition munition) const {
    if (munition != Munition::Ordinary || stackSize(target) <= 1) return false;
    const auto firesDirectly = [this](const HexUnit& unit) { return !unit.unit->isHq() && !isIndirectFireUnit(unit); };
    return !hasRule(Rule::AlternativeIndirectFire) ||
           std::ranges::any_of(selectedUnits(from, positions), firesDirectly);
}

bool FireRulesLayer::needsAirTargetChoice(const HexUnit& airUnit, HexCoord target) const {
    return stackSize(target) > 1 && !hasRule(Rule::AlternativeAirStrike) && !airUnit.is(UnitType::HeavyBomber);
}

// Looks at capability alone, without regard to ammunition, which canFireSpecialMunition tests.
bool FireRulesLayer::hasSpecialMunitionUnits(HexCoord hex, Selection positions) const {
    return std::ranges::any_of(selectedUnits(hex, positions), [](const HexUnit& unit) {
        return unit.has(Capability::Chemical | Capability::IndirectFire);
    });
}

bool FireRulesLayer::canFireSpecialMunition(HexCoord hex, Selection positions, Munition munition) const {
    return std::ranges::any_of(selectedUnits(hex, positions), [&](const HexUnit& unit) {
        // One capable unit with stock is enough for the selection. A stock held back as a negative
        // number fails the test like an empty one.
        if (munition == Munition::Chemicals) return unit.has(Capability::Chemical) && chemicalAmmo[unit.side()] > 0;
        return munition == Munition::Mines && unit.has(Capability::IndirectFire) && artilleryMineAmmo[unit.side()] > 0;
    });
}

}  // namespace dunmarch

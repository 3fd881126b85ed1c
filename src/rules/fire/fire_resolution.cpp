/*
 * Carries out one fire attack and builds its report. resolveFire chooses between special
 * munitions, an empty hex, the whole stack and one unit, then marks the firers. For ordinary fire
 * the hits of the group on one target are added up in a FireResult, and applyFireResult turns that
 * into losses, fatigue, disruption, elimination or retreat; chemical attacks join the same path
 * through attackOnUnit. Some report parts are written twice, once for either side, so that fog can
 * hide details from one of them. The last methods record the shot for display and gather the units
 * that fire together.
 */
#include <algorithm>

#include "rules/fire_layer.h"

namespace dunmarch {
namespace {

constexpr const char* noEffectText = "      Fire had no effect\n";

/// Empty when the unit holds.
const char* disrupt(const FireResult& result, HexUnit& target) {
    // The status is read after disruptUnit has run, so the text tells what the unit has become.
    // Without a disrupting hit disruptUnit is not called at all.
    if (!result.disrupted || !UnitStatusLayer::disruptUnit(target)) return "";
    return target.has(Status::Broken) ? "      *** Target unit broken ***\n" : "      *** Target unit disrupted ***\n";
}

/// The text for the target's enemy, and the one for its own side.
HeapString forBothSides(Side targetSide, auto textFor) {
    return joinText('<', textFor(otherSide(targetSide)), '|', textFor(targetSide), '>');
}

}  // namespace

HeapString FireLayer::resolveFire(HexCoord from, HexCoord target, Selection positions, int targetPosition,
                                  Munition munition) {
    // Chemicals in the firers' own hex can take some of them away.
    const TrackedUnits firers(stacks[from], positions);
    // Taken before the attack, because chemicals in the firers' own hex can cost them strength or
    // remove them, while the hex must be charged for what actually fired.
    const int stackingValue = stackingValueOf(from, positions);

    HeapString report;
    HexUnit* chosen = stackUnitAt(target, targetPosition);
    if (munition != Munition::Ordinary) {
        report = specialMunitionFire(from, target, positions, munition);
    } else if (chosen == nullptr) {
        // The shot still counts: control goes on to markFiringUnits, so firing at nothing uses up
        // the firers' turn to fire.
        report = "      Fire on empty or unspotted hex";
    } else if (isWholeHexFire(from, positions, *chosen, target)) {
        // Positions count from 1, hence the increment before the comparison. The chosen unit keeps
        // its own Aim, as it can be hit by firers that do not reach the rest of the stack.
        int position = 0;
        for (HexUnit& unit : listUnits(target)) {
            const Aim aim = ++position == targetPosition ? Aim::ChosenTarget : Aim::SpillOver;
            report += fireAtUnit(from, positions, unit, target, aim);
        }
    } else {
        report = fireAtUnit(from, positions, *chosen, target, Aim::ChosenTarget);
    }
    // The selection is looked up again from the tracked units, since the old positions may name
    // other units once some have left the stack.
    markFiringUnits(from, firers.positionsIn(stacks[from]), stackingValue);
    return report;
}

// One suitable firer is enough to spread the attack over the hex. A protected chosen target rules
// this out for direct fire but not for indirect fire. firerFiresAt then decides which firers take
// part against the units that were not chosen.
bool FireLayer::isWholeHexFire(HexCoord from, Selection positions, const HexUnit& chosen, HexCoord hex) const {
    return (hasRule(Rule::AlternativeDirectFire) && anySelectedNotIndirectFire(from, positions) &&
            !isProtected(chosen, hex)) ||
           (hasRule(Rule::AlternativeIndirectFire) && anySelectedIndirectFire(from, positions));
}

// In a mixed group with only AlternativeIndirectFire in force, artillery hits the whole stack
// while a direct firer hits just the chosen unit.
bool FireLayer::firerFiresAt(const HexUnit& firer, Aim aim) const {
    if (firer.unit->isHq()) return false;
    return aim == Aim::ChosenTarget ||
           hasRule(isIndirectFireUnit(firer) ? Rule::AlternativeIndirectFire : Rule::AlternativeDirectFire);
}

HeapString FireLayer::fireAtUnit(HexCoord from, Selection positions, HexUnit& target, HexCoord hex, Aim aim) {
    const int cover = terrainModifier(hex, target);
    HeapString values =
        joinText("!      Range = ", rangeText(from, hex, target.side()), " Modifier = ", cover, "%\n!      Fire = ");
    // All hits are gathered here and applied once after the loop, so every firer shoots at the
    // target as it stood before the attack, and losses from the first do not weaken or spare it
    // for the second.
    FireResult result;
    for (const HexUnit& firer : selectedUnits(from, positions)) {
        if (!firerFiresAt(firer, aim)) continue;
        const Engagement fire{firer, from, target, hex};
        const bool indirect = firer.has(Capability::IndirectFire);
        const int strength = fireStrength(fire, aim);
        const int modifier = fireModifier(fire);
        if (indirect) checkRubble(strength, modifier, hex);
        values += firerDetailText(fire, strength, modifier);
        // Cover belongs to the target, so it is added here and left out of the rubble roll and the
        // firer's detail text. The shock of 2 doubles the loss in the nerve test alone, not the
        // loss itself.
        addHit(result, target, strength, modifier + cover, indirect && isProtected(target, hex) ? 2 : 1);
        // Counted down after the strength and the text are made, as both depend on the count. With
        // 1 left and two missile units firing at a hard target, the first has the advantage and
        // the second does not.
        if (int& surprise = guidedMissileAmmo[target.side()]; hasMissileAdvantage(fire) && surprise > 0) --surprise;
    }
    // The heading is made before the result is applied, while the target still stands in this hex
    // with its old strength.
    const HeapString heading = joinText("Target unit: ", unitTextPair(target, hex), '\n');
    return heading + applyFireResult(result, target, hex) + values + '\n';
}

HeapString FireLayer::rangeText(HexCoord from, HexCoord hex, Side targetSide) const {
    return forBothSides(targetSide, [&](Side side) {
        const bool hidden = sidePlaysUnderFog(side) && isSpottedByEnemy(from) != SpotState::Identified;
        return hidden ? HeapString("?") : joinText(hexDistance(from, hex));
    });
}

HeapString FireLayer::firerDetailText(const Engagement& fire, int strength, int modifier) const {
    const auto& [firer, from, target, hex] = fire;
    HeapString items;
    const auto add = [&items](const HeapString& item) { items += items.empty() ? item : ", " + item; };
    if (modifier != 0) add(joinText("mod ", modifier, '%'));
    if (firer.unit->isInfantry()) {
        // The long long factor keeps the product from overflowing an int, and the floor of 1
        // avoids dividing by a zero full strength.
        add(joinText("inf ", infantryEffectiveness(firer) * 100LL / std::max(firer.fullStrength(), 1), '%'));
    }
    if (!firer.has(Capability::IndirectFire) && isProtected(target, hex)) {
        add(joinText("arm ", firer.unit->hardAttack * 100LL / defenseValue(target, hex), '%'));
    }
    if (hasMissileAdvantage(fire)) add("GM eff");
    if (from != hex && thermalAdvantage(fire) != 0) add("TIS");

    // A firer without effect, or with nothing special about it, shows its bare strength. Otherwise
    // a side under fog gets an empty text where the other gets the items in brackets.
    if (strength == 0 || items.empty()) return joinText(' ', strength);
    return joinText(' ', strength, forBothSides(target.side(), [&](Side side) {
                        return sidePlaysUnderFog(side) ? HeapString() : " (" + items + ')';
                    }));
}

// --- What fire does

HeapString FireLayer::fireEffectText(FireResult result, HexUnit& target) {
    int losses = std::min(result.losses, target.strength);
    if (losses > 0) {
        // A remnant too small to go on is lost as well, and the report then names the full
        // remaining strength.
        if (remnantWipedOut(target, losses)) losses = target.strength;
        const HeapString text = formatText("      Loss of %d %s to target unit\n", losses,
                                           strengthNounLower(target.unit->strengthCategory(), losses));
        markFired(target, result.fatigue);
        return text +
               (applyStepLosses(target, losses) ? "      *** Target unit eliminated ***\n" : disrupt(result, target));
    }

    // Worked out before markFired can change the fatigue. A unit already at maxFatigue is not
    // reported as more tired, though it is still marked.
    const bool tires = result.fatigue > 0 && target.fatigue != maxFatigue;
    if (result.fatigue > 0) markFired(target, result.fatigue);
    if (const HeapString disruption = disrupt(result, target); !disruption.empty()) return disruption;
    return tires ? "      Fire increased fatigue of target unit\n" : noEffectText;
}

HeapString FireLayer::applyFireResult(const FireResult& result, HexUnit& target, HexCoord hex) {
    HeapString text = fireEffectText(result, target);
    // A strength of zero is the sign of elimination. The text is complete by then, and target is
    // not used again after eliminateUnit.
    if (target.strength > 0) return text + retreatAfterFire(target, hex);
    eliminateUnit(hex, target);
    if (clock.phase == Phase::OffensiveFire) setHexFlag(hex, HexFlag::Changed);
    return text;
}

HeapString FireLayer::retreatAfterFire(HexUnit& target, HexCoord hex) {
    // A unit falls back only if it is broken, fails its morale check and stands in an enemy zone
    // of control. The morale check comes second, so units that are not broken never take it.
    if (!target.has(Status::Broken) || moraleCheck(target) || !inEnemyZoc(hex, target.side())) return {};
    const std::optional<HexCoord> refuge = findRetreatHex(target, hex);
    if (!refuge) return {};

    moveUnitsToHex(hex, *refuge, {stacks[hex].positionOf(target)});
    spotHex(*refuge);
    if (clock.phase == Phase::OffensiveFire) setHexFlag(hex, HexFlag::Changed);
    return "      *** Target unit retreated ***\n";
}

std::optional<HexCoord> FireLayer::findRetreatHex(const HexUnit& unit, HexCoord hex) const {
    if (unit.unit->speed == 0) return std::nullopt;
    if (isDeployedNonVehicle(unit) && testHexFlag(hex, HexFlag::Pillbox | HexFlag::Bunker)) return std::nullopt;

    const auto exposure = [this](HexCoord place) { return parameters.terrainCombatModifier[effectiveTerrain(place)]; };
    const auto pickRetreatHex = [&](int worstExposure) {
        std::optional<HexCoord> choice;
        RandomPick pick;
        for (const auto [direction, next] : map.neighbors(hex)) {
            const bool safe = !inEnemyZoc(next, unit.side()) && occupyingSide(next) != otherSide(unit.side()) &&
                              !testHexFlag(next, anyMines) && exposure(next) <= worstExposure;
            // pick.accept() stands last so that the pick is offered only hexes that passed the
            // other tests; the last one accepted is the choice.
            if (safe && checkStacking(unit, hex, next, {1, unitStackingValue(unit)}) != 0 && pick.accept())
                choice = next;
        }
        return choice;
    };
    // Better cover is tried first, then equal cover, never worse. From a hex with modifier -20 the
    // first pass takes -21 or lower, the second also -20.
    const std::optional<HexCoord> betterCover = pickRetreatHex(exposure(hex) - 1);
    return betterCover ? betterCover : pickRetreatHex(exposure(hex));
}

void FireLayer::markFiringUnits(HexCoord from, Selection positions, int stackingValue) {
    for (HexUnit& unit : selectedUnits(from, positions)) {
        if (unit.unit->isHq()) continue;
        if (!isPhased()) unit.spendMovement(movementCostReserve(unit));
        unit.clear(PhaseMark::Attacking);
        unit.set(Status::HasFired | Status::Active | Status::FiredThisTurn);
        if (hasRule(Rule::CounterbatteryFire) && isIndirectFireUnit(unit)) unit.set(Status::CounterbatteryTarget);
        // Checked after the cost is spent. With an allowance of 100 and a reserve of 33, two shots
        // leave 34 and keep the reservation; a third leaves 1 and clears it.
        if (movementAllowance(unit) - unit.movementUsed < movementCostReserve(unit))
            unit.clear(Status::MovementReserved);
    }
    // This sum is what exceedsHexFireLimit compares with the hex limit. Fire by the side not
    // moving adds nothing.
    if (occupyingSide(from) == clock.sideToMove) firePoints[from] += stackingValue;
}

// --- Chemicals and mines

HeapString FireLayer::specialMunitionFire(HexCoord from, HexCoord hex, Selection positions, Munition munition) {
    if (!canFireSpecialMunition(from, positions, munition)) return noEffectText;

    const Side side = occupyingSide(from);
    if (munition == Munition::Mines) {
        // A denser minefield already in the hex is kept. Breached is cleared first and then set
        // again if the hex is not held by flying helicopters alone.
        if (!testHexFlag(hex, HexFlag::Mines2 | HexFlag::Mines3)) setHexFlag(hex, HexFlag::Mines1);
        clearHexFlag(hex, HexFlag::Obstacles | HexFlag::Breached);
        --artilleryMineAmmo[side];
        spotHex(hex);
        if (!allFlyingHelicopters(hex)) setHexFlag(hex, HexFlag::Breached);
        return "*** Mines fired into target hex ***\n";
    }

    setHexFlag(hex, HexFlag::Chemicals);
    // One shot costs one, however many units fire. A held back stock is a negative count: -6
    // becomes 6 below, which lets it pass the test in canFireSpecialMunition.
    --chemicalAmmo[side];
    // The enemy is now free to use what he has held back.
    chemicalAmmo[otherSide(side)] = std::abs(chemicalAmmo[otherSide(side)]);
    spotHex(hex);
    HeapString report = "*** Chemicals fired into target hex ***\n";
    for (HexUnit& unit : listUnits(hex)) report += munitionAttackOnUnit(unit, hex);
    return report;
}

// Poorer quality raises the density: 3 for F and E, 2 for D and C, 1 for the rest.
HeapString FireLayer::munitionAttackOnUnit(HexUnit& unit, HexCoord hex) {
    const Quality quality = unit.unit->quality;
    return attackOnUnit(unit, hex,
                        isAnyOf(quality, Quality::F, Quality::E)   ? 3
                        : isAnyOf(quality, Quality::D, Quality::C) ? 2
                                                                   : 1);
}

HeapString FireLayer::attackOnUnit(HexUnit& unit, HexCoord hex, int density) {
    const HeapString heading = unitTextPair(unit, hex) + '\n';
    // Men count a tenth of other strength. At density 2, 90 men give 2 * 90 * 2 / 10 = 36, and 10
    // vehicles give 40. Three men at density 1 would give 0, so addHit gets at least 1. No cover
    // is applied.
    const int value = 2 * unit.strength * density / (unit.unit->countsMen() ? 10 : 1);
    FireResult result;
    addHit(result, unit, std::max(value, 1), 0);
    return heading + applyFireResult(result, unit, hex);
}

// --- For the map and for reaction fire

void FireLayer::setLastFire(HexDirection firerEdge, HexCoord from, HexDirection targetEdge, HexCoord target) {
    const bool firerShows = !sidePlaysUnderFog(occupyingSide(from)) || isSpottedByEnemy(from) == SpotState::Identified;
    // When the firer stays hidden, its old edge is kept and noHex takes the place of its hex; the
    // target is recorded either way.
    lastFire = {firerShows ? firerEdge : lastFire.firerEdge, targetEdge, firerShows ? from : noHex, target};
}

void FireLayer::setLastFireForUnits(HexCoord from, Selection positions, HexCoord target, int targetPosition) {
    const SelectedUnits units = selectedUnits(from, positions);
    const auto firer = std::ranges::find_if(units, [](const HexUnit& unit) { return !unit.unit->isHq(); });
    const HexUnit* targetUnit = stackUnitAt(target, targetPosition);
    setLastFire(firer != units.end() ? firer->edgePosition : HexDirection::None, from,
                targetUnit != nullptr ? targetUnit->edgePosition : HexDirection::None, target);
}

StackPositions FireLayer::collectFiringGroup(HexCoord from, HexCoord target, int firerPosition) const {
    const HexUnit* firer = stacks[from].unitAt(firerPosition);
    if (firer == nullptr) return {};

    StackPositions group;
    int position = 0;
    for (const HexUnit& unit : stacks[from]) {
        // Only a platoon brings along others of its component, and those must be able to fire at
        // the hex themselves. The unit at firerPosition joins unchecked, so the caller must have
        // validated it.
        const bool isTwin = firer->unit->echelon == Echelon::Platoon && unit.unit->component == firer->unit->component;
        if (++position == firerPosition || (isTwin && validateFireAtHex(unit, from, target))) group.push_back(position);
    }
    return group;
}

}  // namespace dunmarch

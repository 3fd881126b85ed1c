#include "ai/ai_fire_layer.h"

#include "ai/analysis/hex_choice.h"

namespace dunmarch {
namespace {

/// The chance of firing at the nearest target: for a direct-fire unit, and for artillery with the enemy next to it.
constexpr double nearestTargetChance = 0.75;
constexpr double selfDefenceChance = 0.8;
/// How far around a river crossing artillery fires in support of it.
constexpr int crossingSupportRadius = 2;
constexpr double specialMunitionChance = 0.5;

/// The entry itself or the nearest one above it that is a division or larger; null when there is none.
const OobEntry* divisionOf(const OobEntry* entry) {
    while (entry != nullptr && entry->echelon > Echelon::Division) entry = entry->parent;
    return entry;
}

}  // namespace

std::optional<FireChoice> AiFireLayer::chooseFire(AiFireMode mode) {
    // The scan stays on the hex that fires, so that its other units get their turn.
    for (; scanHex() != noHex; advanceScan()) {
        if (!isOwnHex(scanHex()) || !hexCanFire(scanHex(), mode)) continue;

        FireChoice choice{describeFire(), firingHex, targetHex, firerPosition,
                          stackAt(targetHex).unitAt(targetPosition)->isFlyingHelicopter()};
        faceTarget(firingHex, {firerPosition}, targetHex);
        return choice;
    }
    restartScan();
    return std::nullopt;
}

bool AiFireLayer::hexCanFire(HexCoord hex, AiFireMode mode) {
    firingHex = hex;
    firerPosition = 0;
    for (const HexUnit& unit : stackAt(hex)) {
        ++firerPosition;
        if (mayFireInMode(unit, hex, mode) && findTarget(unit)) return true;
    }
    return false;
}

bool AiFireLayer::mayFireInMode(const HexUnit& unit, HexCoord hex, AiFireMode mode) {
    const bool isIndirect = unit.has(Capability::IndirectFire);
    if (mode == AiFireMode::Preparation && (!isIndirect || unit.has(Status::HasFired))) return false;
    if (mode == AiFireMode::Support && !isIndirect && !unit.isUnmoved()) return false;
    // It has better things to do there.
    if (isReadyMineUnit(unit) && testHexFlag(hex, anyMinesOrObstacles)) return false;
    return canFire(unit);
}

bool AiFireLayer::findTarget(const HexUnit& unit) {
    const int range = unit.unit->maxRange();
    if (!unit.has(Capability::IndirectFire)) {
        // Drawn even when there is no target: later draws must not shift.
        return randomUniform() < nearestTargetChance ? aimAtNearestTarget(unit)
                                                     : aimAtRandomTarget(unit, firingHex, range, Targets::Spotted);
    }
    if (inEnemyZoc(firingHex, unit.side()) && randomUniform() < selfDefenceChance) return aimAtNearestTarget(unit);
    return (hasRule(Rule::CounterbatteryFire) && aimAtRandomTarget(unit, firingHex, range, Targets::Counterbattery)) ||
           aimInSupportOfOrder(unit) || aimAtRandomTarget(unit, firingHex, range, Targets::Spotted);
}

bool AiFireLayer::aimAtNearestTarget(const HexUnit& unit) {
    const auto target = pickNearest(firingHex, validTargets(unit, firingHex, unit.unit->maxRange(), Targets::Spotted));
    return target && aimAt(unit, *target);
}

bool AiFireLayer::aimAtRandomTarget(const HexUnit& unit, HexCoord centre, int radius, Targets targets) {
    const auto target = pickAtRandom(validTargets(unit, centre, radius, targets));
    return target && aimAt(unit, *target);
}

/// Where the unit's division has been sent to cross a river.
bool AiFireLayer::aimInSupportOfOrder(const HexUnit& unit) {
    const OobEntry* division = divisionOf(unit.unit);
    const AiOrder* order = division != nullptr ? findByOrganization(*division, ownOrders()) : nullptr;
    return order != nullptr && order->hasTarget() && hasBridgeSite(order->target) &&
           aimAtRandomTarget(unit, order->target, crossingSupportRadius, Targets::Spotted);
}

std::vector<HexCoord> AiFireLayer::validTargets(const HexUnit& unit, HexCoord centre, int radius, Targets targets) {
    std::vector<HexCoord> found;
    for (HexCoord hex : occupiedHexes(map.clampSquare(centre, radius)))
        if (isEnemyHex(hex) && hexDistance(centre, hex) <= radius && isValidTarget(unit, hex, targets))
            found.push_back(hex);
    return found;
}

bool AiFireLayer::isValidTarget(const HexUnit& unit, HexCoord target, Targets targets) {
    const bool isKnown = targets == Targets::Counterbattery ? testHexFlag(target, HexFlag::ReconSpotted)
                                                            : isSpottedByEnemy(target) == SpotState::Identified;
    if (!isKnown || !validateFireAtHex(unit, firingHex, target)) return false;
    if (!unit.has(Capability::IndirectFire)) return true;
    if (allUnitsBroken(target)) return false;

    // Artillery that is under the enemy's eyes fires only at what it sees itself.
    const bool isWatched = isSpottedByEnemy(firingHex) == SpotState::Identified && canSideSpot(firingHex, enemySide());
    return !isWatched || canSee(firingHex, target);
}

bool AiFireLayer::aimAt(const HexUnit& unit, HexCoord target) {
    targetPosition = 0;
    if (hexShowsUnidentifiedUnits(target)) {
        RandomPick pick;
        for (int position : stackAt(target).allPositions())
            if (pick.accept()) targetPosition = position;
    } else {
        targetPosition = chooseTarget(unit, firingHex, target);
    }
    if (targetPosition == 0) return false;

    targetHex = target;
    setLastFire(unit.edgePosition, firingHex, stackAt(target).unitAt(targetPosition)->edgePosition, target);
    return true;
}

HeapString AiFireLayer::describeFire() {
    HeapString text = "Firing unit";
    if (isVisibleToOpponent(firingHex)) text += hexAtText(firingHex);
    text += '\n';
    const StackPositions group = collectFiringGroup(firingHex, targetHex, firerPosition);
    for (const HexUnit& unit : selectedUnits(firingHex, group)) text += "    " + unitTextPair(unit, firingHex) + '\n';
    return text + "Target unit" + hexAtText(targetHex) + '\n';
}

FireOutcome AiFireLayer::performFire() {
    // During a hidden run the window takes orders, so the firer may have left since it was chosen.
    const HexUnit* firer = stackAt(firingHex).unitAt(firerPosition);
    if (firer == nullptr) return {"Fire cancelled", firingHex, targetHex};

    Munition munition = Munition::Ordinary;
    if (usesSpecialMunition(*firer, Capability::Chemical, chemicalAmmo[firer->side()])) {
        munition = Munition::Chemicals;
    } else if (usesSpecialMunition(*firer, Capability::IndirectFire, artilleryMineAmmo[firer->side()])) {
        munition = Munition::Mines;
    }

    const StackPositions firers = munition == Munition::Ordinary
                                      ? collectFiringGroup(firingHex, targetHex, firerPosition)
                                      : StackPositions{firerPosition};
    return {resolveFire(firingHex, targetHex, firers, targetPosition, munition), firingHex, targetHex};
}

/// Special ammunition is saved up until the end of the battle is so near that it would be left over.
bool AiFireLayer::usesSpecialMunition(const HexUnit& firer, Capability needed, int ammunition) const {
    return firer.has(needed) && ammunition > 0 && clock.lastTurn - clock.turn <= ammunition / 2 &&
           randomUniform() < specialMunitionChance;
}

}  // namespace dunmarch

/*
 * Decides which of the moving side's units run short of ammunition or fuel and which get
 * restocked. One walk over the stacks serves all the checks: each is passed in as a member
 * function that updates a unit and tells whether it is short afterwards. Marks such as
 * FiredThisTurn and Moved record earlier use and are consumed when read, so a check must run once
 * per turn start. Under the Explicit Supply rule stocks come from supply units, and the hexes
 * drawn on are added to the changed ones after the checks.
 */
#include "rules/logistics_layer.h"
#include "rules/turn/report_lines.h"

namespace dunmarch {
namespace {

constexpr int explicitSupplyPercent = 80;

bool needsAmmunition(const HexUnit& unit) {
    return !unit.is(UnitType::Headquarters, UnitType::Supply);
}

/// Clears the mark, and tells whether it was set.
bool takeMark(HexUnit& unit, Status mark) {
    const bool marked = unit.has(mark);
    unit.clear(mark);
    return marked;
}

}  // namespace

// The first match wins, so the order matters: a stockpiled unit gets 75 percent of the side's
// level whatever its hex offers. At a level of 81, naval units get 40, as the division drops the
// remainder. The last case reads the traced supply values, so the trace has to come first.
int LogisticsLayer::supplyPercent(const HexUnit& unit, HexCoord hex) const {
    const int level = supplyLevel[clock.sideToMove];
    if (unit.is(UnitClass::Naval)) return level / 2;
    if (unit.has(Status::Stockpiled)) return percentOf(level, 75);
    if (unit.unit->isHq()) return level;
    return hasRule(Rule::ExplicitSupply) ? explicitSupplyPercent : supplyLevelAt(hex);
}

bool LogisticsLayer::supplyChance(const HexUnit& unit, HexCoord hex) const {
    return randomUniform() < supplyPercent(unit, hex) / 100.0;
}

// Under Explicit Supply neither isolation nor command is tested here; the supply unit alone
// decides. Otherwise the unit must be connected and pass a command test.
bool LogisticsLayer::resupply(const HexUnit& unit, HexCoord hex, Reach reach) {
    if (unit.isFlyingHelicopter()) return false;
    if (hasRule(Rule::ExplicitSupply)) return drawOnSupplyUnit(unit, hex);
    return !unit.has(Status::Isolated) && commandTest(unit, hex, reach);
}

int LogisticsLayer::countShortages(UnitCheck check, PairList& changedHexes) {
    constexpr StatusFlags stocks = Status::LowAmmo | Status::LowFuel | Status::Stockpiled;

    int count = 0;
    for (HexCoord hex : ownHexes()) {
        for (HexUnit& unit : stackAt(hex)) {
            // Compares only the stock flags, so a unit that merely loses its FiredThisTurn or
            // Moved mark does not list its hex as changed.
            const StatusFlags before = unit.status & stocks;
            if ((this->*check)(unit, hex)) ++count;
            if ((unit.status & stocks) != before) changedHexes.appendOnce(hex);
        }
    }
    return count;
}

HeapString LogisticsLayer::checkAmmunition(PairList& changedHexes) {
    // The two passes split the units by isIndirectFireUnit, so none is counted twice.
    const int low = countShortages(&LogisticsLayer::unitAmmunition, changedHexes);
    const int unavailable = countShortages(&LogisticsLayer::artilleryAvailability, changedHexes);
    listDrawnSupplyHexes(changedHexes);
    return countLine(unavailable, "artillery unit", "unavailable") + countLine(low, "unit", "low on ammo");
}

bool LogisticsLayer::unitAmmunition(HexUnit& unit, HexCoord hex) {
    if (!needsAmmunition(unit) || isIndirectFireUnit(unit)) return false;

    const bool fired = takeMark(unit, Status::FiredThisTurn);
    // A unit that fired goes short only if two things fail in turn: the supply roll and then the
    // resupply. One that was already low skips the roll. With a supply percentage of 60, a firing
    // unit needs resupply 40 percent of the time.
    const bool needsMore = unit.has(Status::LowAmmo) || (fired && !supplyChance(unit, hex));
    const bool low = needsMore && !resupply(unit, hex, Reach::ByChance);
    unit.set(Status::LowAmmo, low);
    return low;
}

bool LogisticsLayer::artilleryAvailability(HexUnit& unit, HexCoord hex) {
    constexpr Status unavailable = Status::LowAmmo;
    if (!needsAmmunition(unit) || !isIndirectFireUnit(unit)) return false;

    if (takeMark(unit, Status::FiredThisTurn)) {
        if (!unit.has(Status::Isolated) && supplyChance(unit, hex)) return false;
        // A stockpile covers one failed supply roll and is used up by it.
        if (takeMark(unit, Status::Stockpiled)) return false;
        unit.set(unavailable);
    } else if (unit.has(unavailable) && artilleryResupply(unit, hex)) {
        unit.clear(unavailable);
    }
    return unit.has(unavailable);
}

bool LogisticsLayer::artilleryResupply(const HexUnit& unit, HexCoord hex) {
    // Naval units depend on the roll alone, even under Explicit Supply or when marked Isolated.
    if (unit.is(UnitClass::Naval)) return supplyChance(unit, hex);
    if (hasRule(Rule::ExplicitSupply)) return resupply(unit, hex, Reach::ByChance);
    return !unit.has(Status::Isolated) && supplyChance(unit, hex);
}

HeapString LogisticsLayer::checkFuel(PairList& changedHexes) {
    const int low = countShortages(&LogisticsLayer::unitFuel, changedHexes);
    listDrawnSupplyHexes(changedHexes);
    return countLine(low, "unit", "low on fuel");
}

bool LogisticsLayer::unitFuel(HexUnit& unit, HexCoord hex) {
    if (unit.has(Status::LowFuel)) {
        // Moved is dropped as well, so that movement made while out of fuel is not charged again
        // at the next midnight turn.
        if (refuelTest(unit, hex)) unit.clear(Status::LowFuel | Status::Moved);
    } else if (isMidnightTurn() && takeMark(unit, Status::Moved)) {
        if (!unit.unit->usesFuel() || unit.has(Status::RailMode)) return false;
        if (!supplyChance(unit, hex) && !resupply(unit, hex, Reach::Certain)) unit.set(Status::LowFuel);
    }
    return unit.has(Status::LowFuel);
}

bool LogisticsLayer::refuelTest(const HexUnit& unit, HexCoord hex) {
    // The draw is made under Explicit Supply too: later draws must not shift.
    const bool mayRefuel =
        isMidnightTurn() || randomUniform() < parameters.refuelPercentage / 100.0 || hasRule(Rule::ExplicitSupply);
    return mayRefuel && resupply(unit, hex, Reach::Certain);
}

}  // namespace dunmarch

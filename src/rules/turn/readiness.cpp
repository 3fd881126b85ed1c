/*
 * Tests the moving side's units for rallying, for stockpiling artillery ammunition and for setting
 * up artillery. The three passes share one shape: walk the own hexes, skip units that the test
 * does not concern, roll for the rest, and record each outcome in a tally that writes the report.
 * Hexes are added to changedHexes only for units that passed.
 */
#include "rules/logistics_layer.h"
#include "rules/turn/report_lines.h"

namespace dunmarch {
namespace {

/// The report on a test that some units take.
class CheckTally {
public:
    void fail() { ++checked; }
    void pass(const HeapString& unitLine) {
        ++checked;
        ++passed;
        lines += unitLine;
    }
    // Two passes in five checks read "2 units stockpiled", then "out of 5 units checked:" and the
    // unit lines. With no passes the colon is dropped, and with no checks the report is empty.
    HeapString report(const char* noun, const char* result) const {
        if (checked == 0) return {};
        return joinText(counted(passed, noun), ' ', result, "\nout of ", counted(checked, "unit"), " checked",
                        passed > 0 ? ":\n" : "\n", lines);
    }

private:
    int checked = 0;
    int passed = 0;
    HeapString lines;
};

// SetupRequired is among these, so artillery must be set up before it can stockpile. Active is
// cleared by TurnStartLayer::recoverUnits, so running that before or after stockpiling changes who
// qualifies.
constexpr StatusFlags preventsStockpiling =
    disruptedOrBroken | Status::Active | Status::LowAmmo | Status::Stockpiled | Status::SetupRequired;

}  // namespace

HeapString LogisticsLayer::rallyUnits(PairList& changedHexes) {
    CheckTally tally;
    for (HexCoord hex : ownHexes()) {
        for (HexUnit& unit : stackAt(hex)) {
            // Refreshed for all units, so it stands before the check that skips those in good
            // order.
            unit.set(Status::Detached, !inCommandRange(unit, hex));
            if (!unit.isDisruptedOrBroken()) continue;
            if (rallyTest(unit, hex)) {
                tally.pass(unitLine(unit, hex));
                changedHexes.appendOnce(hex);
            } else {
                tally.fail();
            }
        }
    }
    return tally.report("unit", "undisrupted or unbroken");
}

// Chemicals, or being broken at maximum fatigue, rule out a rally without a roll. A failed command
// test still leaves an even chance to go on, but the morale check must be passed in any case. The
// unit is changed only after that, by rallyStep.
bool LogisticsLayer::rallyTest(HexUnit& unit, HexCoord hex) {
    if (testHexFlag(hex, HexFlag::Chemicals)) return false;
    if (unit.has(Status::Broken) && unit.fatigue == maxFatigue) return false;
    if (!commandTest(unit, hex, Reach::ByChance) && randomUniform() < 0.5) return false;
    if (!moraleCheck(unit)) return false;

    rallyStep(unit);
    return true;
}

HeapString LogisticsLayer::stockpileArtillery(PairList& changedHexes) {
    const int percent = parameters.stockpiling[clock.sideToMove];
    // Returns before any roll, so a turn outside daytime or a rate of 0 uses up no random numbers
    // here.
    if (!isDaytime() || percent == 0) return {};

    CheckTally tally;
    for (HexCoord hex : ownHexes()) {
        if (isWater(hex)) continue;
        for (HexUnit& unit : stackAt(hex)) {
            if (!isIndirectFireUnit(unit) || unit.has(preventsStockpiling)) continue;
            if (percentRoll(percent)) {
                unit.set(Status::Stockpiled);
                tally.pass(unitLine(unit, hex));
                changedHexes.appendOnce(hex);
            } else {
                tally.fail();
            }
        }
    }
    return tally.report("unit", "stockpiled");
}

HeapString LogisticsLayer::setUpArtillery(PairList& changedHexes) {
    CheckTally tally;
    for (HexCoord hex : ownHexes()) {
        if (isWater(hex)) continue;
        for (HexUnit& unit : stackAt(hex)) {
            if (!isReadyIndirectFireUnit(unit)) continue;
            if (percentRoll(parameters.artillerySetUp[clock.sideToMove])) {
                unit.clear(Status::SetupRequired);
                tally.pass(unitLine(unit, hex));
                changedHexes.appendOnce(hex);
            } else {
                tally.fail();
            }
        }
    }
    return tally.report("artillery unit", "set up");
}

}  // namespace dunmarch

/*
 * Restores the moving side's units at the start of its turn: fatigue, lost strength, eliminated
 * HQs and lost transport. Fatigue and losses are handled together, since both depend on what the
 * unit did before, as shown by its status flags; those activity marks are wiped only once both
 * have been read. Restored HQs go from the list of eliminated units back into a stack, with their
 * list positions recorded for replay. Each pass reports its results and collects the hexes that
 * changed.
 */
#include <algorithm>

#include "rules/turn/report_lines.h"
#include "rules/turn_start_layer.h"

namespace dunmarch {
namespace {

constexpr StatusFlags turnActivity = Status::UnderFire | Status::Active;
constexpr StatusFlags preventsRest =
    turnActivity | Status::DiggingIn | Status::BridgeOps | Status::LayingMines | Status::Clearing;

double replacementFactor(Quality quality) {
    switch (quality) {
        case Quality::F: return 0.25;
        case Quality::E: return 0.5;
        case Quality::D: return 0.75;
        case Quality::B: return 1.5;
        case Quality::A: return 2.0;
        default: return 1.0;
    }
}

}  // namespace

HeapString TurnStartLayer::recoverUnits(PairList& changedHexes) {
    int rested = 0;
    int tired = 0;
    int replenished = 0;
    HeapString lines;
    for (HexCoord hex : ownHexes()) {
        // Mines or chemicals deny recovery to the whole stack, and its units also keep their
        // activity marks.
        if (testHexFlag(hex, anyMines | HexFlag::Chemicals)) continue;
        for (HexUnit& unit : stackAt(hex)) {
            const int fatigueChange = recoverFatigue(unit);
            const bool grew = recoverLosses(unit);
            // Must follow both recovery calls: they read UnderFire and Active through
            // preventsRest, and would otherwise treat every unit as idle.
            unit.clear(turnActivity);

            if (fatigueChange < 0) ++rested;
            if (fatigueChange > 0) ++tired;
            if (grew) {
                ++replenished;
                lines += unitLine(unit, hex);
            }
            if (fatigueChange != 0 || grew) changedHexes.appendOnce(hex);
        }
    }
    return countLine(rested, "unit", "recovered fatigue") + countLine(tired, "unit", "gained fatigue") +
           countLine(replenished, "unit", "recovered losses") + lines;
}

// Returns a negative number for recovery and a positive one for gain. Callers should rely on the
// sign only: a unit with fatigue 3 and a draw of 8 ends at 0, yet -8 is returned.
int TurnStartLayer::recoverFatigue(HexUnit& unit) const {
    if (!unit.has(preventsRest)) {
        if (unit.fatigue <= 0) return 0;
        const int amount = fatigueRecoveryAmount(unit);
        unit.fatigue = std::max(0, unit.fatigue - amount);
        return -amount;
    }
    if (!hasRule(Rule::NightFatigue) || !inNightFatigueWindow()) return 0;

    const int gain = drawFatigue(parameters.fatigueRecovery);
    addFatigue(unit, gain);
    return gain;
}

int TurnStartLayer::drawFatigue(int rate) {
    // Averages a little above the rate: at rate 5, a uniform draw of 0.5 gives 0.5 * 6 * 2 = 6. A
    // rate of 0 can still yield 1.
    return static_cast<int>(randomUniform() * (rate + 1) * 2);
}

int TurnStartLayer::fatigueRecoveryRate() const {
    return isDaytime() ? parameters.fatigueRecovery : 2 * parameters.fatigueRecovery;
}

int TurnStartLayer::fatigueRecoveryAmount(const HexUnit& unit) const {
    // Under this rule fresher units recover faster: level 0 triples the rate and level 1 doubles
    // it.
    const int factor = hasRule(Rule::HigherFatigueRecovery) ? 3 - fatigueLevel(unit) : 1;
    return drawFatigue(factor * fatigueRecoveryRate());
}

// A turn start answers for the turn before it, so the window lies one turn later than the night.
bool TurnStartLayer::inNightFatigueWindow() const {
    // With night from 20:00, two-hour turns, day from 06:00 and no dawn or dusk turns, the window
    // runs from 22:00 until just before 08:00. The two tests are joined by "or" because it spans
    // midnight.
    const int nightfall = parameters.nightStartHour + (parameters.hasDawnDuskTurns ? parameters.dayTurnHours : 0);
    return clock.date.hour >= nightfall + parameters.nightTurnHours ||
           clock.date.hour < parameters.dayStartHour + parameters.dayTurnHours;
}

bool TurnStartLayer::recoverLosses(HexUnit& unit) const {
    const int missing = unit.fullStrength() - unit.strength;
    if (missing <= 0 || unit.has(preventsRest | Status::Broken) || unit.is(UnitType::Supply)) return false;

    // Works in hundredths of a strength point, to keep fractions until the rounding. With 9
    // missing, a unitRecovery of 10, quality B and a draw of 0.5, this is 0.5 * 10 * 10 * 1.5 * 2
    // = 150, or one and a half points.
    const double hundredths = randomUniform() * (missing + 1) * parameters.unitRecovery[clock.sideToMove] *
                              replacementFactor(unit.unit->quality) * 2;
    const int gain = randomRound(static_cast<int>(hundredths), 100);
    if (gain <= 0) return false;

    // The draw can exceed the losses, so the gain is capped at full strength.
    unit.strength += std::min(gain, missing);
    return true;
}

HeapString TurnStartLayer::restoreEliminatedHqs(PairList& changedHexes, EventPositions& restoredUnitPositions) {
    HeapString report;
    int position = 1;
    for (auto unit = eliminatedUnits.begin(); unit != eliminatedUnits.end();) {
        const bool returns =
            unit->unit->isHq() && unit->side() == clock.sideToMove && randomInt(12) <= toInt(unit->unit->quality);
        if (const HeapString line = returns ? restoreHq(*unit, changedHexes) : HeapString(); !line.empty()) {
            report += line;
            // The position is not advanced after an erase, because the next unit moves into the
            // gap. If the first two units of the list both return, 1 is recorded twice, which is
            // right for a replay that erases one at a time.
            restoredUnitPositions.push_back(position);
            unit = eliminatedUnits.erase(unit);
        } else {
            ++unit;
            ++position;
        }
    }
    return report;
}

// Works on its own copy of the HQ and returns an empty text when no hex will do; the caller then
// leaves the unit in the eliminated list. A suitable hex is an own one that the HQ's movement
// class can enter and that holds part of its parent organization.
HeapString TurnStartLayer::restoreHq(HexUnit hq, PairList& changedHexes) {
    const UnitClass movementClass = hq.unit->movementClass;
    // The class is used as an index into the terrain cost table below, so it must be in range.
    if (!isBelow(movementClass, unitClassCount)) return {};

    RandomPick pick;
    HexCoord place = noHex;
    for (HexCoord hex : ownHexes()) {
        const bool canStandThere = parameters.terrainMovementCost[effectiveTerrain(hex)][movementClass] != 0;
        if (canStandThere && isOrganizationInHex(hex, hq.unit->parent) && pick.accept()) place = hex;
    }
    if (place == noHex) return {};

    hq.clear(travelOrRailMode | Status::LowAmmo | Status::Broken | Status::EliminationSent);
    hq.set(Status::Disrupted);
    // Reads the values left by the last supply trace, which therefore has to be up to date here.
    hq.set(Status::Isolated, supplyLevelAt(place) == 0);
    // Comes back at 40 to 60 percent of full strength. The lower bound matters for tiny units: at
    // a full strength of 1 the product truncates to 0.
    hq.strength = std::max(1, static_cast<int>((0.4 + 0.2 * randomUniform()) * hq.fullStrength()));
    hq.movementUsed = 0;

    changedHexes.appendOnce(place);
    // hq is moved into the stack, so its name is taken from the unit that push returns.
    return "Restore " + unitName(stackAt(place).push(std::move(hq))) + hexAtText(place) + '\n';
}

HeapString TurnStartLayer::regainTransport(PairList& changedHexes) {
    int count = 0;
    for (HexCoord hex : ownHexes()) {
        for (HexUnit& unit : stackAt(hex)) {
            if (!unitRegainsTransport(unit, hex)) continue;
            ++count;
            changedHexes.appendOnce(hex);
        }
    }
    return countLine(count, "unit", "regained transportation");
}

// The unit gets off its feet only when the HQ of its own formation stands in the same hex; any
// other HQ does not help.
bool TurnStartLayer::unitRegainsTransport(HexUnit& unit, HexCoord hex) const {
    if (!unit.has(Status::OnFoot)) return false;

    const Organization* formation = commandFormation(unit, CommandLink::HqOnly);
    const auto isItsHq = [formation](const HexUnit& other) {
        return other.unit->isHq() && other.unit->parent == formation;
    };
    if (!stackAt(hex).any(isItsHq)) return false;

    unit.clear(Status::OnFoot);
    return true;
}

}  // namespace dunmarch

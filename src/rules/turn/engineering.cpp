/*
 * Carries out the engineering work that units were ordered to do: bridging, digging in, clearing
 * and mine laying. Each job walks the moving side's hexes, tests the units whose status flags show
 * the work, and on success changes the hex flags and drops the work flags, so that a finished job
 * does not run again next turn. Changed hexes are collected in changedHexes, and a report text is
 * returned that stays empty when nothing was achieved. Chances come from the scenario parameters
 * and may be scaled by strength, quality or helping engineers.
 */
#include "rules/turn_start_layer.h"

namespace dunmarch {
namespace {

constexpr StatusFlags mineWork = Status::LayingMines | Status::Clearing;

/// The chance of a unit that is weaker than this falls with its strength.
constexpr int fullWorkForce = 100;

// Scales in proportion below 100 strength and leaves the chance alone from there on: 0.5 at
// strength 60 becomes 0.3. The product is formed in double before the division, so nothing is
// truncated.
double forStrength(double chance, const HexUnit& unit) {
    return unit.strength < fullWorkForce ? chance * unit.strength / fullWorkForce : chance;
}

double bridgingSkill(Quality quality) {
    switch (quality) {
        case Quality::F: return 0.25;
        case Quality::E: return 0.5;
        case Quality::D: return 0.75;
        case Quality::B: return 1.1;
        case Quality::A: return 1.2;
        default: return 1.0;
    }
}

// Strength matters only for units that count men. With a bridgeValue of 30, such a unit of
// strength 50 and quality B gets 0.3 * 0.5 * 1.1 = 0.165.
double bridgingChance(const HexUnit& unit, const ParameterData& parameters) {
    const double chance = parameters.bridgeValue[unit.side()] / 100.0;
    return (unit.unit->countsMen() ? forStrength(chance, unit) : chance) * bridgingSkill(unit.unit->quality);
}

/// Of laying a mine field or clearing rubble in one turn.
double heavyWorkChance(const ParameterData& parameters) {
    // Half of the digging-in percentage, as a fraction: 20 gives 0.1.
    return parameters.diggingInPercent * 0.005;
}

void improveFortification(HexFlags& flags) {
    // Damage is repaired first: a reduced fortification only loses that mark and keeps its level,
    // so a further success is needed to raise it.
    if (flags.has(HexFlag::ReducedFortification)) {
        flags.clear(HexFlag::ReducedFortification);
    } else if (flags.has(HexFlag::Improved)) {
        flags.clear(HexFlag::Improved);
        flags.set(HexFlag::Trench);
    } else {
        flags.set(HexFlag::Improved);
    }
}

}  // namespace

HeapString TurnStartLayer::completeBridgeOperations(PairList& changedHexes) {
    HeapString report;
    for (HexCoord hex : ownHexes()) {
        bool completed = false;
        for (HexUnit& unit : stackAt(hex)) {
            if (!unit.has(Status::BridgeOps) || unit.isDisruptedOrBroken()) continue;
            // The |= has no short circuit, so the remaining units of the stack still get their
            // attempt after one has finished.
            completed |= unitBridgeOperation(unit, hex, changedHexes);
        }
        if (completed) report += "Bridge operations completed" + hexAtText(hex) + '\n';
    }
    return report;
}

// The hex decides the job: on a bridge hex the unit works on the wiring, elsewhere it bridges
// towards its facing. Returns true only when the job ended in this call.
bool TurnStartLayer::unitBridgeOperation(HexUnit& unit, HexCoord hex, PairList& changedHexes) {
    const bool wiring = map.isBridgeHex(hex);
    const std::optional<HexCoord> across = map.neighbor(hex, unit.facing);
    const bool pontoon = !wiring && across && isWater(*across);
    if (pontoon) {
        // Bridging into water first uses up the side's counter on the water hex, one per call and
        // without a roll. A counter of 2 gives two calls that return false, and the third one
        // rolls.
        if (const int turnsLeft = sideHexCounter(*across, unit.side()); turnsLeft > 0) {
            setSideHexCounter(*across, unit.side(), turnsLeft - 1);
            return false;
        }
    }
    if (randomUniform() >= bridgingChance(unit, parameters)) return false;

    unit.clear(Status::BridgeOps);
    changedHexes.appendOnce(hex);
    if (wiring) {
        // A toggle, so the same order wires an unwired bridge and unwires a wired one.
        hexFlags[hex].toggle(HexFlag::BridgeWired);
    } else if (unit.has(Status::HasBridge)) {
        unit.clear(Status::HasBridge);
    } else if (across) {
        // The unit takes on HasBridge only where no engineer bridge joins the two hexes yet.
        if (!engineerBridgeBetween(hex, *across)) unit.set(Status::HasBridge);
        if (pontoon) changedHexes.appendOnce(*across);
    }
    return true;
}

HeapString TurnStartLayer::improvePositions(PairList& changedHexes) {
    if (groundCondition == GroundCondition::Frozen) return {};

    int count = 0;
    HeapString lines;
    for (HexCoord hex : ownHexes()) {
        const HeapString line = improveHexPosition(hex);
        if (line.empty()) continue;
        ++count;
        lines += line;
        changedHexes.appendOnce(hex);
    }
    return count == 0 ? lines : joinText(count, " improved position(s)\n", lines);
}

// Tries the units in stack order and stops at the first success, so a hex gains at most one step
// per call. With a diggingInPercent of 10, a hex that is not Improved starts at 0.4, and an
// engineer raises that to 0.8 for itself and the units after it. Several engineers multiply, and
// the result is not capped at 1.
HeapString TurnStartLayer::improveHexPosition(HexCoord hex) {
    double chance = parameters.diggingInPercent / 100.0;
    if (!testHexFlag(hex, HexFlag::Improved)) chance *= 4;

    for (const HexUnit& unit : stackAt(hex)) {
        // An engineer helps itself and all units below it.
        if (unit.is(UnitType::Engineer) && !unit.unit->isBridgeLayer()) chance *= 2;
        if (!unit.has(Status::DiggingIn) || randomUniform() >= chance) continue;

        improveFortification(hexFlags[hex]);
        clearUnitStateBitsAt(hex, Status::DiggingIn);
        return unitLine(unit, hex);
    }
    return {};
}

HeapString TurnStartLayer::clearHexes(PairList& changedHexes) {
    HeapString report;
    for (HexCoord hex : ownHexes()) {
        if (!testHexFlag(hex, anyMinesOrObstacles | HexFlag::Rubble) || !hasClearingUnit(hex)) continue;
        if (!clearOneLevel(hex)) continue;

        // Work ends when the last mine or obstacle is gone, even if rubble remains; clearing that
        // takes a new order. Until then the units keep their flags and continue next turn.
        if (!testHexFlag(hex, anyMinesOrObstacles) || testHexFlag(hex, HexFlag::RubbleCleared)) {
            clearUnitStateBitsAt(hex, mineWork);
        }
        changedHexes.appendOnce(hex);
        report += "Unit clearing mines, obstacles,\n    or rubble" + hexAtText(hex) + '\n';
    }
    return report;
}

// Takes one step per call, mines before obstacles before rubble, so Mines3 needs three calls to
// vanish. Only rubble depends on a roll, and success adds RubbleCleared beside the Rubble flag
// instead of removing it.
bool TurnStartLayer::clearOneLevel(HexCoord hex) {
    using enum HexFlag;
    HexFlags& flags = hexFlags[hex];
    if (flags.has(Mines3)) {
        flags = flags.without(Mines3) | Mines2;
    } else if (flags.has(Mines2)) {
        flags = flags.without(Mines2) | Mines1;
    } else if (flags.has(Mines1)) {
        flags.clear(Mines1 | Breached);
    } else if (flags.has(Obstacles)) {
        flags.clear(Obstacles | Breached);
    } else if (flags.has(Rubble)) {
        if (randomUniform() >= heavyWorkChance(parameters)) return false;
        flags.set(RubbleCleared);
    }
    return true;
}

HeapString TurnStartLayer::layMines(PairList& changedHexes) {
    if (groundCondition == GroundCondition::Frozen) return {};

    HeapString report;
    for (HexCoord hex : ownHexes()) {
        if (!mineLayingSucceeds(hex)) continue;
        setHexFlag(hex, HexFlag::Mines1);
        // A fresh field must not inherit an old gap: the supply trace, for one, lets supply pass
        // mines that are Breached.
        clearHexFlag(hex, HexFlag::Breached);
        clearUnitStateBitsAt(hex, mineWork);
        changedHexes.appendOnce(hex);
        report += "Unit laying mine field" + hexAtText(hex) + '\n';
    }
    return report;
}

// One success among the ready mine layers is enough. With a diggingInPercent of 20, a layer of
// strength 50 has a chance of 0.1 * 0.5 = 0.05.
bool TurnStartLayer::mineLayingSucceeds(HexCoord hex) const {
    return stackAt(hex).any([this](const HexUnit& unit) {
        return isReadyMineLayer(unit) && randomUniform() < forStrength(heavyWorkChance(parameters), unit);
    });
}

}  // namespace dunmarch

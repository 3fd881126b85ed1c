/*
 * Carries out one unit's march along a route, hex by hex, until the enemy, a crowded road, a
 * failed step or an event stops it. The unit first changes into the mode it needs for marching,
 * which counts as an action even if it then goes nowhere. The goal is both input and output: it
 * comes back as the place where the next unit should head.
 */
#include "ai/movement/action_writer.h"
#include "ai/movement/unit_mover.h"

namespace dunmarch {
namespace {

constexpr int reconStandOffDistance = 2;

}  // namespace

Attempt UnitMover::marchToward(UnitPlace start, HexCoord& goal) {
    MoveAction move = beginMove(battle, start.hex, {start.position});
    const bool prepared = prepareToMarch(move);
    if (prepared && entryEvents(move)) {
        endMove(battle, move);
        return move;
    }

    const auto route = findRoute(start, goal);
    if (!route) return std::nullopt;

    // Set before the loop, so that a unit that cannot take a single step still draws the next one
    // to its own hex.
    goal = start.hex;
    for (HexCoord next : *route) {
        const HexCoord current = move.lastHex();
        // The first step is exempt, so a unit that starts within its stand-off distance can still
        // move one hex closer.
        if (current != start.hex && stopsBeforeEnemy(move, next)) break;
        if (roadStackingExceeded(next) || !stepTo(move, next)) break;
        // The main body stays a hex behind its scouts.
        goal = progress.order.wave == 0 ? current : next;
        if (entryEvents(move)) break;
    }
    endMove(battle, move);

    if (removeAtExit(move)) return move;
    // Tells the caller that nothing at all has happened, neither a change of mode nor a step.
    if (!prepared && move.lastHex() == start.hex) return std::nullopt;
    // A unit that aircraft have stopped may go on afterwards.
    if (!battle.interdictionHit) unitOf(move).set(PhaseMark::AiHandled);
    return move;
}

/// True when it changed anything.
bool UnitMover::prepareToMarch(const MoveAction& move) {
    const HexUnit& unit = unitOf(move);
    // Each change is made in its own statement, because one joined condition would stop at the
    // first success and skip the rest.
    const bool entrains = unit.is(UnitClass::Rail) && !unit.has(Status::RailMode) && changeRailMode(move);
    const bool formsColumn = !unit.has(Status::TravelMode) && changeTravelMode(move);
    const bool stopsWork =
        unit.has(Status::BridgeOps) && battle.bridgeOperation(move.lastHex(), move.positions, HexDirection::None);
    return entrains || formsColumn || stopsWork;
}

int UnitMover::standOffDistance(const HexUnit& unit) const {
    const Organization* parent = unit.unit->parent;
    if (unit.unit->isHq() && (parent == nullptr || isCorpsOrAbove(parent->echelon)))
        return battle.aiParameters.reachDistance;
    if (unit.has(Capability::DeceptionUnit)) return battle.parameters.deceptionRange[battle.ownSide()];
    if (unit.is(UnitType::Recon)) return reconStandOffDistance;

    // Half the range, rounded up: a range of 5 gives 3.
    const int halfRange = unit.has(Capability::IndirectFire) ? (unit.unit->softRange + 1) / 2 : 0;
    return std::max(battle.aiParameters.standOffDistance, halfRange);
}

bool UnitMover::stopsBeforeEnemy(const MoveAction& move, HexCoord next) const {
    const int distance = battle.enemyDistance[move.lastHex()];
    // With a stand-off of 2, a step from distance 3 to 2 is allowed and one from 2 to 1 is not.
    // Steps that come no closer are not stopped.
    return battle.enemyDistance[next] < distance && distance <= standOffDistance(unitOf(move));
}

/// By the units that have finished their march there.
bool UnitMover::roadStackingExceeded(HexCoord hex) const {
    int stacking = 0;
    for (const HexUnit& unit : battle.stackAt(hex))
        if (unit.has(PhaseMark::AiHandled) && unit.has(Status::TravelMode)) stacking += battle.unitStackingValue(unit);
    // The marching unit is not included, and a hex without a road hexside is never too full by
    // this test.
    return stacking > battle.parameters.roadStacking && battle.hasRoadHexside(hex);
}

}  // namespace dunmarch

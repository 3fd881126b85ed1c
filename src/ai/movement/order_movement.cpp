/*
 * Drives one order through its stages and holds the tests and helpers that the stages share. Each
 * call to orderStep yields at most one action, starting again from the advance, so the wave and
 * goal kept in progress carry the work from call to call. In the advance, the unit nearest to the
 * goal marches first and leaves its own goal to the next, which makes the units follow one
 * another. A later stage gets its turn only when the earlier ones have nothing left to do.
 */
#include "ai/movement/order_movement.h"

#include <cmath>

#include "ai/analysis/hex_choice.h"

namespace dunmarch {
namespace {

// Must match unitWave, whose results run from 0 to 4; a unit of a higher wave would never advance.
constexpr int waveCount = 5;
/// In rows or columns to either side of the line.
constexpr int frontLineDepth = 5;

int unitWave(const HexUnit& unit) {
    using enum UnitType;
    if (unit.is(Recon)) return 0;
    if (unit.is(Infantry, Armor, Paratroop, Commando)) return 1;
    if (unit.is(Artillery)) return 3;
    return unit.is(HeavyArtillery) ? 4 : 2;
}

bool isAtDisposal(const HexUnit& unit) {
    // The phase marks keep out units that have finished or are set aside for another task.
    return !unit.is(UnitClass::Rail) && !unit.has(Status::Broken | Status::RailMode | Status::Fixed) &&
           !unit.has(PhaseMark::AiHandled | PhaseMark::AiReserved);
}

}  // namespace

/// An order without a target goes through every stage as well: its target is taken for a hex off the map, where there
/// is nothing to find and no way to go.
Attempt OrderMovement::orderStep() {
    if (auto action = advance()) return action;
    if (auto action = deploy()) return action;
    for (HexCoord hex : battle.occupiedHexes(order.area))
        if (auto action = areaActions(hex)) return action;
    return engineerCrossingAtTarget();
}

// --- What all stages use

Attempt OrderMovement::moveTo(UnitPlace place, std::optional<HexCoord> destination) {
    return destination ? mover.moveTowardHex(place, *destination) : std::nullopt;
}

Attempt OrderMovement::firstOf(UnitPlace place, std::initializer_list<UnitAction> actions) {
    // The order of the list is the priority, and the actions after the first success are not
    // tried.
    for (UnitAction action : actions)
        if (auto taken = (this->*action)(place)) return taken;
    return std::nullopt;
}

Attempt OrderMovement::byAnyUnit(HexCoord hex, UnitAction action) {
    for (int position = 1; position <= battle.stackSize(hex); ++position)
        if (auto taken = (this->*action)({hex, position})) return taken;
    return std::nullopt;
}

Attempt OrderMovement::byAnyUnitOfOrder(HexCoord hex, UnitAction action) {
    for (int position = 1; position <= battle.stackSize(hex); ++position) {
        if (!belongsToOrder(unitAt({hex, position}))) continue;
        if (auto taken = (this->*action)({hex, position})) return taken;
    }
    return std::nullopt;
}

bool OrderMovement::withinReach(const HexUnit& unit, HexCoord hex) const {
    // Guns measure reach by their own range, other units by the common distance. A broken unit is
    // never within reach.
    const int reach = unit.has(Capability::IndirectFire) ? unit.unit->softRange : battle.aiParameters.reachDistance;
    return !unit.has(Status::Broken) && enemyDistance(hex) <= reach;
}

/// The line is taken to go on beyond its ends.
bool OrderMovement::nearFrontLine(HexCoord hex) const {
    const HexCoord start = order.frontEnd1;
    const double dx = order.frontEnd2.x - start.x;
    const double dy = order.frontEnd2.y - start.y;
    // The hex is compared with the line at its own column, then at its own row, and either match
    // will do. With ends at (10,10) and (20,15), the line passes y = 20 at x = 30, so (30,22) is
    // near it although beyond the end. The zero tests avoid a division by zero, and two equal ends
    // are near nothing.
    return (dx != 0 && std::abs(hex.y - (start.y + (hex.x - start.x) * dy / dx)) < frontLineDepth) ||
           (dy != 0 && std::abs(hex.x - (start.x + (hex.y - start.y) * dx / dy)) < frontLineDepth);
}

bool OrderMovement::eligibleForAdvance(const HexUnit& unit, HexCoord hex) const {
    // Reach and nearness to the line divide the units at disposal between this test and
    // eligibleForDeployment, so no unit qualifies for both at once.
    return unitWave(unit) == progress.order.wave && isAtDisposal(unit) && !withinReach(unit, hex) &&
           !nearFrontLine(hex);
}

bool OrderMovement::eligibleForDeployment(const HexUnit& unit, HexCoord hex) const {
    return isAtDisposal(unit) && (withinReach(unit, hex) || nearFrontLine(hex));
}

/// The hex is a threatened objective with no unit to spare.
bool OrderMovement::holdsObjective(HexCoord hex) const {
    if (!battle.objectives[hex].isObjective() || enemyDistance(hex) >= battle.aiParameters.reachDistance) return false;
    // Two line units mean that one can be spared. A single one stacked with other units is tied
    // down only when the enemy is closer than the stand-off distance.
    return countHexLineUnits(hex) <= 1 &&
           (battle.stackSize(hex) <= 1 || enemyDistance(hex) < battle.aiParameters.standOffDistance);
}

// --- The advance

Attempt OrderMovement::advance() {
    if (!progress.order.advanceGoal) progress.order.advanceGoal = order.target;
    HexCoord& goal = *progress.order.advanceGoal;

    while (progress.order.wave < waveCount) {
        const auto place = pickAdvancingUnit(goal);
        if (!place) {
            // The goal is kept from one wave to the next, so the main body heads for the place
            // that the scouts left it.
            ++progress.order.wave;
            continue;
        }

        goal = goalFor(*place, goal);
        if (auto move = mover.marchToward(*place, goal)) {
            battle.refreshOrderFromHex(move->lastHex(), order);
            return move;
        }
        // Without this mark the same unit would be picked again and the loop would not end.
        unitAt(*place).set(PhaseMark::AiHandled);
    }
    return std::nullopt;
}

/// The unit of the current wave that is nearest to the goal.
std::optional<UnitPlace> OrderMovement::pickAdvancingUnit(HexCoord goal) const {
    std::optional<UnitPlace> nearest;
    for (HexCoord hex : battle.occupiedHexes(order.area)) {
        // Hexes no nearer than the best so far are skipped before their stacks are searched, so
        // the first of several equally near ones wins.
        if (nearest && hexDistance(hex, goal) >= hexDistance(nearest->hex, goal)) continue;

        const UnitStack& stack = battle.stackAt(hex);
        const auto found = std::ranges::find_if(
            stack, [&](const HexUnit& unit) { return eligibleForAdvance(unit, hex) && belongsToOrder(unit); });
        if (found != stack.end()) nearest = {hex, stack.positionOf(*found)};
    }
    return nearest;
}

HexCoord OrderMovement::goalFor(UnitPlace place, HexCoord lastGoal) const {
    const HexCoord target = order.target;
    HexCoord goal = target;
    if (isCorpsOrAbove(order.organization->echelon)) {
        if (!isExitTarget()) goal = battle.advanceTarget(place.hex);
    } else if (hexDistance(place.hex, target) > hexDistance(lastGoal, target)) {
        goal = lastGoal;
    }
    if (goal != target || !battle.hasBridgeSite(target) || !battle.isOwnHex(target)) return goal;

    // A crossing is kept free for the engineers.
    const MovementClasses classes{unitAt(place).unit->movementClass};
    const auto isOpen = [&](HexDirection, HexCoord next) { return frontLineHexOpen(battle, target, next, classes); };
    // Falls back on the target when no neighbour is open to this unit's class.
    return pickNeighbor(battle.map, target, isOpen).value_or(target);
}

}  // namespace dunmarch

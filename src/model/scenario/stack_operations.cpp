/*
 * Moves, turns, reorders, combines and removes the selected units of a stack, and keeps their edge
 * positions and the state of the hex in step. Moving sets the facing first, then picks edges from
 * it, and only then transfers the units. Whatever depends on who is in a hex, such as
 * fortifications and objective ownership, is updated after the stacks have changed. Selections are
 * positions in the stack, so they hold only until its order changes.
 */
#include <algorithm>
#include <numeric>
#include <ranges>
#include <utility>

#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

/// The edges that a unit tries, in clockwise steps from the one it wants.
using EdgeTries = std::array<int, directionCount>;

// Together these steps reach all six edges, the opposite one last.
constexpr EdgeTries singleUnitTries{0, -1, +1, -2, +2, +3};
// Six steps are a full turn: a group never takes the edge opposite the one it wants.
constexpr EdgeTries oddGroupTries{0, -1, +1, -2, +2, 6};
// A pair on free edges takes the two beside the wanted one and leaves that one open. Step 6 comes
// back to the wanted edge, and the closing 0 only fills the array.
constexpr EdgeTries evenGroupTries{-1, +1, -2, +2, 6, 0};

enum class Toward { Front, Rear };

DirectionSet unitEdgeMask(const UnitStack& stack) {
    DirectionSet taken;
    for (const HexUnit& unit : stack) taken.add(unit.edgePosition);
    return taken;
}

/// The wanted edge when every try is taken.
HexDirection freeEdge(HexDirection wanted, const EdgeTries& tries, DirectionSet taken) {
    for (int steps : tries) {
        if (!taken.has(wanted.rotate(steps))) return wanted.rotate(steps);
    }
    return wanted;
}

void assignEdgePositions(const SelectedUnits& units, const UnitStack& stack, Toward toward) {
    const EdgeTries& tries = units.size() % 2 == 1 ? oddGroupTries : evenGroupTries;
    DirectionSet taken = unitEdgeMask(stack);
    for (HexUnit& unit : units) {
        unit.edgePosition = freeEdge(toward == Toward::Front ? unit.facing : unit.facing.opposite(), tries, taken);
        // Marked at once, so the next unit of the group does not choose the same edge.
        taken.add(unit.edgePosition);
    }
}

void stepToEdges(UnitStack& stack, Selection positions, Toward toward) {
    const SelectedUnits units = stack.select(positions);
    // The old edges are given up first, or the units would block one another and themselves.
    for (HexUnit& unit : units) unit.edgePosition = HexDirection::None;
    assignEdgePositions(units, stack, toward);
}

void putOnTop(const SelectedUnits& units, UnitStack& source, UnitStack& destination) {
    // Taken from last to first, so the group keeps its order: with A above B, B goes on top and
    // then A above it.
    for (const HexUnit& unit : units | std::views::reverse) source.moveToTopOf(destination, unit);
}

// Strength other than men counts tenfold: 300 men of value 2 and 10 vehicles of value 6 both give
// 600.
int exitPoints(const HexUnit& unit) {
    return unit.strength * unit.unit->unitValue() * (unit.unit->countsMen() ? 1 : 10);
}

// The whole takes on the worse fatigue and movement of the two. Attached units of the part move
// into the same flat list, so splitting later needs to look at one level only.
void absorb(HexUnit& whole, const HexUnit& part) {
    whole.strength += part.strength;
    whole.fatigue = std::max(whole.fatigue, part.fatigue);
    whole.movementUsed = std::max(whole.movementUsed, part.movementUsed);
    whole.set(part.status | Status::Combined);
    if (whole.has(Status::Broken)) whole.clear(Status::Disrupted);
    whole.attached.push_back(part.unit);
    whole.attached.insert(whole.attached.end(), part.attached.begin(), part.attached.end());
}

/// Takes the last attached unit off. It gets an even share of the strength, or more if the rest could not hold what is
/// left; when there is nothing to share, it is dropped.
std::optional<HexUnit> splitOff(HexUnit& whole) {
    if (whole.attached.empty()) return std::nullopt;

    const int evenShare = whole.strength / (static_cast<int>(whole.attached.size()) + 1);
    HexUnit part(*whole.attached.back());
    whole.attached.pop_back();
    if (whole.attached.empty()) whole.clear(Status::Combined);

    // With strength 10 and two attached units, the even share is 3. If the rest can hold only 5,
    // the part must take 5, as far as its own full strength allows. The unit is detached before
    // this, so that fullStrength speaks of the rest.
    part.strength = std::min(std::max(evenShare, whole.strength - whole.fullStrength()), part.fullStrength());
    if (part.strength <= 0 || part.strength >= whole.strength) return std::nullopt;

    whole.strength -= part.strength;
    part.fatigue = whole.fatigue;
    part.movementUsed = whole.movementUsed;
    part.status = whole.status.without(Status::Combined);
    return part;
}

}  // namespace

StackPositions ScenarioLayer::moveUnitsToHex(HexCoord from, HexCoord to, Selection positions) {
    const SelectedUnits units = selectedUnits(from, positions);
    if (const HexDirection step = HexDirection::between(from, to); step.isValid()) {
        // A bridge carried across a hexside still spans it, so its unit looks back.
        for (HexUnit& unit : units) unit.facing = unit.has(Status::HasBridge) && !isWater(to) ? step.opposite() : step;
    }
    // Chosen before the transfer, so only the units already in the hex count as taking edges.
    assignEdgePositions(units, stacks[to], Toward::Front);
    putOnTop(units, stacks[from], stacks[to]);

    reduceFortificationIfEmpty(from);
    if (testHexFlag(to, anyMinesOrObstacles) && !std::ranges::all_of(units, &HexUnit::isFlyingHelicopter)) {
        setHexFlag(to, HexFlag::Breached);
    }
    updateObjectiveOwner(to);

    StackPositions newPositions(units.size());
    // The moved units now lie on top, so three of them have positions 1, 2 and 3.
    std::iota(newPositions.begin(), newPositions.end(), 1);
    return newPositions;
}

void ScenarioLayer::reorderToTop(HexCoord hex, Selection positions) {
    putOnTop(selectedUnits(hex, positions), stacks[hex], stacks[hex]);
}

void ScenarioLayer::reorderToBottom(HexCoord hex, Selection positions) {
    // First to last here, the reverse of putOnTop, which again keeps the order within the group.
    for (const HexUnit& unit : selectedUnits(hex, positions)) stacks[hex].moveToBottomOf(stacks[hex], unit);
}

void ScenarioLayer::turnUnitsClockwise(HexCoord hex, Selection positions) {
    for (HexUnit& unit : selectedUnits(hex, positions)) unit.turnClockwise();
}

void ScenarioLayer::turnUnitsCounterclockwise(HexCoord hex, Selection positions) {
    for (HexUnit& unit : selectedUnits(hex, positions)) unit.turnCounterclockwise();
}

void ScenarioLayer::moveUnitsForward(HexCoord hex, Selection positions) {
    stepToEdges(stacks[hex], positions, Toward::Front);
}

void ScenarioLayer::moveUnitsBackward(HexCoord hex, Selection positions) {
    stepToEdges(stacks[hex], positions, Toward::Rear);
}

void ScenarioLayer::assignEdgePosition(HexUnit& unit, HexCoord hex) const {
    unit.edgePosition = freeEdge(unit.facing, singleUnitTries, unitEdgeMask(stacks[hex]));
}

void ScenarioLayer::combineOrSplitUnits(HexCoord hex, Selection positions) {
    const SelectedUnits units = selectedUnits(hex, positions);
    // Splits only if every selected unit is combined; a mixed selection is merged into its first
    // unit. An empty selection also ends here, so front() below has a unit to return.
    if (std::ranges::all_of(units, [](const HexUnit& unit) { return unit.has(Status::Combined); })) {
        for (HexUnit& whole : units) {
            if (auto part = splitOff(whole)) {
                assignEdgePosition(*part, hex);
                stacks[hex].insertAfter(whole, std::move(*part));
            }
        }
        return;
    }
    for (const HexUnit& part : units | std::views::drop(1)) {
        absorb(units.front(), part);
        stacks[hex].remove(part);
    }
}

void ScenarioLayer::exitUnitsFromMap(HexCoord hex, Selection positions) {
    int points = 0;
    for (const HexUnit& unit : selectedUnits(hex, positions)) {
        exitedUnits.append(unit);
        for (const OobUnit* part : unit.attached) exitedUnits.append(HexUnit(*part));
        points += exitPoints(unit);
    }
    // Must come before the removal, since an emptied hex no longer has the occupant that this
    // compares.
    if (ObjectiveCell& cell = objectives[hex]; cell.isExit() && cell.side() == occupyingSide(hex)) cell.value -= points;
    removeStackUnits(hex, positions);
}

void ScenarioLayer::removeStackUnits(HexCoord hex, Selection positions) {
    for (const HexUnit& unit : selectedUnits(hex, positions)) stacks[hex].remove(unit);
    reduceFortificationIfEmpty(hex);
}

// Call it after units have left; while any remain, the fortification stays whole.
void ScenarioLayer::reduceFortificationIfEmpty(HexCoord hex) {
    if (!isOccupied(hex) && testHexFlag(hex, anyFortification)) setHexFlag(hex, HexFlag::ReducedFortification);
}

void ScenarioLayer::updateObjectiveOwner(HexCoord hex) {
    ObjectiveCell& cell = objectives[hex];
    if (!cell.isObjective() || stacks[hex].all(&HexUnit::isFlyingHelicopter)) return;
    // A hex already held by the same side keeps its nationality, whichever nationality enters.
    if (cell.side() != occupyingSide(hex)) cell.nationality = hexNationality(hex);
}

// A second call with the same arguments puts everything back.
void ScenarioLayer::swapHexContents(HexCoord hex, UnitStack& savedStack, Nationality& savedOwner) {
    stacks[hex].swap(savedStack);
    std::swap(objectives[hex].nationality, savedOwner);
}

}  // namespace dunmarch

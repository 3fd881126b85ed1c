/*
 * Commands on units within one hex: reordering the stack, turning, leaving the map, and combining
 * or breaking down. Each checks the selection first and changes the stack only once nothing stands
 * against it. Some pass a bool to outcome, while the plain reordering commands return lastMessage
 * on refusal and an empty string on success. Combining and splitting share one call,
 * combineOrSplitUnits, so the checks before it decide what may reach it.
 */
#include <algorithm>
#include <ranges>

#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

constexpr const char* cannotCombineOtherSide = "Cannot Combine/Breakdown units from other side";

bool isCombined(const HexUnit& unit) {
    return unit.has(Status::Combined);
}

// Needs at least one unit, since front() on an empty selection is undefined; combineUnits makes
// sure of that through checkSelection. The others are compared with the first unit only, not with
// each other, so the selection's order matters.
bool canCombineIntoFirst(const SelectedUnits& units) {
    const OobUnit& first = *units.front().unit;
    const auto fits = [&first](const HexUnit& other) { return other.unit->canCombineWith(first); };
    return first.isCompanyOrPlatoon() && std::ranges::all_of(units | std::views::drop(1), fits);
}

}  // namespace

HeapString UnitCommandLayer::toTopOfStackCommand(HexCoord hex, Selection positions) {
    // Nothing selected is a silent success here and in toBottomOfStackCommand, while moving
    // forward or backward refuses it.
    if (positions.empty()) return {};
    if (!checkOwnUnits(hex, positions, cannotChangeOtherSide)) return lastMessage;
    reorderToTop(hex, positions);
    return {};
}

HeapString UnitCommandLayer::toBottomOfStackCommand(HexCoord hex, Selection positions) {
    if (positions.empty()) return {};
    if (!checkOwnUnits(hex, positions, cannotChangeOtherSide)) return lastMessage;
    reorderToBottom(hex, positions);
    return {};
}

HeapString UnitCommandLayer::moveForwardCommand(HexCoord hex, Selection positions) {
    if (!checkSelection(hex, positions, "No units have been selected to move forward",
                        "Cannot move units from other side forward")) {
        return lastMessage;
    }
    moveUnitsForward(hex, positions);
    return {};
}

HeapString UnitCommandLayer::moveBackwardCommand(HexCoord hex, Selection positions) {
    if (!checkSelection(hex, positions, "No units have been selected to move backward",
                        "Cannot move units from other side backward")) {
        return lastMessage;
    }
    moveUnitsBackward(hex, positions);
    return {};
}

// --- Facing

HeapString UnitCommandLayer::turnClockwiseCommand(HexCoord hex, Selection positions) {
    return outcome(turnClockwise(hex, positions));
}

HeapString UnitCommandLayer::turnCounterclockwiseCommand(HexCoord hex, Selection positions) {
    return outcome(turnCounterclockwise(hex, positions));
}

bool UnitCommandLayer::turnClockwise(HexCoord hex, Selection positions) {
    if (!validateTurn(hex, positions)) return false;
    // The snapshot has to come after validation and before the turn, so that it holds the old
    // facing and order and a refused turn takes none.
    snapshotHex(hex);
    turnUnitsClockwise(hex, positions);
    moveUnitsForward(hex, positions);
    return true;
}

bool UnitCommandLayer::turnCounterclockwise(HexCoord hex, Selection positions) {
    if (!validateTurn(hex, positions)) return false;
    snapshotHex(hex);
    turnUnitsCounterclockwise(hex, positions);
    moveUnitsForward(hex, positions);
    return true;
}

bool UnitCommandLayer::validateTurn(HexCoord hex, Selection positions) const {
    if (!checkSelection(hex, positions, "No units have been selected to change facing",
                        "Cannot change facing of units from other side")) {
        return false;
    }
    // One unit with a bridge task holds back the turn of the whole selection.
    for (const HexUnit& unit : selectedUnits(hex, positions)) {
        if (unit.has(Status::BridgeOps | Status::HasBridge)) {
            return refuse("Units building or maintaining bridge cannot turn");
        }
    }
    return true;
}

// --- Leaving the map

HeapString UnitCommandLayer::removeFromMapCommand(HexCoord hex, Selection positions) {
    return outcome(removeFromMap(hex, positions));
}

bool UnitCommandLayer::removeFromMap(HexCoord hex, Selection positions) {
    if (positions.empty()) return refuse("No units have been selected to remove");
    if (clock.phase != Phase::Movement) return refuse("Cannot remove units unless in Movement Phase");
    if (!checkOwnUnits(hex, positions, "Cannot remove units from other side")) return false;
    if (!isExitHex(hex)) return refuse("Units are not on a valid exit hex");
    // Checked for the whole selection before anything leaves, so one Fixed unit keeps all of them
    // on the map.
    for (const HexUnit& unit : selectedUnits(hex, positions)) {
        if (unit.has(Status::Fixed)) return refuse("Fixed unit cannot be removed");
    }
    exitUnitsFromMap(hex, positions);
    return true;
}

// --- Combining and breaking down

HeapString UnitCommandLayer::combineBreakdownCommand(HexCoord hex, Selection positions, bool combineAll) {
    if (!combineAll) return outcome(combineUnits(hex, positions));

    // Combining all ignores the given positions, so an empty selection is passed and the side
    // holding the hex is what matters.
    if (!checkOwnUnits(hex, {}, cannotCombineOtherSide)) return lastMessage;
    combineAllInHex(hex);
    return {};
}

bool UnitCommandLayer::combineUnits(HexCoord hex, Selection positions) {
    if (!checkSelection(hex, positions, "No units have been selected to Combine/Breakdown", cannotCombineOtherSide)) {
        return false;
    }
    const SelectedUnits units = selectedUnits(hex, positions);
    // A selection made up wholly of combined units passes at once, as it is to be broken down. Any
    // other, including a mix of combined and uncombined units, must fit the first unit.
    if (!std::ranges::all_of(units, isCombined) && !canCombineIntoFirst(units)) {
        return refuse("Units cannot be combined");
    }
    combineOrSplitUnits(hex, positions);
    return true;
}

// Tries each position in turn as the unit to combine into, gathering only partners below it. The
// stack is held by reference and its count read afresh on every pass, because combining can change
// it during the loop.
void UnitCommandLayer::combineAllInHex(HexCoord hex) {
    const UnitStack& stack = stacks[hex];
    for (int position = 1; position <= stack.count(); ++position) {
        const HexUnit& first = *stack.unitAt(position);
        // Skipping combined units keeps this from splitting them, since combineOrSplitUnits works
        // both ways.
        if (isCombined(first) || !first.unit->isCompanyOrPlatoon()) continue;

        // The leading unit comes first, as combineUnits also expects. If position 1 can take in 3
        // and 4 but not 2, the list becomes 1, 3, 4.
        StackPositions matching{position};
        for (int below = position + 1; below <= stack.count(); ++below) {
            if (stack.unitAt(below)->unit->canCombineWith(*first.unit)) matching.push_back(below);
        }
        // A unit without partners is left alone.
        if (matching.size() > 1) combineOrSplitUnits(hex, matching);
    }
}

}  // namespace dunmarch

/*
 * Finds units on the map: the centre of an organization, a unit by its id, and the next unit that
 * can act. The last is a search that resumes between calls: `cursorHex` keeps the hex it has
 * reached, or `noHex` when it has not started or has ended, and `visitedUnits` the units already
 * tried there. Leaving a hex empties that list.
 */
#include <algorithm>
#include <utility>

#include "rules/turn_start_layer.h"

namespace dunmarch {

HexCoord TurnStartLayer::centreOfOwnUnits(const OobEntry* organization) const {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    int count = 0;
    for (HexCoord hex : occupiedHexes()) {
        if (!hexShowsUnits(hex) || !isOrganizationInHex(hex, organization)) continue;
        columns += hex.x;
        rows += hex.y;
        ++count;
    }
    if (count == 0) return organization == nullptr ? HexCoord{} : noHex;

    // Each hex weighs the same however many units it holds, and the division drops fractions:
    // columns 3, 4 and 4 give 3.
    const HexCoord centre{static_cast<int>(columns / count), static_cast<int>(rows / count)};
    if (organization != nullptr || !hexShowsUnits(centre)) return centre;
    for (auto [direction, next] : map.neighbors(centre)) {
        if (!hexShowsUnits(next)) return next;
    }
    return centre;
}

const HexUnit* TurnStartLayer::findUnitById(HexCoord hex, int id) const {
    if (!map.contains(hex)) return nullptr;
    for (const HexUnit& unit : stackAt(hex)) {
        if (unit.unit->id == id) return &unit;
    }
    return nullptr;
}

HexUnit* TurnStartLayer::findUnitById(HexCoord hex, int id) {
    // `as_const` selects the const overload; without it this function would call itself forever.
    return const_cast<HexUnit*>(std::as_const(*this).findUnitById(hex, id));
}

std::optional<UnitPlace> TurnStartLayer::nextUnitHex(bool moversOnly, bool unitByUnit) {
    if (cursorHex == noHex) {
        cursorHex = {0, 0};
    } else if (!unitByUnit) {
        advanceCursor();
    }
    for (; cursorHex != noHex; advanceCursor()) {
        if (!isOwnHex(cursorHex)) continue;
        const auto position = clock.phase == Phase::Assault ? nextAssaultUnit() : nextUnitForPhase(moversOnly);
        if (position) return UnitPlace{cursorHex, *position};
    }
    return std::nullopt;
}

void TurnStartLayer::resetCursor() {
    cursorHex = noHex;
    visitedUnits.clear();
}

void TurnStartLayer::advanceCursor() {
    const int next = map.size().indexOf(cursorHex) + 1;
    // On a map of 20 hexes, index 19 is followed by 20, which is out of range and ends the search.
    cursorHex = next < map.size().hexCount() ? map.size().hexAt(next) : noHex;
    visitedUnits.clear();
}

std::optional<int> TurnStartLayer::nextUnvisitedUnit(auto canAct) {
    int position = 0;
    for (HexUnit& unit : stackAt(cursorHex)) {
        // Counted before the skip, so positions start at 1 and include visited units: with the
        // first already visited, the second gives 2.
        ++position;
        if (std::ranges::find(visitedUnits, unit.unit) != visitedUnits.end()) continue;
        // Marked before the test, so a unit that cannot act is not tried again while the cursor
        // stays here.
        visitedUnits.push_back(unit.unit);
        if (canAct(unit)) return position;
    }
    return std::nullopt;
}

std::optional<int> TurnStartLayer::nextUnitForPhase(bool moversOnly) {
    if (moversOnly && clock.phase == Phase::Movement) {
        return nextUnvisitedUnit([this](const HexUnit& unit) { return unit.isUnmoved() && canMove(unit); });
    }
    return nextUnvisitedUnit([this](const HexUnit& unit) { return canFireFromCursor(unit); });
}

bool TurnStartLayer::canFireFromCursor(const HexUnit& unit) {
    for (HexCoord target : occupiedHexes(map.clampSquare(cursorHex, unit.unit->maxRange()))) {
        if (isEnemyHex(target) && validateFireAtHex(unit, cursorHex, target)) return true;
    }
    clearBlockingHex();
    return false;
}

// A unit that cannot assault the first neighbour it is tried against is not tried against the others.
std::optional<int> TurnStartLayer::nextAssaultUnit() {
    for (auto [direction, next] : map.neighbors(cursorHex)) {
        std::optional<int> position;
        if (beginAssault(next).empty()) {
            position = nextUnvisitedUnit([this](HexUnit& unit) { return canAddToAssault(unit, cursorHex); });
        }
        // The assault was begun only to test units against it, so it is dropped whether or not one
        // was found, but not before the test has used it.
        clearAssault();
        if (position) return position;
    }
    return std::nullopt;
}

}  // namespace dunmarch

/*
 * Shared guards that test who holds the hex and whether the selection fits it, each giving the
 * refusal text the caller supplies. They build on one another, from checkPositions up to
 * checkSelection.
 */
#include "rules/unit_command_layer.h"

namespace dunmarch {

bool UnitCommandLayer::checkPositions(HexCoord hex, Selection positions) const {
    return isValidSelection(hex, positions) || refuse("Selected units are not in hex");
}

bool UnitCommandLayer::checkOwnUnits(HexCoord hex, Selection positions, const char* otherSideReason) const {
    if (!isHeldBy(hex, clock.sideToMove)) return refuse(otherSideReason);
    return checkPositions(hex, positions);
}

bool UnitCommandLayer::checkSelection(HexCoord hex, Selection positions, const char* noUnitsReason,
                                      const char* otherSideReason) const {
    if (positions.empty()) return refuse(noUnitsReason);
    return checkOwnUnits(hex, positions, otherSideReason);
}

bool UnitCommandLayer::checkNotEnemyUnits(HexCoord hex, Selection positions, const char* otherSideReason) const {
    // A hex held by neither side gets past this test, whereas checkOwnUnits refuses it.
    if (isHeldBy(hex, otherSide(clock.sideToMove))) return refuse(otherSideReason);
    return checkPositions(hex, positions);
}

}  // namespace dunmarch

/*
 * Attacks the selected units of a hex with its mines, then with its chemicals, and joins the lines
 * into one report. Units can be lost on the way, so the caller's `positions` is brought up to date
 * after each round and ends up naming those still in the hex.
 */
#include <algorithm>

#include "rules/special_attack_layer.h"

namespace dunmarch {

bool SpecialAttackLayer::isMineVulnerable(const HexUnit& unit, HexCoord hex) const {
    if (unit.has(Capability::MineClearing) || unit.isFlyingHelicopter()) return false;
    // A ready mine unit in the hex spares units in Travel Mode alone; others beside it are still
    // attacked.
    return !(unit.has(Status::TravelMode) && hexHasReadyMineUnit(hex));
}

bool SpecialAttackLayer::triggersMineAttack(HexCoord hex, Selection positions) const {
    return isValidSelection(hex, positions) && testHexFlag(hex, anyMines | HexFlag::Chemicals) &&
           std::ranges::any_of(selectedUnits(hex, positions),
                               [&](const HexUnit& unit) { return isMineVulnerable(unit, hex); });
}

HeapString SpecialAttackLayer::mineAttackReport(HexCoord hex, StackPositions& positions) {
    // Must be built before the first attack: it ties the positions to the units, whose places
    // shift once one above them is removed.
    const TrackedUnits attacked(stacks[hex], positions);
    HeapString report;
    if (const int density = 2 * mineStrength(hexFlags[hex]); density != 0) {
        report += "Attack against units in minefield\n";
        for (HexUnit& unit : selectedUnits(hex, positions)) report += minefieldAttackOnUnit(unit, hex, density);
        positions = attacked.positionsIn(stacks[hex]);
    }
    if (testHexFlag(hex, HexFlag::Chemicals)) {
        report += "Chemical attack against units\n";
        for (HexUnit& unit : selectedUnits(hex, positions)) report += munitionAttackOnUnit(unit, hex);
        positions = attacked.positionsIn(stacks[hex]);
    }
    return report;
}

HeapString SpecialAttackLayer::minefieldAttackOnUnit(HexUnit& unit, HexCoord hex, int density) {
    return isMineVulnerable(unit, hex) ? attackOnUnit(unit, hex, density)
                                       : unitTextPair(unit, hex) + "\n      No effect\n";
}

}  // namespace dunmarch

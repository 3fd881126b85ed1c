/*
 * Plays out electronic warfare at the turn start in both directions: the moving side may pick up
 * enemy HQs that it has not seen, while its own HQs may be jammed. A hex is handled as one or the
 * other, depending on who holds it. With both ratings at 0 nothing happens and no random numbers
 * are used.
 */
#include "rules/turn_start_layer.h"

namespace dunmarch {

HeapString TurnStartLayer::detectBySignals(PairList& changedHexes) {
    if (parameters.electronicWarfare == PerSide<int>{0, 0}) return {};

    HeapString report;
    for (HexCoord hex : occupiedHexes()) {
        if (isEnemyHex(hex) && isSpottedByEnemy(hex) == SpotState::NotSeen && signalsDetectHq(hex)) {
            report += "SIGINT detects enemy HQ" + hexAtText(hex) + '\n';
            changedHexes.appendOnce(hex);
        } else if (isOwnHex(hex) && jamHqs(hex)) {
            report += "Enemy jamming affects HQ" + hexAtText(hex) + '\n';
            changedHexes.appendOnce(hex);
        }
    }
    return report;
}

bool TurnStartLayer::signalsDetectHq(HexCoord hex) {
    const Side listener = clock.sideToMove;
    const bool detected = stackAt(hex).any([&](const HexUnit& unit) {
        // The roll comes before the range test, so it is drawn for HQs out of range too; swapping
        // them would shift later draws.
        return unit.unit->isHq() && percentRoll(parameters.electronicWarfare[listener]) &&
               withinRangeOfSide(hex, 2 * unit.unit->commandValue(), listener);
    });
    if (!detected) return false;

    spotted[listener][hex] = SpotState::Unidentified;
    setHexFlag(hex, HexFlag::ReconSpotted);
    return true;
}

bool TurnStartLayer::jamHqs(HexCoord hex) {
    // For an HQ this flag stands for lost command, and the ammunition checks pass over units of
    // type Headquarters.
    constexpr Status outOfCommand = Status::LowAmmo;
    const Side jammer = enemySide();

    bool jammed = false;
    for (HexUnit& unit : stackAt(hex)) {
        if (!unit.unit->isHq() || unit.has(outOfCommand)) continue;
        if (!percentRoll(parameters.electronicWarfare[jammer])) continue;
        // Jamming reaches half as far as detection: an HQ with a command value of 3 is heard at 6
        // hexes but jammed at 3.
        if (!withinRangeOfSide(hex, unit.unit->commandValue(), jammer)) continue;
        unit.set(outOfCommand);
        jammed = true;
    }
    return jammed;
}

}  // namespace dunmarch

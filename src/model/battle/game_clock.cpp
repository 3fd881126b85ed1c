/*
 * Steps the battle through phases, sides and turns, and loads, saves and words that position. The
 * side that moves first plays and then the other; only when the second has finished do the turn
 * number and the date go on. Without phases, each step hands over to the other side.
 */
#include "model/battle/game_clock.h"

#include <algorithm>

#include "model/base/value_limits.h"

namespace dunmarch {

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Movement: return "Movement Phase";
        case Phase::DefensiveFire: return "Defensive Fire Phase";
        case Phase::OffensiveFire: return "Offensive Fire Phase";
        case Phase::Assault: return "Assault Phase";
    }
    return "";
}

bool GameClock::advance(Side firstSide, int turnHours, bool phased) {
    // With side 0 moving, the phases belong to sides 0, 1, 0 and 0. The side flips on entering
    // Defensive Fire and flips back on leaving it, so Assault ends with the right side to hand
    // over from.
    if (phased && phase < Phase::Assault) {
        // The Defensive Fire phase is played by the side whose turn it is not.
        if (phase == Phase::DefensiveFire) sideToMove = otherSide(sideToMove);
        phase = static_cast<Phase>(toInt(phase) + 1);
        if (phase == Phase::DefensiveFire) sideToMove = otherSide(sideToMove);
        return true;
    }

    const bool endsTurn = sideToMove != firstSide;
    if (endsTurn && turn == lastTurn && (!phased || phase == Phase::Assault)) return false;
    phase = Phase::Movement;
    sideToMove = otherSide(sideToMove);
    if (endsTurn) {
        ++turn;
        date.addHours(turnHours);
    }
    return true;
}

HeapString GameClock::caption(bool phased) const {
    return joinText(date.text(), ' ', sideName(sideToMove), ' ', phased ? phaseName(phase) : "Turn", ", Turn ", turn,
                    " of ", lastTurn);
}

std::istream& GameClock::read(std::istream& in) {
    // Side and phase are taken over only when all fields could be read. The others are read in
    // place, and are limited even after a failure.
    Side sideRead = sideToMove;
    Phase phaseRead = phase;
    if (readFields(in, date, sideRead, phaseRead, turn, lastTurn)) {
        sideToMove = sideRead;
        phase = phaseRead;
    }
    limitValues(0, maxAmount, turn, lastTurn);
    limitMagnitudes(maxAmount, date.year, date.month, date.day, date.hour);
    return in;
}

void GameClock::write(std::ostream& out) const {
    writeFields(out, date, sideToMove, phase, turn, lastTurn);
}

}  // namespace dunmarch

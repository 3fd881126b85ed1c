#pragma once

#include "model/base/side.h"
#include "model/battle/game_date.h"

namespace dunmarch {

/// Without Manual Defensive Fire, a side's whole turn is its Movement phase.
enum class Phase { Movement, DefensiveFire, OffensiveFire, Assault };

/// "Movement Phase" and so on; empty for an unknown value.
const char* phaseName(Phase phase);

/// The battle's position in time.
struct GameClock {
    GameDate date;
    /// In the Defensive Fire phase, the side whose turn it is not.
    Side sideToMove = 0;
    Phase phase = Phase::Movement;
    int turn = 1;
    int lastTurn = 1;

    void reset() { *this = {}; }
    /// Goes on to the next phase. False, and no change, when the last phase of the last turn has ended.
    bool advance(Side firstSide, int turnHours, bool phased);
    /// "07:00 5 June 1944 Arab Assault Phase, Turn 3 of 12"
    HeapString caption(bool phased) const;

    std::istream& read(std::istream& in);
    void write(std::ostream& out) const;

    bool operator==(const GameClock&) const = default;
};

}  // namespace dunmarch

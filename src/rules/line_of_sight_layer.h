#pragma once

#include "rules/unit_status_layer.h"

namespace dunmarch {

/// Whether one hex can be seen from another. The answer may differ when the two are exchanged.
class LineOfSightLayer : public UnitStatusLayer {
public:
    /// In hexes, at this time of day.
    int maxVisibility() const;

    /// After a failure, `blockingHex` names the hex that was in the way and, if a reason is wanted, `message` gives it.
    bool lineOfSight(HexCoord from, HexCoord to, bool wantReason) const;
    /// The same test without a reason; it leaves no blocking hex. Where one is marked on the map, a test that the
    /// player has not asked for keeps it with `KeepBlockingHex`.
    bool canSee(HexCoord from, HexCoord to) const;

    /// The hex that blocked the last test, or `noHex`. The map marks it.
    HexCoord blockingHex() const { return lastBlockingHex; }
    void clearBlockingHex() const { lastBlockingHex = noHex; }
    /// Why the last failed test that wanted a reason failed.
    const HeapString& message() const { return losMessage; }

    /// Puts `blockingHex` back when it goes out of scope: for tests of sight that the player has not asked for.
    class KeepBlockingHex {
    public:
        explicit KeepBlockingHex(const LineOfSightLayer& battle) : battle(battle), kept(battle.lastBlockingHex) {}
        KeepBlockingHex(const KeepBlockingHex&) = delete;
        KeepBlockingHex& operator=(const KeepBlockingHex&) = delete;
        ~KeepBlockingHex() { battle.lastBlockingHex = kept; }

    private:
        const LineOfSightLayer& battle;
        HexCoord kept;
    };

protected:
    /// Of the square around the hex that holds all within `maxVisibility`.
    OccupiedHexes occupiedHexesInSightRange(HexCoord hex) const {
        return occupiedHexes(map.clampSquare(hex, maxVisibility()));
    }

    /// Otherwise only the units that a hex shows are in the way, so that a refusal gives no hidden unit away.
    bool allUnitsBlockSight = false;

private:
    const char* outOfSightMessage() const;

    mutable HexCoord lastBlockingHex = noHex;
    mutable HeapString losMessage;
};

}  // namespace dunmarch

#pragma once

#include "rules/assault_layer.h"

namespace dunmarch {

/// The shot that has been chosen. Positions count from 1 at the top of the stack.
struct Reaction {
    /// `noHex` when no shot is pending.
    HexCoord firingHex = noHex;
    HexCoord targetHex = noHex;
    int firerPosition = 0;
    int targetPosition = 0;
};

/// Fire by the side that is not acting: at units that move or act in its sight, and at aircraft. A shot is first
/// chosen, so that it can be shown, and then resolved by its report.
class ReactionFireLayer : public AssaultLayer {
public:
    /// Chooses a shot at the hex. Each further one in a row is less likely.
    bool opportunityFire(HexCoord hex, bool afterMovement);
    bool hasPendingFire() const { return reaction.firingHex != noHex; }
    bool targetIsFlyingHelicopter();
    HeapString fireReport();
    /// The position of the unit that the firer would choose; 0 for none.
    int chooseTarget(const HexUnit& firer, HexCoord from, HexCoord target) const;

    /// Chooses a shot at the aircraft over the hex. Only heavy AA reaches one that flies high.
    bool aaFire(HexCoord hex, bool highFlying);
    HeapString aaFireReport(HexUnit& airUnit);
    /// After the last shot: a unit fires once at each mission.
    void clearAaFiredMarks(HexCoord hex);

    /// What the game sets `reactionBase` to when it starts.
    static constexpr double gameReactionBase = 1.5;

    Reaction reaction;
    /// The chance of a first shot is this, over the distance plus one. A battle is built with 1.0, and the game
    /// raises it to `gameReactionBase`; battle files do not hold it.
    double reactionBase = 1.0;

private:
    bool canReact(const HexUnit& unit, HexCoord from, bool afterMovement) const;
    bool commitReaction();
    bool canFireAa(const HexUnit& unit, HexCoord from, bool highFlying) const;
    HeapString firingUnitLine(const HexUnit& firer) const;

    int shotCounter = 1;
};

}  // namespace dunmarch

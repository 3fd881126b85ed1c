#pragma once

#include "rules/movement_path_layer.h"

namespace dunmarch {

/// Where the rules end and the computer opponent begins. The layers above play through the same checks and commands as
/// a person does.
class AiBaseLayer : public MovementPathLayer {
public:
    /// The computer opponent always thinks for the side to move.
    Side ownSide() const { return clock.sideToMove; }
    Side enemySide() const { return otherSide(clock.sideToMove); }
    bool isOwnHex(HexCoord hex) const { return occupyingSide(hex) == ownSide(); }
    bool isEnemyHex(HexCoord hex) const { return occupyingSide(hex) == enemySide(); }
};

}  // namespace dunmarch

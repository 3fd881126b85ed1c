#pragma once

#include "rules/move_undo_layer.h"

namespace dunmarch {

/// What a side learns by coming up against the enemy. Without a side, the side to move learns it.
class ContactSpottingLayer : public MoveUndoLayer {
public:
    /// In a phased game, contact with a side under fog of war tells only that the hex is occupied.
    void markSpotted(HexCoord hex, Side side = noSide);
    /// `markSpotted` for every neighbour that the side's enemy holds.
    void spotAdjacentEnemies(HexCoord hex, Side side = noSide);

protected:
    /// Never lessens what the side knows of the hex. True when it knows more now.
    bool noteSighting(HexCoord hex, Side side, SpotState state);
};

}  // namespace dunmarch

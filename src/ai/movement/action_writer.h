#pragma once

#include "ai/ai_analysis_layer.h"
#include "ai/movement/move_action.h"

namespace dunmarch {

// The accounts of what the computer's movement has done, with as much text as the opponent may know.

/// Something that the units did in their hex: "Combining units at (3, 4)" and a line for each.
MoveAction actionInPlace(const AiAnalysisLayer& battle, const char* what, HexCoord hex, Selection positions);

/// Before the units leave the hex. They go on from there with `MoveAction::route`.
MoveAction beginMove(const AiAnalysisLayer& battle, HexCoord hex, Selection positions);
/// Once they have stopped in the last hex of the route, where the opponent may spot them.
void endMove(AiAnalysisLayer& battle, MoveAction& move);

/// A change of mode, which is told as a move that goes nowhere.
MoveAction moveInPlace(AiAnalysisLayer& battle, HexCoord hex, Selection positions);

}  // namespace dunmarch

#pragma once

#include <set>
#include <vector>

#include "ai/ai_analysis_layer.h"

namespace dunmarch {

using MovementClasses = std::set<UnitClass>;

/// How good a hex is to defend, from 0 to 100; -1 for one that cannot be manned.
int frontLineValue(const AiAnalysisLayer& battle, HexCoord hex);
/// A line of units of these classes may go on from the one hex to its neighbour.
bool frontLineHexOpen(const AiAnalysisLayer& battle, HexCoord from, HexCoord to, const MovementClasses& classes);

/// At most so many hexes to man between the centre of a line and one of its ends, from the centre outward. They keep to
/// good ground, and leave gaps where the way is long for so few.
std::vector<HexCoord> layWing(AiAnalysisLayer& battle, HexCoord centre, HexCoord end, int slotCount,
                              const MovementClasses& classes);

}  // namespace dunmarch

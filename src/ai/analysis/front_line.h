#pragma once

#include "ai/ai_analysis_layer.h"

namespace dunmarch {

/// Draws the order's front line through its target, along the hexes that are as far from the enemy as that, and as wide
/// as suits the size of the organization. The order must have a target.
void layFrontLine(const AiAnalysisLayer& battle, AiOrder& order);

}  // namespace dunmarch

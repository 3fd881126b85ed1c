#pragma once

#include "ai/ai_analysis_layer.h"
#include "ai/movement/move_action.h"

namespace dunmarch {

/// Sends one deception unit of the side to move to one of the scenario's sites: one that waits in a stack or, at
/// midnight, one that no longer deceives anybody where it is.
Attempt deployDeceptionUnits(AiAnalysisLayer& battle);

}  // namespace dunmarch

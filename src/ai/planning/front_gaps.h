#pragma once

#include <vector>

#include "ai/ai_analysis_layer.h"
#include "ai/planning/ai_formation.h"

namespace dunmarch {

/// A gap is a run of open frontier hexes. Gives the central hex of each.
std::vector<HexCoord> findFrontGaps(const AiAnalysisLayer& battle);

/// Bends back the front lines on either side of each gap, so that they close around it.
void closeFrontGaps(AiAnalysisLayer& battle, const FormationList& formations);

}  // namespace dunmarch

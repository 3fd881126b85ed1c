#pragma once

#include "model/battle/scenario_events.h"

namespace dunmarch {

/// All that the start of a phase did, for the other players to repeat on their copies of the battle. A position counts
/// from 1, in its list as that was at the moment of the event.
struct PhaseStartEvents : TurnStartEvents {
    /// In `eliminatedUnits`: the HQs that came back onto the map.
    EventPositions restoredUnitPositions;
    /// In `airUnits`: those whose strength rose.
    EventPositions replenishedAirUnitPositions;
};

}  // namespace dunmarch

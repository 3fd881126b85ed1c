/*
 * Copies the stacks of the occupied hexes, the hex flags, the fire points and the air units, and
 * later compares the copies with the live battle. Differences that the events do not list yet are
 * added to them.
 */
#include "game/turn/silent_changes.h"

#include <algorithm>

namespace dunmarch {

SilentChanges::SilentChanges(const GameState& state)
    : battle(state),
      hexFlags(state.hexFlags),
      firePoints(state.firePoints),
      airUnits(state.airUnits.begin(), state.airUnits.end()) {
    for (const HexCoord hex : battle.occupiedHexes()) stacks.emplace_back(hex, battle.stackAt(hex));
}

void SilentChanges::addTo(PhaseStartEvents& events) const {
    for (const auto& [hex, stack] : stacks) {
        if (stack != battle.stackAt(hex)) events.changedHexes.appendOnce(hex);
    }
    for (const HexCoord hex : battle.map.allHexes()) {
        if (hexFlags[hex] != battle.hexFlags[hex] || firePoints[hex] != battle.firePoints[hex]) {
            events.changedHexes.appendOnce(hex);
        }
    }

    EventPositions& listed = events.replenishedAirUnitPositions;
    for (int position = 1; position <= std::ssize(airUnits); ++position) {
        // Positions count from 1 but the vector from 0, so position 3 is compared with
        // airUnits[2]. A unit that is no longer there is passed over.
        const HexUnit* unit = battle.airUnits.atPosition(position);
        const bool differs = unit != nullptr && *unit != airUnits[position - 1];
        if (differs && std::ranges::count(listed, position) == 0) listed.push_back(position);
    }
}

}  // namespace dunmarch

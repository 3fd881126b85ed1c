#pragma once

#include <utility>
#include <vector>

#include "ai/game_state.h"

namespace dunmarch {

/// The start of a phase lists the changes that it reports, but a replay and the other computers need all of them.
/// Made before the phase starts, this finds the rest afterwards.
class SilentChanges {
public:
    explicit SilentChanges(const GameState& state);

    void addTo(PhaseStartEvents& events) const;

private:
    const GameState& battle;
    std::vector<std::pair<HexCoord, UnitStack>> stacks;
    HexGrid<HexFlags> hexFlags;
    HexGrid<int> firePoints;
    std::vector<HexUnit> airUnits;
};

}  // namespace dunmarch

#pragma once

#include <optional>

#include "model/battle/reinforcements.h"
#include "model/battle/selection.h"
#include "model/map/pair_list.h"

namespace dunmarch {

/// The whole text of an action that the opponent cannot see.
inline constexpr const char* hiddenMoveText = "Moving units at unknown location\nto hex at unknown location";

/// Units of a reinforcement group have been put on the map.
struct PlacedGroup {
    /// The position that the group had in its side's placement list, from 1.
    int index = 0;
    /// The group as it was before this placement.
    ReinforcementGroup group;
    /// The previous placement was not of this group.
    bool isNewGroup = false;
    /// These were its last units, and it has left the list.
    bool isEmptied = false;
};

/// One action of the computer's movement. It has been carried out, but for the fire, mines, interdiction and deception
/// that it set off.
struct MoveAction {
    HexCoord lastHex() const { return route[route.size() - 1]; }

    HeapString text;
    /// From where the units started to where they stand; one hex for an action in place.
    PairList route;
    /// Of the acting units, in the last hex of the route.
    StackPositions positions;
    /// Further hexes whose contents changed.
    PairList changedHexes;
    std::optional<PlacedGroup> placedGroup;
    /// The hexside of bridge work or of a demolition.
    HexDirection hexsideDirection;
};

/// What an attempt to act gives: none when there was nothing to do, or it could not be done.
using Attempt = std::optional<MoveAction>;

}  // namespace dunmarch

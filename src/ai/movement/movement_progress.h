#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "model/battle/reinforcements.h"

namespace dunmarch {

/// How an organization deploys once it has advanced.
enum class Posture { Undecided, Attack, Defend };

/// The hexes that a defending organization mans, from one end of its line to the other, and how far it has got.
struct LineSlots {
    std::vector<HexCoord> frontLineSlots;
    /// The slot that is being filled; the number of slots when all are.
    std::size_t slotCursor = 0;
    int unitsPerSlot = 1;
    int unitsAtSlot = 0;
    /// The line is too long for the units unless the combined ones are broken down.
    bool breakDownForLine = false;
};

/// How far the order that is being worked has got.
struct OrderProgress {
    /// Units advance in waves, by their type.
    int wave = 0;
    /// Where the next unit marches to: at first the target, then the place that the last one reached.
    std::optional<HexCoord> advanceGoal;
    Posture deployMode = Posture::Undecided;
    /// The hex of the order's area whose units deploy next; `noHex` after the last.
    HexCoord areaScan = noHex;
    LineSlots line;
};

/// How far the computer's movement has got in this phase. None of it is saved.
struct MovementProgress {
    bool reinforcementsPending = true;
    /// Only compared, never followed.
    const ReinforcementGroup* lastPlacedGroup = nullptr;
    /// The position in `aiBridgeEvents` of the next event to try, from 1.
    int scriptCursor = 1;
    bool deceptionPending = true;
    /// One order a phase may send for an engineer to bridge at its target.
    bool targetBridgingPending = true;

    /// The position in the own orders of the one that is being worked, from 1.
    std::optional<int> orderCursor;
    OrderProgress order;

    /// Units that set out but only changed their mode. Where that is free, they could do so for ever.
    std::unordered_set<const OobUnit*> stalledUnits;
};

}  // namespace dunmarch

#pragma once

#include <cstdint>
#include <iosfwd>

#include "model/base/slist.h"
#include "model/battle/game_date.h"
#include "model/battle/hex_unit.h"

// Units that are still to enter the map, and the decisions that choose among them.

namespace dunmarch {

enum class PlacementFlag : std::uint32_t { Para = 0x1, Glider = 0x2, Amphib = 0x4, Heli = 0x8 };

template <>
inline constexpr bool isFlagEnum<PlacementFlag> = true;
using PlacementFlags = Flags<PlacementFlag>;

/// Units that enter the map together.
struct ReinforcementGroup {
    SList<HexUnit> units;
    /// Of the strike that placing the group makes around its entry hex; 0 for none.
    int strikeRadius = 0;
    /// The number of random steps that each unit drifts from the entry hex.
    int driftCount = 0;
    PlacementFlags placementFlags;
    HexCoord entryHex = noHex;

    /// By the first unit's nation; `noSide` without units.
    Side side() const { return units.empty() ? noSide : units.front().unit->side(); }

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

struct ScheduledReinforcement {
    ReinforcementGroup group;
    GameDate date;
    /// The chance of arriving at each turn start from the date on.
    int percent = 100;

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

/// One of the choices at a decision point.
struct Strategy {
    HeapString name;
    SList<ScheduledReinforcement> operations;

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

struct StrategyDecision {
    HeapString name;
    Side side = noSide;
    GameDate date;
    SList<Strategy> strategies;

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

}  // namespace dunmarch

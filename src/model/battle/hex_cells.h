#pragma once

#include <cstdint>

#include "model/base/flags.h"
#include "model/base/nationality.h"
#include "model/base/text_stream.h"

// What a battle keeps for each hex, besides its units.

namespace dunmarch {

enum class HexFlag : std::uint32_t {
    Improved = 0x1,
    Trench = 0x2,
    Pillbox = 0x4,
    Bunker = 0x8,
    Mines1 = 0x10,
    Mines2 = 0x20,
    Mines3 = 0x40,
    Obstacles = 0x80,
    Rubble = 0x100,
    /// The fortification was once left empty and gives half its protection.
    ReducedFortification = 0x200,
    /// Spotted by recon or signals intelligence.
    ReconSpotted = 0x400,
    /// The mines or obstacles have been crossed.
    Breached = 0x800,
    RailDamaged = 0x1000,
    BridgeDamaged = 0x2000,
    /// To be redrawn and sent to the other players at the next turn start. Fire and assault also test it.
    Changed = 0x4000,
    Impassible = 0x8000,
    RubbleCleared = 0x10000,
    Chemicals = 0x20000,
    /// The bridge is wired for demolition.
    BridgeWired = 0x40000,
};

template <>
inline constexpr bool isFlagEnum<HexFlag> = true;
using HexFlags = Flags<HexFlag>;

inline constexpr HexFlags anyFortification = HexFlag::Improved | HexFlag::Trench | HexFlag::Pillbox | HexFlag::Bunker;
inline constexpr HexFlags anyMines = HexFlag::Mines1 | HexFlag::Mines2 | HexFlag::Mines3;
inline constexpr HexFlags anyMinesOrObstacles = anyMines | HexFlag::Obstacles;

/// 1 to 3 by the lowest mine flag that is set; 0 without mines.
constexpr int mineStrength(HexFlags flags) {
    return flags.has(HexFlag::Mines1) ? 1 : flags.has(HexFlag::Mines2) ? 2 : flags.has(HexFlag::Mines3) ? 3 : 0;
}

/// What one side sees of a hex.
enum class SpotState { NotSeen, Identified, Unidentified };

struct ObjectiveCell {
    /// Above 0, the points for holding the hex. Below 0 the hex is an exit, and units that leave lower it further.
    int value = 0;
    /// Who holds the objective, or whose exit it is.
    Nationality nationality = Nationality::None;

    bool isObjective() const { return value > 0; }
    bool isExit() const { return value < 0; }
    /// What has left by an exit, which counts it downwards from -1 in hundredths of a point.
    int exitPoints() const { return (-1 - value) / 100; }
    Side side() const { return nationalitySide(nationality); }

    bool operator==(const ObjectiveCell&) const = default;
};

/// A value that a hex has for one side: its supply, or its air-defence radius.
struct SideValueCell {
    Side side = noSide;
    int value = 0;

    std::istream& read(std::istream& in) {
        if (SideValueCell cell; readFields(in, cell.side, cell.value)) *this = cell;
        return in;
    }
    void write(std::ostream& out) const { writeFields(out, side, value); }

    bool operator==(const SideValueCell&) const = default;
};

}  // namespace dunmarch

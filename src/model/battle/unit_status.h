#pragma once

#include <cstdint>

#include "model/base/flags.h"

namespace dunmarch {

/// The state of a unit in battle. The values are those of saved battles and messages.
enum class Status : std::uint32_t {
    /// Set whenever the unit moves.
    Moved = 0x1,
    Disrupted = 0x2,
    HasAssaulted = 0x4,
    HasFired = 0x8,
    /// Came under fire this turn, and will not recover at the next turn start.
    UnderFire = 0x10,
    /// Moved, fired, was fired on or flew this turn, and will not recover at the next turn start.
    Active = 0x20,
    /// May not act until released; an air unit is not available.
    Fixed = 0x40,
    /// Also: an HQ that is out of command, artillery that is unavailable.
    LowAmmo = 0x80,
    /// A helicopter in Travel Mode is flying.
    TravelMode = 0x100,
    Isolated = 0x200,
    /// Outside the command range of its HQ.
    Detached = 0x400,
    /// An air unit has flown its mission.
    MissionFlown = 0x800,
    /// Save Movement Costs is on.
    MovementReserved = 0x1000,
    DiggingIn = 0x2000,
    /// Set with `HasFired`, but outlasts the phase.
    FiredThisTurn = 0x4000,
    LowFuel = 0x8000,
    BridgeOps = 0x10000,
    /// The bridge spans the side that the unit faces.
    HasBridge = 0x20000,
    /// Coming out of Travel Mode.
    Deploying = 0x40000,
    RailMode = 0x80000,
    /// Artillery that fired and may be found by counterbattery detection.
    CounterbatteryTarget = 0x100000,
    Broken = 0x200000,
    /// An eliminated unit that the other players have been told of.
    EliminationSent = 0x400000,
    LayingMines = 0x800000,
    /// Other units are attached to this one.
    Combined = 0x1000000,
    /// Clearing mines, obstacles or rubble.
    Clearing = 0x2000000,
    Stockpiled = 0x4000000,
    /// May fire only into its front arc.
    FacingFixed = 0x8000000,
    SetupRequired = 0x10000000,
    /// What the same bit means for an engineer.
    HasBoats = SetupRequired,
    /// Moved since the last turn start and may be found by dust spotting.
    RaisedDust = 0x20000000,
    /// Belongs to the side opposite its nation's.
    Captured = 0x40000000,
    OnFoot = 0x80000000,
};

template <>
inline constexpr bool isFlagEnum<Status> = true;
using StatusFlags = Flags<Status>;

inline constexpr StatusFlags travelOrRailMode = Status::TravelMode | Status::RailMode;
inline constexpr StatusFlags disruptedOrBroken = Status::Disrupted | Status::Broken;

/// Marks that last for one phase and are never saved.
enum class PhaseMark : std::uint32_t {
    /// Takes part in the assault that is being prepared.
    Attacking = 0x1,
    /// The computer opponent's movement has dealt with the unit.
    AiHandled = 0x2,
    /// The computer opponent keeps the unit for a task.
    AiReserved = 0x4,
    /// Has fired at the current air mission.
    FiredAa = 0x8,
    /// Moved past an enemy hex.
    PassedEnemy = 0x10,
};

template <>
inline constexpr bool isFlagEnum<PhaseMark> = true;
using PhaseMarks = Flags<PhaseMark>;

}  // namespace dunmarch

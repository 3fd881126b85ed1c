#pragma once

#include <algorithm>
#include <iosfwd>
#include <vector>

#include "model/battle/unit_status.h"
#include "model/map/hex_direction.h"
#include "model/oob/order_of_battle.h"

namespace dunmarch {

inline constexpr int maxFatigue = 300;

/// A unit in battle: on the map, waiting to arrive, in the air or lost.
struct HexUnit {
    HexUnit() = default;
    /// Fresh and at full strength.
    explicit HexUnit(const OobUnit& entry) : unit(&entry), strength(entry.strength) {}

    /// True when any of the given bits is set.
    bool has(StatusFlags bits) const { return status.has(bits); }
    void set(StatusFlags bits) { status.set(bits); }
    void set(StatusFlags bits, bool on) { status.set(bits, on); }
    void clear(StatusFlags bits) { status.clear(bits); }
    void toggle(StatusFlags bits) { status.toggle(bits); }

    bool has(PhaseMarks marks) const { return phaseFlags.has(marks); }
    void set(PhaseMarks marks) { phaseFlags.set(marks); }
    void clear(PhaseMarks marks) { phaseFlags.clear(marks); }

    // Short for the same questions to `unit`.
    bool has(Capabilities capabilities) const { return unit->has(capabilities); }
    template <class... Kinds>
    bool is(Kinds... kinds) const {
        return unit->is(kinds...);
    }

    bool isDisruptedOrBroken() const { return has(disruptedOrBroken); }
    bool isInTravelOrRailMode() const { return has(travelOrRailMode); }
    bool isFlyingHelicopter() const { return is(UnitClass::Helicopter) && has(Status::TravelMode); }
    bool isUnmoved() const { return movementUsed == 0; }

    Side side() const { return has(Status::Captured) ? otherSide(unit->side()) : unit->side(); }
    /// Of the unit and all attached to it.
    int fullStrength() const;
    /// Takes off the attached units that `drops` picks; the unit keeps no more strength than the rest can hold. True
    /// when it took any.
    bool dropParts(auto drops) {
        if (std::erase_if(attached, drops) == 0) return false;
        if (attached.empty()) clear(Status::Combined);
        strength = std::min(strength, fullStrength());
        return true;
    }

    void turnClockwise() { facing = facing.clockwise(); }
    void turnCounterclockwise() { facing = facing.counterclockwise(); }
    void spendMovement(int points) { movementUsed += points; }

    /// An id that the order of battle does not hold gives TRUE and a null `unit`: callers test both.
    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    /// Writes no line end.
    bool write(std::ostream& out) const;

    bool operator==(const HexUnit&) const = default;

    /// Never null in a battle's stacks and lists.
    const OobUnit* unit = nullptr;
    /// The units combined into this one; they are saved only with `Status::Combined`.
    std::vector<const OobUnit*> attached;
    HexDirection facing = HexDirection::Up;
    /// The side of its hex at which the unit stands; `None` is the centre.
    HexDirection edgePosition = HexDirection::Up;
    int strength = 0;
    /// 0 to `maxFatigue`.
    int fatigue = 0;
    int movementUsed = 0;
    StatusFlags status;
    PhaseMarks phaseFlags;
};

}  // namespace dunmarch

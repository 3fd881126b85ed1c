#pragma once

#include <optional>
#include <vector>

#include "ai/ai_air_mission_layer.h"

namespace dunmarch {

/// Which units the computer lets fire at a point of its turn.
enum class AiFireMode {
    /// Indirect-fire units that have not fired yet.
    Preparation,
    /// Indirect-fire units, and units that have not moved.
    Support,
    AnyUnit,
};

struct FireChoice {
    /// Names the firing units and the target hex.
    HeapString text;
    HexCoord firingHex = noHex;
    HexCoord targetHex = noHex;
    /// From 1 at the top of the stack.
    int firerPosition = 0;
    bool targetIsFlyingHelicopter = false;
};

struct FireOutcome {
    HeapString report;
    HexCoord firingHex = noHex;
    HexCoord targetHex = noHex;
};

/// The computer opponent's fire.
class AiFireLayer : public AiAirMissionLayer {
public:
    /// Finds the next unit with a target, turns it toward that and sets the last-fire record. None when no unit can
    /// fire.
    std::optional<FireChoice> chooseFire(AiFireMode mode);
    /// At most once for each choice.
    FireOutcome performFire();

private:
    enum class Targets { Spotted, Counterbattery };

    bool hexCanFire(HexCoord hex, AiFireMode mode);
    bool mayFireInMode(const HexUnit& unit, HexCoord hex, AiFireMode mode);
    bool findTarget(const HexUnit& unit);
    bool aimAtNearestTarget(const HexUnit& unit);
    bool aimAtRandomTarget(const HexUnit& unit, HexCoord centre, int radius, Targets targets);
    bool aimInSupportOfOrder(const HexUnit& unit);
    std::vector<HexCoord> validTargets(const HexUnit& unit, HexCoord centre, int radius, Targets targets);
    bool isValidTarget(const HexUnit& unit, HexCoord target, Targets targets);
    bool aimAt(const HexUnit& unit, HexCoord target);
    HeapString describeFire();
    bool usesSpecialMunition(const HexUnit& firer, Capability needed, int ammunition) const;

    HexCoord firingHex = noHex;
    HexCoord targetHex = noHex;
    int firerPosition = 0;
    int targetPosition = 0;
};

}  // namespace dunmarch

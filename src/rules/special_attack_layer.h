#pragma once

#include <optional>

#include "rules/fire_layer.h"

namespace dunmarch {

enum class Interceptor { Fighters, Sams };

/// Minefields and chemicals, air missions and what meets them, interdiction and deception.
///
/// An air unit is named by its position in `airUnits`; one that does not exist does nothing.
class SpecialAttackLayer : public FireLayer {
public:
    // --- Entering mines and chemicals (fire/mine_attacks.cpp)

    bool triggersMineAttack(HexCoord hex, Selection positions) const;
    /// Afterwards `positions` names the units that are still in the hex.
    HeapString mineAttackReport(HexCoord hex, StackPositions& positions);
    bool isMineVulnerable(const HexUnit& unit, HexCoord hex) const;

    // --- Air missions (fire/air_missions.cpp). The commands return the refusal, or an empty text.

    HeapString airMissionCommand() const { return canCallAirMission(false) ? "" : lastAirMessage; }
    bool canCallAirMission(bool singleUseOnly) const;
    bool isAirUnitReady(const HexUnit& airUnit) const;
    bool canFlyNow(const OobUnit& airUnit) const;

    // A heavy bomber that may strike can drift: these two then change the target.
    HeapString airStrikeCommand(int airUnit, HexCoord& target) {
        return canAirStrike(airUnit, target) ? "" : lastAirMessage;
    }
    bool canAirStrike(int airUnit, HexCoord& target) const;
    bool checkAirStrikeTarget(const HexUnit& airUnit, HexCoord target) const;
    HeapString airStrike(int airUnit, HexCoord target, int targetPosition);
    /// Appends the hexes that it spots.
    void airRecon(int airUnit, HexCoord target, PairList& spottedHexes);

    std::optional<Interceptor> interception(HexCoord target, bool jet) const;
    /// A side without any air-defence site covers the whole map.
    bool airDefenceCovers(HexCoord target, Side side) const;

    // --- On the march (fire/interdiction.cpp). Each test sets its flag, and each report clears it.

    bool interdiction(HexCoord hex);
    HeapString interdictionReport(HexCoord hex);
    bool deception(HexCoord hex, Selection positions);
    HeapString deceptionReport(HexCoord hex, Selection positions);

    bool interdictionHit = false;
    bool deceptionHit = false;

protected:
    HeapString aaFireResult(HexUnit& firer, HexCoord from, HexUnit& airUnit, HexCoord target);

private:
    enum class AirAttack { Strike, Interdiction };

    bool refuseAirMission(const char* text) const;
    void driftTarget(HexCoord& target, int steps) const;
    HeapString airStrikeAtUnit(const HexUnit& airUnit, HexUnit& target, HexCoord hex, AirAttack attack);
    SpotState reconChance(const HexUnit& airUnit, HexCoord target, HexCoord hex) const;
    const HexUnit* pickInterdictionAirUnit() const;
    HeapString minefieldAttackOnUnit(HexUnit& unit, HexCoord hex, int density);
};

}  // namespace dunmarch

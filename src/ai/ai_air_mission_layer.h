#pragma once

#include <optional>

#include "ai/ai_assault_layer.h"

namespace dunmarch {

struct AirMissionChoice {
    HeapString text;
    HexCoord targetHex = noHex;
    /// The position in `airUnits`, from 1.
    int airUnitIndex = 0;
};

struct AirMissionOutcome {
    HeapString report;
    HexCoord targetHex = noHex;
    /// What a recon mission has spotted.
    PairList changedHexes;
};

/// The computer opponent's air missions.
class AiAirMissionLayer : public AiAssaultLayer {
public:
    /// None when no more missions are flown now. The caller marks the aircraft as flown and checks for interception.
    std::optional<AirMissionChoice> chooseAirMission();
    /// At most once for each choice.
    AirMissionOutcome performAirMission();

private:
    int chooseAirUnit();
    HexCoord chooseReconTarget() const;
    HexCoord chooseStrikeTarget();

    HexCoord airTargetHex = noHex;
    int airUnitIndex = 0;
};

}  // namespace dunmarch

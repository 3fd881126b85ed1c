/*
 * Plans and flies the computer opponent's air missions in two steps: the first draws an aircraft
 * and a target and stores both, the second carries out that stored pair. The aircraft is stored as
 * its position in `airUnits`, counted from 1, with 0 for no mission, so the list must keep its
 * order between the two calls.
 */
#include "ai/ai_air_mission_layer.h"

#include "ai/analysis/hex_choice.h"

namespace dunmarch {

std::optional<AirMissionChoice> AiAirMissionLayer::chooseAirMission() {
    airUnitIndex = canCallAirMission(false) ? chooseAirUnit() : 0;
    if (airUnitIndex == 0) return std::nullopt;

    const bool isRecon = airUnits.atPosition(airUnitIndex)->is(UnitType::ReconAircraft);
    airTargetHex = isRecon ? chooseReconTarget() : chooseStrikeTarget();
    // Without a target the aircraft is dropped as well, so that a later `performAirMission` does
    // nothing.
    if (airTargetHex == noHex) {
        airUnitIndex = 0;
        return std::nullopt;
    }
    return AirMissionChoice{"Air mission" + hexAtText(airTargetHex), airTargetHex, airUnitIndex};
}

/// 0 to keep the remaining aircraft on the ground, which is the likelier the fewer are ready.
int AiAirMissionLayer::chooseAirUnit() {
    RandomPick pick;
    int index = 0;
    int chosen = 0;
    int timesChosen = 0;
    for (const HexUnit& unit : airUnits) {
        // Counted before the filters, because the position must include the aircraft that are
        // passed over.
        ++index;
        if (unit.side() != ownSide() || !isAirUnitReady(unit) || !pick.accept()) continue;
        chosen = index;
        ++timesChosen;
    }
    // After one accepted pick the chance to stay down is 1/2, after three it is 1/4. With none,
    // the result is 0 either way.
    return randomUniform() < 1.0 / (timesChosen + 1) ? 0 : chosen;
}

HexCoord AiAirMissionLayer::chooseReconTarget() const {
    std::vector<HexCoord> targets;
    for (HexCoord hex : map.allHexes())
        if (objectives[hex].side() == enemySide()) targets.push_back(hex);
    return pickAtRandom(targets).value_or(noHex);
}

HexCoord AiAirMissionLayer::chooseStrikeTarget() {
    std::vector<HexCoord> targets;
    for (HexCoord hex : occupiedHexes()) {
        // A heavy bomber's drift moves the hex, and draws for every hex that it is asked about.
        if (!isEnemyHex(hex) || allFlyingHelicopters(hex) || !canAirStrike(airUnitIndex, hex)) continue;
        // This tests and lists the hex as it is after a drift, which may not be the one the loop
        // started from.
        if (spotted[ownSide()][hex] != SpotState::NotSeen || testHexFlag(hex, HexFlag::ReconSpotted))
            targets.push_back(hex);
    }
    return pickAtRandom(targets).value_or(noHex);
}

AirMissionOutcome AiAirMissionLayer::performAirMission() {
    AirMissionOutcome outcome;
    outcome.targetHex = airTargetHex;
    if (airUnitIndex == 0) return outcome;

    const HexUnit& airUnit = *airUnits.atPosition(airUnitIndex);
    // Checked again at this point, since the aircraft was chosen in an earlier call.
    const bool isShotDown = airUnit.strength == 0;
    if (airUnit.is(UnitType::ReconAircraft)) {
        if (!isShotDown) airRecon(airUnitIndex, airTargetHex, outcome.changedHexes);
        outcome.report = isShotDown ? "Air recon mission cancelled" : "Air recon mission performed";
    } else {
        // Drawn even when the strike is then cancelled, so both cases use up a random number.
        const int targetPosition = randomInt(stackSize(airTargetHex));
        outcome.report =
            isShotDown ? "Air strike mission cancelled" : airStrike(airUnitIndex, airTargetHex, targetPosition);
    }
    return outcome;
}

}  // namespace dunmarch

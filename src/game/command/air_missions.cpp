/*
 * Carries out an air mission against the hot spot: the player picks an aircraft in a modal dialog,
 * and its unit type sends it either on reconnaissance or on a strike. Both paths test for
 * interception first and for anti-aircraft fire later, and either test can end the mission before
 * its effect is resolved. The aircraft travels through the methods as an index, where 0 means that
 * none was chosen. An aircraft that is intercepted or begins its approach is marked as flown,
 * whatever becomes of the mission.
 */
#include "game/command/air_mission_dialog.h"
#include "game/main_frame_command.h"
#include "platform/message_box.h"

namespace dunmarch {

void MainFrameCommand::onAirMission() {
    clearBlockingHex();
    if (!checkControl("Cannot call air mission while under Remote Control")) return;
    if (!accepted(gameState.airMissionCommand())) return;

    const HexCoord target = hotSpot();
    AirMissionDialog dialog(this, gameState, target);
    if (dialog.runModal() && dialog.chosenAirUnit() != 0) flyAirMission(target, dialog.chosenAirUnit());
}

void MainFrameCommand::flyAirMission(HexCoord target, int index) {
    const OobUnit& aircraft = *airUnit(index).unit;
    // An aircraft without a parent organization skips the command check, as there is nothing to
    // test.
    if (aircraft.parent != nullptr && !checkCommand(*aircraft.parent)) return;
    aircraft.is(UnitType::ReconAircraft) ? flyReconMission(target, index) : flyStrikeMission(target, index);
}

void MainFrameCommand::flyReconMission(HexCoord target, int index) {
    if (isIntercepted(target, index) || !survivesApproach(target, index)) return;

    PairList spottedHexes;
    gameState.airRecon(index, target, spottedHexes);
    forceSelectHex(target);
    mapView->redrawHexList(spottedHexes);
    recordHexList(spottedHexes);
}

void MainFrameCommand::flyStrikeMission(HexCoord target, int index) {
    // A heavy bomber may drift: from here on, the target is the hex that it has come to.
    if (!accepted(gameState.airStrikeCommand(index, target)) || isIntercepted(target, index)) return;

    const bool heavy = airUnit(index).is(UnitType::HeavyBomber);
    if (heavy) forceSelectHex(target);
    const int targetPosition = chooseAirTarget(airUnit(index), target);
    // A position of 0 means that the target dialog was cancelled. It is tested before
    // survivesApproach, which would mark the aircraft as flown.
    if (targetPosition == 0 || !survivesApproach(target, index)) return;

    showBombingEffects(target, heavy);
    // Taken before airStrike, which can change what stands in the hex. It decides whether the
    // player is shown the full report or just a neutral line.
    const bool seen = gameState.isSpottedByEnemy(target) == SpotState::Identified ||
                      gameState.occupyingSide(target) == gameState.clock.sideToMove;
    const bool hadRubble = gameState.testHexFlag(target, HexFlag::Rubble);
    const HeapString report = gameState.airStrike(index, target, targetPosition);
    // Rubble that was not there before the strike calls for the whole map to be redrawn; otherwise
    // the area around the target is enough.
    if (!hadRubble && gameState.testHexFlag(target, HexFlag::Rubble)) mapView->redrawAll();
    mapView->redrawHexArea(target);
    forceSelectHex(target);

    recordHexArea(target);
    recordLosses();
    // The record gets the second wording of the report whether or not the target was seen; the
    // first wording is for the player's own screen.
    recordReport(resolveAlternatives(report, Alternative::Second));
    showReport(seen ? resolveAlternatives(report, Alternative::First) : "Air strike on empty or unspotted hex",
               "Air Mission Report");
}

bool MainFrameCommand::isIntercepted(HexCoord target, int index) {
    const auto interceptor = followUp.checkInterception(airUnit(index), target);
    if (interceptor) reportInterception(index, *interceptor);
    return interceptor.has_value();
}

void MainFrameCommand::reportInterception(int index, Interceptor interceptor) {
    markFlown(airUnit(index));
    announceInterception(index, interceptor);
    markChanged();
    showMessage(this, interceptionText(interceptor), "Air Mission Report");
}

bool MainFrameCommand::survivesApproach(HexCoord target, int index) {
    clearUndoHexes();
    markChanged();
    HexUnit& aircraft = airUnit(index);
    markFlown(aircraft);
    followUp.checkAaFire(aircraft, target);
    // Recorded after the anti-aircraft fire, so that the aircraft is passed on as that fire has
    // left it. A strength of 0 then ends the mission.
    recordAirMission(target, index, aircraft);
    return aircraft.strength != 0;
}

}  // namespace dunmarch

/*
 * Drives the A/I turn as a cycle between choosing an action, showing it in the dialog and carrying
 * it out on confirmation. runAISteps looks for an action from aiStep on, and dialogState tells
 * onActionConfirmed whether to execute it, follow up its result or finish the run. The chosen hex
 * and air mission wait in aiHex and airMission between those calls. Moves differ: they are made
 * when chosen, so confirming one just resumes the search. Where a report may open in between, the
 * game clock is compared before and after, and a changed clock stops the work.
 */
#include "game/ai/ai_dialog.h"
#include "game/main_frame_ai.h"

namespace dunmarch {
namespace {

/// How often a hidden run shows how things stand.
constexpr int hiddenRedrawMilliseconds = 400;

}  // namespace

// --- Choosing and showing

void MainFrameAI::runAISteps() {
    clearUndoHexes();
    cancelAssault();
    clearCommandDisplay();
    // Steps with nothing to do are passed over. An action ends the loop with aiStep unchanged, so
    // the next run tries the same step again until it has no more.
    while (!chooseAction()) {
        const std::optional<AiStep> next = nextStep(gameState, aiStep);
        if (!next) {
            // aiStep moves on before the completed text is confirmed, so onActionConfirmed tests
            // this new value with endsPhase.
            aiStep = stepAfterRun(gameState, aiStep);
            showInDialog(AiDialogState::CompletedShown, "A/I processing completed");
            return;
        }
        aiStep = *next;
    }
}

bool MainFrameAI::chooseAction() {
    switch (activityOf(aiStep)) {
        case AiActivity::Fire: return chooseFire();
        case AiActivity::Movement: return aiMoveStep();
        case AiActivity::AirMission: return chooseAirMission();
        case AiActivity::Assault: return chooseAssault();
    }
    return false;
}

// The shot is drawn and recorded here but not resolved; performFire runs only after the
// confirmation, in executeFire.
bool MainFrameAI::chooseFire() {
    const std::optional<FireChoice> fire = gameState.chooseFire(fireModeOf(aiStep));
    if (!fire) return false;

    aiHex = fire->firingHex;
    forceSelectHexAndScroll(fire->targetHex, ScrollGoal::InView);
    mapView->redrawFireLine();
    // The delay covers just the drawing and recording of this shot and must be popped before the
    // function returns.
    pushReportDelay(aiDialog->delay());
    if (fire->targetIsFlyingHelicopter) {
        showFireAtHelicopterFromStack(aiHex, fire->firerPosition, fire->targetHex);
    } else {
        showFireFromStack(aiHex, fire->firerPosition, fire->targetHex);
    }
    recordFire(fire->firerPosition, aiHex, gameState.lastFire.targetEdge, fire->targetHex,
               fire->targetIsFlyingHelicopter);
    popReportDelay();
    showInDialog(AiDialogState::ActionShown, fire->text);
    return true;
}

bool MainFrameAI::chooseAirMission() {
    const std::optional<AirMissionChoice> mission = gameState.chooseAirMission();
    if (!mission) return false;

    airMission = *mission;
    aiHex = mission->targetHex;
    forceSelectHexAndScroll(aiHex, ScrollGoal::InView);
    showInDialog(AiDialogState::ActionShown, mission->text);
    return true;
}

bool MainFrameAI::chooseAssault() {
    const std::optional<AssaultChoice> assault = gameState.chooseAssault();
    if (!assault) return false;

    aiHex = assault->defendingHex;
    forceSelectHexAndScroll(aiHex, ScrollGoal::InView);
    mapView->setShowAssaultMarker(true);
    redrawHex(aiHex);
    showInDialog(AiDialogState::ActionShown, assault->text);
    return true;
}

bool MainFrameAI::aiMoveStep() {
    const std::optional<MoveAction> move = gameState.step();
    if (!move) return false;

    recordMove(*move);
    showMove(*move);
    const GameClock begun = gameState.clock;
    withDialogReports([&] { followUp.afterAiMove(*move); });
    markChanged();
    // The turn timer can end the phase while a report is open; the run must not go on for the other side.
    if (gameState.clock == begun) showInDialog(AiDialogState::ActionShown, move->text);
    // True even when the clock has changed, so that the loop in runAISteps stops instead of
    // choosing again.
    return true;
}

void MainFrameAI::recordMove(const MoveAction& move) {
    recordHexList(move.changedHexes);
    // Each hex is recorded with the one before it, and the first with itself. A route A, B, C
    // gives A-A, A-B and B-C; a route of one hex gives just A-A.
    for (std::size_t i = 0; i < move.route.size(); ++i) {
        recordStackMove(move.route[i == 0 ? 0 : i - 1], move.route[i]);
        recordObjective(move.route[i]);
    }
    if (move.placedGroup && move.placedGroup->isEmptied) recordGroupPlaced(move.placedGroup->index);
    // A demolition changes the far side of the hexside too, and can cost lives.
    if (move.hexsideDirection.isSingle() && !move.route.empty()) {
        recordHexArea(move.route[0]);
        recordLosses();
    }
}

void MainFrameAI::showMove(const MoveAction& move) {
    mapView->redrawHexList(move.changedHexes);
    // The first and last hexes are read below, so the route needs at least one. With exactly one,
    // origin and destination are the same hex.
    if (move.route.empty()) return;

    const HexCoord origin = move.route[0];
    const HexCoord destination = move.route[move.route.size() - 1];
    const bool originSeen = gameState.isVisibleToOpponent(origin);
    const bool destinationSeen = gameState.isVisibleToOpponent(destination);
    // The move marks would give a hidden route away.
    if (!originSeen || !destinationSeen) gameState.clearUndo();
    for (const HexCoord hex : move.route) {
        refreshHex(hex);
        redrawHex(hex);
    }

    if (move.hexsideDirection.isValid()) showMineEffects(destination, move.hexsideDirection);
    // Only a stack that stayed in its hex counts here, so a longer move that ends on damaged rail
    // does not redraw the whole map for that reason.
    const bool damagedRail = move.route.size() == 1 && gameState.testHexFlag(destination, HexFlag::RailDamaged);
    if (damagedRail || move.hexsideDirection.isValid()) mapView->redrawAll();
    // Selecting, scrolling to or sounding a landing at an unseen destination would give it away.
    if (!destinationSeen) return;
    selectHexUnitsAndScroll(destination, move.positions, ScrollGoal::InView);
    if (move.placedGroup && move.placedGroup->isNewGroup) playLandingSound(move.placedGroup->group.placementFlags);
}

void MainFrameAI::showInDialog(AiDialogState state, const HeapString& text, bool cancelEnabled) {
    dialogState = state;
    aiDialog->showText(text, cancelEnabled);
}

// Reports raised by the work belong to the dialog while it is visible, otherwise to the main
// window, and take over the dialog's running state and delay. The context is popped once the work
// returns. Callers that go on afterwards compare the clock first.
void MainFrameAI::withDialogReports(const std::function<void()>& work) {
    QWidget* owner = aiDialog->isVisible() ? static_cast<QWidget*>(aiDialog.get()) : this;
    pushReportContext(owner, aiDialog->running(), aiDialog->delay());
    work();
    popReportContext();
}

// --- Carrying out

void MainFrameAI::onActionConfirmed() {
    if (dialogState == AiDialogState::CompletedShown) {
        // Worked out before setStartStep, which sets aiStep anew.
        const bool endsHere = endsPhase(aiStep) && runsThePhase();
        setStartStep();
        if (endsHere) endPhase(true);
        return;
    }

    // A delay of 0 means a hidden run: nothing is drawn during the action, and showHiddenProgress
    // turns drawing on again at the end.
    setDrawingSuspended(aiDialog->delay() == 0);
    // A hidden run that is shown again has its last actions still to draw.
    if (aiDialog->delay() != 0 && sinceLastRedraw.isValid()) {
        sinceLastRedraw.invalidate();
        mapView->redrawAll();
    }
    if (dialogState == AiDialogState::ActionShown) {
        executeAIAction();
    } else {
        // A result has been confirmed. Its follow-up comes first, except after assaults, and the
        // search goes on only if the phase is still the same.
        const GameClock begun = gameState.clock;
        if (aiStep != AiStep::Assaults) withDialogReports([this] { followUp.afterAiAttack(aiHex); });
        if (gameState.clock == begun) runAISteps();
    }
    if (mapView->drawingSuspended) showHiddenProgress();
}

// Drawing is resumed even when no redraw is due yet; the next confirmation suspends it again.
void MainFrameAI::showHiddenProgress() {
    setDrawingSuspended(false);
    // With no valid timer the first action is drawn at once, later ones when more than 400 ms have
    // passed since the last redraw. Actions ending 0, 150 and 420 ms after that first redraw draw
    // at 0 and 420. A completed run is drawn regardless, so the final position shows.
    const bool isDue = !sinceLastRedraw.isValid() || sinceLastRedraw.hasExpired(hiddenRedrawMilliseconds);
    if (!isDue && dialogState != AiDialogState::CompletedShown) return;
    mapView->redrawAll();
    infoPanel->redraw();
    sinceLastRedraw.start();
}

void MainFrameAI::onActionCancelled() {
    // Both hexes are copied first, because the fire line must still be erased after clearLastFire.
    const HexCoord from = gameState.lastFire.firingHex;
    const HexCoord target = gameState.lastFire.targetHex;
    gameState.clearLastFire();
    mapView->redrawLineBetween(from, target);
    redrawHex(target);
    cancelAssault();
    if (!endsPhase(aiStep)) setStartStep();
}

void MainFrameAI::executeAIAction() {
    markChanged();
    switch (activityOf(aiStep)) {
        // A move is made when it is chosen.
        case AiActivity::Movement: runAISteps(); break;
        case AiActivity::Fire: executeFire(); break;
        case AiActivity::AirMission: executeAirMission(); break;
        case AiActivity::Assault: executeAssault(); break;
    }
}

void MainFrameAI::executeFire() {
    const auto hasRubble = [this](HexCoord hex) {
        // The bounds test comes first so that no flag is read for a hex outside the map.
        return gameState.map.contains(hex) && gameState.testHexFlag(hex, HexFlag::Rubble);
    };
    // Taken before performFire, so that only new rubble leads to a full redraw.
    const bool hadRubble = hasRubble(gameState.lastFire.targetHex);
    const auto [report, from, target] = gameState.performFire();
    if (!hadRubble && hasRubble(target)) mapView->redrawAll();
    clearFireLine(from, target);
    refreshCurrentHex();

    recordHex(from);
    // Units that broke have fallen back next to the target.
    recordHexArea(target);
    recordHexMarked(target);
    recordLosses();
    recordReport(resolveAlternatives(report, Alternative::Second));
    // Read after the fire has been resolved. The dialog gives the full report only if the side to
    // move has identified the target hex; the recorded report above does not depend on it.
    const bool seen = gameState.spotted[gameState.clock.sideToMove][target] == SpotState::Identified;
    showInDialog(AiDialogState::ResultShown, seen ? report : "Fire on empty or unspotted hex", false);
}

void MainFrameAI::announceInterception(int position, Interceptor interceptor) {
    const bool byFighters = interceptor == Interceptor::Fighters;
    // The recorded hex tells the interceptors apart: noHex for fighters, otherwise one built from
    // the map's size, (40, 30) on a map of 40 columns and 30 rows.
    recordAirMission(byFighters ? noHex : HexCoord{gameState.map.columns(), gameState.map.rows()}, position,
                     *gameState.airUnits.atPosition(position));
    recordReport(interceptionText(interceptor));
    playInterceptionSound(byFighters);
}

void MainFrameAI::executeAirMission() {
    const int position = airMission.airUnitIndex;
    const HexUnit& aircraft = *gameState.airUnits.atPosition(position);
    const GameClock begun = gameState.clock;
    std::optional<Interceptor> interceptor;
    withDialogReports([&] { interceptor = followUp.launchAiAirMission(airMission); });
    // The turn timer can end the phase while the AA report is open; the mission must not fly for the other side.
    if (gameState.clock != begun) return;
    // An intercepted mission ends here, so performAirMission is not reached and the target stays
    // untouched.
    if (interceptor) {
        announceInterception(position, *interceptor);
        showInDialog(AiDialogState::ResultShown, interceptionText(*interceptor));
        return;
    }

    // Recorded and shown before performAirMission, while the aircraft still has the strength it
    // flies with. Recon aircraft and units of strength 0 show no bombing.
    recordAirMission(aiHex, position, aircraft);
    if (!aircraft.is(UnitType::ReconAircraft) && aircraft.strength != 0) {
        showBombingEffects(aiHex, aircraft.is(UnitType::HeavyBomber));
    }
    const auto [report, target, changedHexes] = gameState.performAirMission();
    if (gameState.testHexFlag(target, HexFlag::Rubble)) mapView->redrawAll();
    redrawHex(target);
    mapView->redrawHexList(changedHexes);
    forceSelectHex(target);
    recordHexList(changedHexes);
    recordHexArea(target);
    recordLosses();
    recordReport(resolveAlternatives(report, Alternative::Second));
    showInDialog(AiDialogState::ResultShown, report);
}

void MainFrameAI::executeAssault() {
    const GameClock begun = gameState.clock;
    withDialogReports([this] { followUp.beforeAiAssault(aiHex); });
    // The turn timer can end the phase while a fire report is open; the assault must not go in for the other side.
    if (gameState.clock != begun) return;
    const auto [report, defendingHex] = gameState.performAssault();
    // Without a defending hex no assault is shown or recorded, and only the announced hex is
    // redrawn. The report goes out in both cases.
    if (defendingHex) {
        showAssaultEffects(*defendingHex);
        markChangedAt(*defendingHex);
        recordAssault(*defendingHex);
    } else {
        redrawHex(aiHex);
    }
    recordReport(resolveAlternatives(report, Alternative::Second));
    showInDialog(AiDialogState::ResultShown, report);
}

}  // namespace dunmarch

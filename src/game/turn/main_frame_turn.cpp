/*
 * Carries the battle from one phase to the next. The player's command enters at onNextTurnPhase,
 * which deals with whatever still stands in the way and then calls endPhase; once gameState has
 * closed the phase, beginPhase or endBattle follows. The computer that runs the new phase starts
 * it in startPhaseHere and sends the report, while others go straight to showPhaseResults. The
 * turn timer can end a phase while a dialog is open, so code that has asked the player something
 * compares gameState.clock with an earlier copy before it acts.
 */
#include "game/main_frame_turn.h"

#include "game/turn/silent_changes.h"
#include "game/units/strategy_dialogs.h"
#include "platform/media/media_dialogs.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

constexpr int victoryScreenMilliseconds = 2000;

/// `noSide` for a draw.
Side winnerOf(const GameState& battle) {
    // The margin is seen from firstSide, and a minor threshold counts as reached when it is met
    // exactly. With a minorDefeat of -50 and a minorVictory of 50, a margin of -50 gives the
    // battle to the other side, 49 is a draw and 50 is a win for firstSide.
    const auto [majorDefeat, minorDefeat, minorVictory, majorVictory] = battle.victoryThresholds;
    const int margin = battle.victoryMargin();
    if (margin <= minorDefeat) return otherSide(battle.firstSide);
    return margin >= minorVictory ? battle.firstSide : noSide;
}

}  // namespace

MainFrameTurn::MainFrameTurn() {
    commands.bind(Command::NextPhase, {this, &MainFrameTurn::onNextTurnPhase});
    commands.bind(Command::NextTurn, {this, &MainFrameTurn::onNextTurnPhase});
}

// Defined here, where SoundPictureDialog is complete: the header only declares it, and unique_ptr
// cannot destroy an incomplete type.
MainFrameTurn::~MainFrameTurn() = default;

bool MainFrameTurn::onBattleLoaded() {
    if (!MainFrameInfo::onBattleLoaded()) return false;
    setMoveModeForPhase();
    playBackgroundSound();
    runStrategyDecisions();
    return true;
}

// --- Ending a phase

void MainFrameTurn::onNextTurnPhase() {
    // The first case that applies uses up the command. Placing an arrived group does so too, and
    // the player has to ask again; closing that dialog with nothing placed goes on to the cases
    // below and can still advance the phase.
    if (!hasLocalControl() && !isPbemLocal()) {
        showRefusal("Cannot advance turn/phase while under Remote Control");
    } else if (gameState.isAiToMove() || isPbemLocal()) {
        runAISteps();
    } else if (gameState.hasPendingPlacements() && onArrived()) {
        return;
    } else if (gameState.hasOrdersToCarryOut()) {
        onActivateAIMovement();
    } else if (!hasCommandControl()) {
        markPlayerReady();
    } else if (const GameClock asked = gameState.clock; confirmAdvance() && gameState.clock == asked) {
        // The turn timer can end the phase while a question is open, and the next one is not this player's to end.
        endPhase(true);
    }
}

bool MainFrameTurn::confirmAdvance() {
    if (gameState.singleUseUnitPresent() &&
        !askOkCancel(this, "Single Use units will be removed", "Single Use Unit Warning")) {
        return false;
    }
    return !options.askBeforeAdvancing ||
           askOkCancel(this, "OK to advance to next turn/phase?", "Ask Before Advancing");
}

// The auto save has to write the battle before gameState.endPhase changes it, and the end is
// recorded before beginPhase records what the new phase brings. The result is false when the base
// class refuses, when the phase has already ended and when the battle is over.
bool MainFrameTurn::endPhase(bool record) {
    if (!MainFrameInfo::endPhase(record)) return false;
    const GameClock ending = gameState.clock;
    autoSaveAndClear();
    // The turn timer may have ended it while the auto save asked for a name.
    if (gameState.clock != ending) return false;
    if (record) recordPhaseEnd();
    if (gameState.endPhase()) return beginPhase();
    endBattle();
    return false;
}

void MainFrameTurn::autoSaveAndClear() {
    // A network caller, a replay and a computer-controlled side do not save here, but the clearing
    // below is done in any case.
    const bool maySave = playMode != PlayMode::NetworkCaller && !isReplaying() && !isPbemNoSave();
    if (options.autoSave && maySave && !gameState.isAiToMove()) save();
    clearBlockingHex();
    clearUndoHexes();
    cancelAssault();
    clearCommandDisplay();
}

void MainFrameTurn::endEmailTurn() {
    if (playMode != PlayMode::Email || hasLocalControl() || isReplaying() || isPbemLocal()) return;
    showMessage(this, "End of Play-By-E-Mail local control", "Play by E-Mail");
    save();
}

// --- Starting the next

bool MainFrameTurn::beginPhase() {
    setStartStep();
    updateTurnTimer();
    updateStatusBar();
    refreshCurrentHex();
    markChanged();
    // Otherwise another computer starts the phase and sends the results.
    if (!runsThePhase()) return showPhaseResults({});

    // The report goes out before it is shown here, because showPhaseResults can hold this computer
    // up with strategy questions.
    const HeapString report = startPhaseHere();
    sendPhaseReport(report);
    if (isPbemLocal() && !gameState.isAiToMove()) onActivateAI();
    return showPhaseResults(report);
}

HeapString MainFrameTurn::startPhaseHere() {
    const WaitCursor hourglass;
    PhaseStartEvents events;
    // Copies the battle, so it must stand before startNextPhase. addTo has to follow that call and
    // come before the record calls, which read the lists that it completes.
    const SilentChanges silentChanges(gameState);
    HeapString report = gameState.startNextPhase(events);
    silentChanges.addTo(events);
    clearUndoHexes();
    mapView->setGroundCondition(gameState.groundCondition, MapView::Redraw::Later);
    updateStatusBar();
    mapView->redrawAll();
    refreshCurrentHex();

    recordHexList(events.changedHexes);
    recordArrivals(events.arrivals);
    recordReleases(events.releases);
    recordWithdrawalsPending(events.withdrawals);
    recordListRemovals(events.restoredUnitPositions);
    recordUnitRecords(events.replenishedAirUnitPositions);
    recordSupplyChanges(events.supplyChanges);
    recordWeather();
    return report;
}

bool MainFrameTurn::showPhaseResults(const HeapString& report) {
    // Without local control in an e-mail game, nothing but the move mode is set. When
    // showCommandReport returns false, neither the strategy decisions nor the computer's moves are
    // started.
    setMoveModeForPhase();
    if (!hasLocalControl() && playMode == PlayMode::Email && !isPbemLocal()) return true;
    if (hasLocalControl() && !showCommandReport(report, gameState.clock.sideToMove)) return false;
    runStrategyDecisions();
    runIfAiToMove();
    return true;
}

void MainFrameTurn::setMoveModeForPhase() {
    setMoveMode(isAnyOf(gameState.clock.phase, Phase::Movement, Phase::Assault));
}

void MainFrameTurn::runStrategyDecisions() {
    // A computer-controlled side is decided for where the phase is run, so that the decision is
    // taken in one place; a human side needs command control.
    const bool byComputer = gameState.isAiToMove();
    if (gameState.dueStrategyDecision() == nullptr || !(byComputer ? runsThePhase() : hasCommandControl())) return;

    if (!byComputer) showMessage(this, "Strategy decision time reached", "Strategy Decision Point");
    while (const StrategyDecision* decision = gameState.dueStrategyDecision()) {
        const std::optional<StrategyTaken> taken =
            byComputer ? takeDueStrategyDecision(gameState) : askStrategy(*decision);
        // Positions count from 1, so 0 tells that askStrategy applied nothing. Leaving here keeps
        // a decision that is still due from being put again without end.
        if (!taken || taken->decisionPosition == 0) return;
        recordStrategyDecision(taken->decisionPosition, taken->strategyPosition);
        recordArrivals(taken->arrivals);
        if (!byComputer && !taken->arrivals.empty()) {
            showMessage(this, "Reinforcements have arrived", "Strategy Decision Point");
        }
    }
}

StrategyTaken MainFrameTurn::askStrategy(const StrategyDecision& decision) {
    ViewStrategyDialog dialog(this, decision, hexBrowser());
    const GameClock asked = gameState.clock;
    dialog.runModal();
    // When the turn timer ended the phase meanwhile, the decision is put again, or has been taken since.
    if (gameState.clock != asked || gameState.dueStrategyDecision() != &decision) return {};
    StrategyTaken taken{.decisionPosition = gameState.strategyDecisions.positionOf(decision),
                        .strategyPosition = dialog.chosenStrategy()};
    gameState.applyStrategy(decision, decision.strategies.atPosition(taken.strategyPosition), taken.arrivals);
    return taken;
}

// --- The end

void MainFrameTurn::endBattle() {
    pbemControlEnded = true;
    for (const Side side : bothSides) gameState.setManual(side);
    updateStatusBar();
    mapView->redrawAll();
    refreshCurrentHex();
    if (gameState.isDecisiveResult()) {
        playNuclearTermination();
    } else {
        showMessage(this, "Time limit reached in scenario", "Command Report");
        showVictoryScreen();
    }
    showVictoryDialog();
    endEmailTurn();
}

void MainFrameTurn::showVictoryScreen() {
    const Side winner = winnerOf(gameState);
    const bool audible = options.soundEffects || options.backgroundSound;
    const char* sound = winner == 0 ? "avictory.wav" : winner == 1 ? "xvictory.wav" : "nvictory.wav";
    const char* picture = winner == 0 ? "avictory.bmp" : winner == 1 ? "xvictory.bmp" : "nvictory.bmp";
    stopBackgroundSound();
    // Held in a member because a modeless dialog stays open after this function returns; a local
    // one would be destroyed at once.
    victoryScreen = std::make_unique<SoundPictureDialog>(this, audible ? joinPath(soundFolder, sound) : "", picture,
                                                         soundWindow, victoryScreenMilliseconds);
    victoryScreen->showModeless();
}

}  // namespace dunmarch

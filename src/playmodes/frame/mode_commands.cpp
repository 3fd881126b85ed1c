/*
 * Binds the mode commands to their handlers and moves the frame from one play mode to another. A
 * mode command leaves its own mode when that is running; otherwise e-mail and hot-seat play first
 * leave whatever is on, while recording starts only from `PlayMode::Normal`. Every real exit
 * passes through `endPlayMode`, which ends the replay, the network session and the log in that
 * order. `playMode`, `localSide` and `logStream` are set together on entry, since the recorder
 * hooks depend on them.
 */
#include "platform/message_box.h"
#include "playmodes/main_frame_mode.h"

namespace dunmarch {

void MainFrameMode::bindModeCommands() {
    const auto bindMode = [this](Command command, void (MainFrameMode::*toggle)(), PlayMode mode) {
        commands.bindChecked(command, {this, toggle}, [this, mode] { return playMode == mode; });
    };
    bindMode(Command::HostNetworkGame, &MainFrameMode::onHostNetworkGame, PlayMode::NetworkHost);
    bindMode(Command::JoinNetworkGame, &MainFrameMode::onJoinNetworkGame, PlayMode::NetworkCaller);
    bindMode(Command::PlayByEmail, &MainFrameMode::onEmailPlay, PlayMode::Email);
    bindMode(Command::HotSeat, &MainFrameMode::onHotSeat, PlayMode::HotSeat);
    bindMode(Command::RecordBattle, &MainFrameMode::onRecordBattle, PlayMode::Recording);
    commands.bind(Command::NewEncryptionKey, {this, &MainFrameMode::onNewEncryptionKey});
    commands.bind(Command::Resync, {this, &MainFrameMode::onResync});
    commands.bind(Command::RestartReplay, {this, &MainFrameMode::onRestartReplay});
    commands.bind(Command::ShowCommunicationDialog, {this, &MainFrameMode::onCommunicationDialog});
    commands.bind(Command::SetMultiPlayerTimer, {this, &MainFrameMode::onSetTimer});
    commands.bind(Command::ShowMultiPlayerDialog, {this, &MainFrameMode::onMultiPlayerDialog});
    commands.bindChecked(
        Command::ScrollToEnemyAction, [this] { scrollToEnemyAction = !scrollToEnemyAction; },
        [this] { return scrollToEnemyAction; });
}

// --- Leaving a mode

bool MainFrameMode::leavePlayMode() {
    // In `PlayMode::Normal` the player is asked too, but `endPlayMode` is skipped, so the battle
    // stays until the caller discards it.
    if (playMode != PlayMode::Recording && !canClose()) return false;
    if (playMode != PlayMode::Normal) endPlayMode();
    return true;
}

bool MainFrameMode::leavePlayModeForAnother() {
    // `leavePlayMode` does not ask while recording, so the question is put here; in the other
    // modes it asks, and the player sees it once.
    if (playMode == PlayMode::Recording && !canClose()) return false;
    if (!leavePlayMode()) return false;
    // A replay can run in `PlayMode::Normal`, where `endPlayMode` was not called. After
    // `endPlayMode` this does nothing.
    endReplay();
    return true;
}

void MainFrameMode::endPlayMode() {
    const bool keepsBattle = playMode == PlayMode::Recording;
    // Must come before `playMode` is reset: `endReplay` and `isNetworkPlay` both read the mode
    // that is being left.
    endReplay();
    if (isNetworkPlay()) endNetworkPlay();
    playMode = PlayMode::Normal;
    waitingForCaller = false;
    closeLogStream();
    if (!keepsBattle) discardBattle();
    updateTurnTimer();
}

void MainFrameMode::discardBattle() {
    // Each mode has its own kind of file, so the next battle must not be saved under this one's name.
    path.clear();
    pbemControlEnded = false;
    resetBattle();
}

bool MainFrameMode::openLogStream(const std::string& file, std::ios::openmode mode) {
    logStream = std::ofstream(file, mode | std::ios::binary);
    return logStream.is_open();
}

void MainFrameMode::closeLogStream() {
    if (!logStream.is_open()) return;
    logStream.close();
    // Closing does not clear earlier errors, so this also reports a write that failed during play.
    if (logStream.fail()) showMessage(this, "Error closing replay file", "Modem Error");
}

// --- E-mail and hot-seat

void MainFrameMode::onEmailPlay() {
    if (playMode == PlayMode::Email) {
        leavePlayMode();
    } else if (leavePlayModeForAnother()) {
        startEmailPlay();
    }
}

void MainFrameMode::startEmailPlay() {
    startLoggedPlay(PlayMode::Email);
    updateTurnTimer();
}

void MainFrameMode::onHotSeat() {
    if (playMode == PlayMode::HotSeat) {
        leavePlayMode();
    } else if (leavePlayModeForAnother()) {
        startLoggedPlay(PlayMode::HotSeat);
    }
}

void MainFrameMode::startLoggedPlay(PlayMode mode) {
    // Opened before anything else changes: on failure no new mode begins and the present battle is
    // not discarded here.
    if (!openLogStream(logFileName)) {
        showMessage(this, joinText("Error opening log file: ", logFileName), "Modem Error");
        return;
    }
    playMode = mode;
    localSide = 0;
    discardBattle();
}

// --- Recording

void MainFrameMode::onRecordBattle() {
    if (playMode == PlayMode::Recording) {
        leavePlayMode();
        return;
    }
    if (playMode != PlayMode::Normal) {
        showMessage(this, "Must toggle special modes off before starting Record", "Modem State Error");
        return;
    }
    const auto file = SaveFileDialog(this, {"Replay Files (*.btr)|*.btr|", "btr", "battle.btr"}).choose();
    if (!file) return;

    // Only after a file is chosen, so cancelling the dialog leaves a replay open.
    endReplay();
    if (!openLogStream(*file)) {
        showMessage(this, "Error opening replay file", "Replay Error");
        return;
    }
    playMode = PlayMode::Recording;
    // Side 0 is local unless it plays under fog: with fog for side 0 alone, or for both sides,
    // this gives 1.
    localSide = gameState.sidePlaysUnderFog(0) ? 1 : 0;
    // Needs `playMode` set, or the hook would send nothing. The later records are changes to this
    // battle.
    recordFullBattle();
}

void MainFrameMode::onResync() {
    if (playMode == PlayMode::Normal) {
        showRefusal("Resync only applies when using modem");
    } else if (localSide != gameState.clock.sideToMove) {
        showRefusal("Resync can only be performed under local control");
    } else {
        recordFullBattle();
        // As the others do on loading it.
        resetAssignments();
    }
}

void MainFrameMode::onRestartReplay() {
    if (playMode != PlayMode::Normal) {
        showRefusal("Restart cannot be used when special mode is on");
    } else if (!isReplaying()) {
        showRefusal("No replay file is currently open");
    } else {
        // The stream is not rewound: a replay stopped with Esc goes on at its next record.
        continueReplay(0);
    }
}

}  // namespace dunmarch

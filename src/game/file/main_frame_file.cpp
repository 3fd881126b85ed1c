/*
 * Handles the file menu and the start of a game: it chooses a scenario or saved battle, reads it
 * in the format of the play mode, and hands a hot-seat game from one player to the next. Both the
 * start options and the menu end in readScenarioFile or readBattleFile, which drop the former
 * battle, load the new one and finish through onBattleLoaded. The state that ties the steps
 * together is start, waitingForCaller, path and changed. A network host opens its file only when a
 * key arrives, and a caller opens none.
 */
#include "game/main_frame_file.h"

#include "game/file/file_sel_dialog.h"
#include "model/base/data_file.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "shell/dialogs/rule_dialog.h"

namespace dunmarch {
namespace {

// Serves opening and saving alike. The extensions match the patterns in the file selection dialog,
// so a change here has to be made there as well.
FileDialogSpec battleFileSpec(PlayMode mode) {
    switch (mode) {
        case PlayMode::Email: return {"PBEM Battle Files (*.bte)|*.bte|", "bte", "battle.bte"};
        case PlayMode::HotSeat: return {"Hot Seat Battle Files (*.btt)|*.btt|", "btt", "battle.btt"};
        case PlayMode::NetworkHost:
        case PlayMode::NetworkCaller: return {"Encrypted Battle Files (*.btx)|*.btx|", "btx", "battle.btx"};
        default: return {"Battle Files (*.btl)|*.btl|", "btl", "battle.btl"};
    }
}

}  // namespace

MainFrameFile::MainFrameFile(const StartOptions& options) : start(options) {
    // Set already here, so that the menu refuses a new battle even before enterStartMode runs.
    waitingForCaller = start.mode == StartMode::NetworkHost;
    commands.bind(Command::FileNew, {this, &MainFrameFile::onNew});
    commands.bind(Command::FileOpen, {this, &MainFrameFile::onOpen});
    // The hand-over is tried even when saving was refused; it checks for itself whether unsaved
    // changes remain.
    commands.bind(Command::FileSave, [this] {
        if (maySave()) save();
        handOverHotSeat();
    });
    commands.bind(Command::FileSaveAs, [this] {
        if (maySave()) saveAs();
        handOverHotSeat();
    });
    commands.bind(Command::FileSelection, {this, &MainFrameFile::onSelection});
    commands.bind(Command::FileSnapshot, {this, &MainFrameFile::onSnapshot});
    commands.bind(Command::FileReplay, {this, &MainFrameFile::onReplay});
    commands.bind(Command::FileExit, [this] { onFileExit(); });
}

// --- The menu

bool MainFrameFile::mayReplaceBattle(std::string_view asCaller, std::string_view withoutControl) {
    // A waiting host is refused first, whatever its play mode. Lack of local control does not stop
    // a network host or an e-mail player, who may replace the battle at the opponent's turn too.
    if (waitingForCaller) {
        showRefusal("Waiting for connection from Modem Caller");
    } else if (playMode == PlayMode::NetworkCaller) {
        showRefusal(asCaller);
    } else if (!hasLocalControl() && !isAnyOf(playMode, PlayMode::NetworkHost, PlayMode::Email)) {
        showRefusal(withoutControl);
    } else {
        return true;
    }
    return false;
}

bool MainFrameFile::maySave() {
    if (playMode == PlayMode::NetworkCaller) {
        showRefusal("Modem host is responsible for saving battle file");
    } else if (isPbemNoSave()) {
        showRefusal("File Save has been disabled in this game");
    } else if (isPbemOrHotSeat() && isReplaying()) {
        // The battle is half of the opponent's turn old, and would replace the file that brought that turn.
        showRefusal("Cannot save battle file during replay");
    } else {
        return true;
    }
    return false;
}

void MainFrameFile::onNew() {
    if (mayReplaceBattle("Modem host is responsible for starting scenario",
                         "Cannot start new scenario while under Remote Control")) {
        newFile();
    }
}

void MainFrameFile::onOpen() {
    if (mayReplaceBattle("Modem host is responsible for reading battle file",
                         "Cannot read battle file while under Remote Control")) {
        openFile();
    }
}

void MainFrameFile::onSelection() {
    FileSelDialog dialog(this);
    // The start options are replaced only when the dialog was confirmed and the present play mode
    // could be left, so a cancelled choice changes nothing.
    if (!dialog.runModal() || !leavePlayModeForAnother()) return;
    start = dialog.choice();
    enterStartMode();
}

void MainFrameFile::onSnapshot() {
    const auto file = SaveFileDialog(this, {"BMP Files (*.bmp)|*.bmp|", "bmp", "snapshot.bmp"}).choose();
    if (file && !mapView->saveSnapshot(*file)) showMessage(this, "Error writing snapshot file", "Snapshot Error");
}

void MainFrameFile::onReplay() {
    if (playMode != PlayMode::Normal) {
        showMessage(this, "Cannot replay while using Special modes", "Replay Error");
        return;
    }
    if (!canClose()) return;
    if (const auto file = OpenFileDialog(this, {"Replay Files (*.btr)|*.btr|", "btr"}).choose()) {
        // The replay does not belong to the file that was open, so its path must not stay as the
        // place to save to.
        path.clear();
        startReplay(*file);
    }
}

// --- Starting

bool MainFrameFile::performStartup() {
    // Asks only when the options name neither a special mode nor a file. Cancelling keeps the
    // options as they were.
    if (options.promptForScenario && start.mode == StartMode::Normal && start.file.empty()) {
        FileSelDialog dialog(this);
        if (dialog.runModal()) start = dialog.choice();
    }
    enterStartMode();
    return true;
}

// Runs at startup and again after each choice in the selection dialog.
void MainFrameFile::enterStartMode() {
    waitingForCaller = start.mode == StartMode::NetworkHost;
    switch (start.mode) {
        case StartMode::Normal: break;
        case StartMode::NetworkHost: onHostNetworkGame(); break;
        case StartMode::NetworkCaller: onJoinNetworkGame(); break;
        case StartMode::Email: startEmailPlay(); break;
        case StartMode::HotSeat: onHotSeat(); break;
        case StartMode::Lobby: startLobbyNetworkPlay(); break;
    }
    // Set once more from the result: if hosting did not come about, playMode is not NetworkHost
    // and the menu must not stay blocked.
    waitingForCaller = start.mode == StartMode::NetworkHost && playMode == PlayMode::NetworkHost;
    // A host opens its file when a caller's key arrives, and a caller is sent the battle.
    if (isAnyOf(start.mode, StartMode::NetworkHost, StartMode::NetworkCaller) || playMode == PlayMode::NetworkCaller) {
        return;
    }
    // A saved battle without a name goes on to ask for one, while a new scenario without a name
    // opens nothing.
    if (start.isBattleFile || !start.file.empty()) openStartFile();
}

// An empty name leads to the menu's own handler, which asks for the file but can also refuse.
void MainFrameFile::openStartFile() {
    if (start.file.empty()) {
        start.isBattleFile ? onOpen() : onNew();
    } else if (start.isBattleFile) {
        readBattleFile(start.file);
    } else {
        readScenarioFile(start.file);
    }
}

void MainFrameFile::onEncryptionKeyReceived() {
    // The flag has to be cleared before the file is opened, because onNew and onOpen refuse while
    // it is set. The exchange also makes a later key show just the message.
    if (std::exchange(waitingForCaller, false)) {
        openStartFile();
    } else if (playMode == PlayMode::NetworkHost) {
        showMessage(this, "New encryption key has been received", "Modem Message");
    }
}

// --- A new battle

bool MainFrameFile::onNewDocument() {
    const auto file = OpenFileDialog(this, {"Scenario Files (*.scn)|*.scn|", "scn"}).choose();
    return file && readScenarioFile(*file);
}

bool MainFrameFile::readScenarioFile(const HeapString& file) {
    std::ifstream in = openDataFile(file);
    // Tested before any question is asked or state dropped, so a file that cannot be opened leaves
    // the present battle alone.
    if (!in) {
        showWarning(this, "Unable to open scenario file", "File Read Error");
        return false;
    }
    const NewBattleOptions chosen = askNewBattleOptions();
    rememberRules(chosen.rules);
    // From here on the former battle is given up, even if reading the scenario fails.
    prepareForAnotherBattle();
    path.clear();
    readPemX = readPemY = false;
    setLocalSide(chosen.localSide);

    WaitCursor hourglass;
    HeapString report;
    const bool started = gameState.startScenario(in, chosen.control, chosen.fogOfWar, report, chosen.rules);
    // Needed after a failure too, since startScenario has already worked on the state.
    forgetFormerBattle();
    hourglass.restore();
    if (started) {
        gameState.lossAdjustment = chosen.advantage;
        if (playMode == PlayMode::HotSeat) greetHotSeatPlayer();
    } else {
        resetBattle();
        showWarning(this, "Error reading scenario file", "File Read Error");
    }

    // Comes before onBattleLoaded, which can end an e-mail turn.
    if (isStateSource()) {
        startPbemGame();
        recordFullBattle();
    }
    // A new battle is in no file yet and so counts as unsaved; a failed start leaves nothing to
    // save.
    markChanged(started);
    onBattleLoaded();
    if (!started) return false;
    showCommandReport(report, gameState.clock.sideToMove);
    runIfAiToMove();
    return true;
}

// The dialog results for the single-player and network modes are not tested, as the options are
// read either way. Hot seat begins with both sides under fog, and greetHotSeatPlayer then lifts it
// for the side to move.
NewBattleOptions MainFrameFile::askNewBattleOptions() {
    if (isSinglePlayerMode()) {
        ChooseDialog dialog(this);
        dialog.runModal();
        return dialog.options();
    }
    if (playMode == PlayMode::HotSeat) {
        RuleDialog dialog(this, rememberedRules(), RuleDialog::Access::Editable);
        return {.fogOfWar = {true, true},
                .rules = dialog.runModal() ? dialog.ruleMask() : rememberedRules(),
                .localSide = gameState.firstSide};
    }
    NewModemDialog dialog(this);
    dialog.runModal();
    return dialog.options();
}

// The announcement comes before the fog changes. If side 1 is to move, fog goes off for side 1 and
// on for side 0.
void MainFrameFile::greetHotSeatPlayer() {
    const Side side = gameState.clock.sideToMove;
    announceHotSeatPlayer(side);
    setLocalSide(side);
    gameState.setFogOfWar(side, false);
    gameState.setFogOfWar(otherSide(side), true);
}

// --- Saved battles

FileDialogSpec MainFrameFile::getOpenSpec() {
    FileDialogSpec spec = battleFileSpec(playMode);
    // A default name such as battle.btl is offered for saving only.
    spec.fileName.clear();
    return spec;
}

FileDialogSpec MainFrameFile::getSaveSpec() {
    return battleFileSpec(playMode);
}

void MainFrameFile::readBattleFile(const HeapString& file) {
    const auto found = findDataFile(file);
    std::ifstream in = openDataFile(file);
    if (!found || !in) {
        showWarning(this, "Unable to open battle file", "File Open Error");
        return;
    }
    // The path is set before reading and cleared again on failure, so it does not keep naming a
    // file that was not loaded.
    setPath(found->string());
    if (readBattle(in)) return;
    path.clear();
    showWarning(this, "Error reading battle file", "File Read Error");
}

bool MainFrameFile::readBattle(std::istream& in) {
    prepareForAnotherBattle();
    // A turn file refreshes the frame itself, when its replay is over.
    if (isPbemOrHotSeat()) return readPbemFile(in);

    WaitCursor hourglass;
    const bool read = isNetworkPlay() ? readKeyedBattle(in) : gameState.readState(in, true);
    forgetFormerBattle();
    hourglass.restore();
    // A failed read may leave the state half filled, so it is reset before the frame shows it.
    if (!read) resetBattle();
    const bool bothAutomatic = gameState.isAutomatic(0) && gameState.isAutomatic(1);
    // Two automatic sides are kept only in continuous mode. Otherwise side 1 becomes manual, which
    // leaves a side for the player.
    if (bothAutomatic && !continuousModeArmed) gameState.setManual(1);
    if (isStateSource()) recordFullBattle();
    onBattleLoaded();
    return read;
}

// An empty text means that nothing stands against saving.
HeapString MainFrameFile::writeRefusal() const {
    // Reading it back would keep one place of the unit and lose the other.
    const OobUnit* twice = gameState.unitStandingTwice();
    if (twice == nullptr) return {};
    return joinText("The battle is unsound and was not saved: ", twice->name, " stands in two places.");
}

// Chooses the format by the same tests as readBattle; the two must stay matched or a saved file
// cannot be read back.
bool MainFrameFile::writeBattle(std::ostream& out) {
    if (isPbemOrHotSeat()) return writePbemFile(out);
    const WaitCursor hourglass;
    return isNetworkPlay() ? writeKeyedBattle(out) : gameState.writeState(out);
}

// Shared by scenarios and saved battles, and called before the state is overwritten.
void MainFrameFile::prepareForAnotherBattle() {
    endReplay();
    pbemControlEnded = false;
    clearCommandDisplay();
}

// --- Handing over

bool MainFrameFile::onBattleLoaded() {
    if (!MainFrameView::onBattleLoaded()) return false;
    endEmailTurn();
    return true;
}

bool MainFrameFile::endPhase(bool record) {
    if (!MainFrameView::endPhase(record)) return false;
    endEmailTurn();
    if (isHotSeatTurnOver()) {
        // Makes the end of the turn count as unsaved. If the save does not clear the flag,
        // handOverHotSeat stops and the battle stays loaded.
        changed = true;
        save();
        handOverHotSeat();
    }
    return true;
}

bool MainFrameFile::isHotSeatTurnOver() const {
    return playMode == PlayMode::HotSeat && !hasLocalControl() && !isReplaying();
}

// Passes the turn by reading the saved file back as the next player would. Without a path, or with
// unsaved changes, that would lose the turn, so nothing happens.
void MainFrameFile::handOverHotSeat() {
    if (!isHotSeatTurnOver() || changed || path.empty()) return;
    // A copy is needed, because readBattleFile changes path while it still uses its argument.
    const HeapString saved = path;
    resetBattle();
    readBattleFile(saved);
}

}  // namespace dunmarch

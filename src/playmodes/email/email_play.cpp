/*
 * Runs the exchange of turn files in e-mail and hot-seat games, and reads and writes the keyed
 * battle of a network game. Writing packs the battle's state and the turn's log into a TurnFile.
 * Reading checks the side's key, unpacks battle and log into work files, and then either resumes a
 * turn in progress or offers the opponent's replay before the new turn begins. The battle waits in
 * its work file until loadPbemBattle reads it, and turnFileSide keeps the side that plays on.
 */
#include <filesystem>
#include <sstream>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "playmodes/dialogs/mode_dialogs.h"
#include "playmodes/email/keyed_battle_image.h"
#include "playmodes/email/turn_file.h"
#include "playmodes/main_frame_mode.h"

namespace dunmarch {
namespace {

/// Holds a turn file's battle while its replay is watched.
constexpr const char* receivedBattleFile = "pbemail.xxx";

/// Both players must have the same.
std::string scramblerKey() {
    constexpr std::string_view usualKey = "Fen&Dyke_7march";
    return profileString("Options", "scramblerKey", usualKey);
}

std::string readAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool writeWorkFile(const char* name, const std::string& text) {
    std::ofstream file(name, std::ios::binary);
    // The flush brings out a failed write now, while good() can still report it.
    return (file << text).flush().good();
}

}  // namespace

void MainFrameMode::startPbemGame() {
    // Keys of an earlier game must not pass into this one.
    sideKeys = {};
    pbemControlEnded = false;
    if (isPbemOrHotSeat()) openLogStream(logFileName);
}

// --- Writing a turn file

bool MainFrameMode::writePbemFile(std::ostream& out) {
    TurnFile file;
    if (isPbemEncrypted()) {
        file.kind = isPbemNoSave() ? TurnFile::Kind::ScrambledNoSave : TurnFile::Kind::Scrambled;
        // Asked for once per game, as a key that is set is kept. Cancel leaves it empty, and
        // checkSideKey then lets the file open without a question.
        if (sideKeys[localSide].empty()) sideKeys[localSide] = KeyDialog(this, localSide).ask().value_or("");
        file.sideKeys = sideKeys;
    }
    file.handsOver = !hasLocalControl() && !isPbemLocal();
    // If side 0 saves while side 1 is to move, the file hands over and names side 1. A save in
    // side 0's own turn names side 0 and is resumed later.
    file.side = file.handsOver ? otherSide(localSide) : localSide;

    std::ostringstream battle;
    std::ifstream log(logFileName, std::ios::binary);
    // The log is read back from disk through a second stream, so logStream must be flushed first
    // or its latest records would be missing from the file.
    if (!gameState.writeState(battle) || !logStream.is_open() || !logStream.flush() || !log) return false;
    file.battle = std::move(battle).str();
    file.log = readAll(log);
    file.write(out, scramblerKey());
    return out.good();
}

void MainFrameMode::onFileWritten() {
    if (playMode != PlayMode::Email) return;
    if (pbemControlEnded && localSide != gameState.clock.sideToMove) {
        showMessage(this, "End of Play-by-Email game", "PBEM Message");
    } else if (!hasLocalControl() && !isPbemLocal()) {
        showMessage(this, "Battle file is ready to be E-Mailed to your opponent", "PBEM Message");
    }
}

// --- Reading a turn file

bool MainFrameMode::readPbemFile(std::istream& in) {
    // A running replay must end before its work files are overwritten.
    endReplay();
    pbemControlEnded = false;
    const std::optional<TurnFile> file = TurnFile::read(in, scramblerKey());
    // Remembered so that isPbemEncrypted and isPbemNoSave keep later saves as strict as the file
    // received, whatever the options say.
    readPemX = file && file->kind != TurnFile::Kind::Plain;
    readPemY = file && file->kind == TurnFile::Kind::ScrambledNoSave;
    sideKeys = file ? file->sideKeys : PerSide<HeapString>{};
    // checkSideKey looks up the key by localSide, so the side must be set before the test below.
    if (file) localSide = turnFileSide = file->side;

    // The order matters: with a wrong key nothing is unpacked, and the work files stay as they
    // were.
    if (!file || !checkSideKey() || !unpackTurnFile(*file)) {
        resetBattle();
        return false;
    }
    if (playMode == PlayMode::HotSeat) announceHotSeatPlayer(localSide);
    return file->handsOver ? offerReplay() : loadPbemBattle(TurnStart::Resume);
}

void MainFrameMode::announceHotSeatPlayer(Side side) {
    if (mapView->beepOnError) beep();
    showMessage(this, formatText("Ready for %s player", sideName(side)), "Hot-Seat Play");
}

bool MainFrameMode::checkSideKey() {
    // Cancel gives no value, which never equals a key, so it fails like a wrong one.
    if (sideKeys[localSide].empty() || KeyDialog(this, localSide).ask() == sideKeys[localSide]) return true;
    pbemControlEnded = true;
    return false;
}

bool MainFrameMode::unpackTurnFile(const TurnFile& file) {
    // The seed comes from the file's own characters, so opening the same file again repeats the
    // same random numbers.
    reseedRandom(file.seed);
    // Closed first, because the file's log is about to replace the one that this stream writes.
    logStream.close();
    return writeWorkFile(receivedBattleFile, file.battle) && writeWorkFile(logFileName, file.log);
}

bool MainFrameMode::offerReplay() {
    const Answer answer = askYesNoCancel(
        this, formatText("Do you want to see the %s battle replay?", sideName(otherSide(localSide))), "Replay Message");
    if (answer == Answer::Yes) {
        // The battle is not loaded yet. It stays in its work file while the log that was just
        // unpacked is played.
        startReplay(logFileName);
        return true;
    }
    // Cancel drops the battle in an e-mail game only; in hot-seat play it goes on to load the
    // turn, as No does.
    if (answer == Answer::Cancel && playMode == PlayMode::Email) {
        discardPbemBattle();
        discardBattle();
        return true;
    }
    if (answer == Answer::No) playBackgroundSound();
    return loadPbemBattle(TurnStart::WithoutReplay);
}

void MainFrameMode::discardPbemBattle() {
    // With an error code, remove() does not throw when the file is missing or cannot be removed.
    std::error_code ignored;
    std::filesystem::remove(receivedBattleFile, ignored);
}

bool MainFrameMode::loadPbemBattle(TurnStart start) {
    // The replay may have left anything in these two.
    localSide = turnFileSide;
    pbemControlEnded = false;
    // Taken before the battle is read, since that replaces what the replay left on view.
    const HexCoord watchedHex = hotSpot();

    std::ifstream in(receivedBattleFile, std::ios::binary);
    if (!readForeignBattle(in, /*upgrade=*/true)) return false;
    discardPbemBattle();

    if (start == TurnStart::Resume) {
        // Appending keeps the records of the turn so far, so the finished log covers the whole
        // turn.
        openLogStream(logFileName, std::ios::app);
        onBattleLoaded();
    } else {
        beginReceivedTurn(start == TurnStart::AfterReplay ? watchedHex : noHex);
    }
    return true;
}

/// Shows the hex or, when it is not on the map, the player's forces.
void MainFrameMode::beginReceivedTurn(HexCoord hex) {
    // Both values are copied first, since the loop overwrites them as it swaps: fog on side 0 only
    // becomes fog on side 1 only.
    const PerSide<bool> fogged{gameState.sidePlaysUnderFog(0), gameState.sidePlaysUnderFog(1)};
    for (Side side : bothSides) gameState.setFogOfWar(side, fogged[otherSide(side)]);
    openLogStream(logFileName);
    // Goes into the log just opened, ahead of the records of the new turn.
    recordFullBattle();

    // Not the layers above: they would take the phase's strategy decisions before it has begun.
    MainFrameMode::onBattleLoaded();
    if (gameState.map.contains(hex)) selectHexAndScroll(hex, ScrollGoal::Centred);
    beginPhase();
    // The local side has no move to make, so getStatusCaption shows the battle as completed and
    // onFileWritten announces the end of the game.
    if (playMode == PlayMode::Email && localSide != gameState.clock.sideToMove) pbemControlEnded = true;
    if (gameState.isDecisiveResult()) playNuclearTermination();
}

// --- The saved battle of a network game

bool MainFrameMode::writeKeyedBattle(std::ostream& out) {
    std::ostringstream text;
    // The side goes on a line of its own before the state; readKeyedBattle must take it off before
    // readState.
    if (!gameState.writeState(text << localSide << '\n')) return false;
    return (out << xorWithKey(std::move(text).str(), battleKey)).good();
}

bool MainFrameMode::readKeyedBattle(std::istream& in) {
    const std::string bytes = readAll(in);
    std::istringstream text(xorWithKey(bytes, battleKey));
    Side side = noSide;
    // A wrong key mostly shows here, as unprintable bytes or an invalid side, before any of the
    // state is read.
    if (!isPrintableAfterXor(bytes, battleKey) || !readField(text, side) || !isSide(side)) {
        resetBattle();
        return false;
    }
    // When the saved side differs from the current one, the roster is swapped so that the players
    // stay with their sides.
    if (std::exchange(localSide, side) != side) swapRosterSides();
    return gameState.readState(text, /*upgrade=*/true);
}

}  // namespace dunmarch

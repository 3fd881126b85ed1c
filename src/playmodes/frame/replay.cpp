/*
 * Plays a battle back record by record: `replayStep` reads one, `dispatchGameMessage` applies it,
 * and `continueReplay` starts the timer for the next. An open `replayStream` is what marks a
 * replay as active, even when the timer is stopped. All endings pass through `closeReplay`; they
 * differ in whether an e-mail or hot-seat battle is then discarded or loaded for play.
 */
#include "model/base/data_file.h"
#include "platform/message_box.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_decoder.h"
#include "playmodes/messages/replay_file.h"
#include "shell/dialogs/report_dialog.h"

namespace dunmarch {

void MainFrameMode::startReplay(const HeapString& file) {
    endReplay();
    replayStream = openDataFile(file);
    if (!isReplaying()) {
        showMessage(this, "Error opening replay file", "Replay Error");
        return;
    }
    pbemControlEnded = false;
    replayReportsShown = true;
    continueReplay(0);
}

void MainFrameMode::replayStep() {
    replayHourglass.reset();
    if (const auto record = readReplayRecord(replayStream)) {
        dispatchGameMessage(*record);
    } else {
        finishReplay();
    }
}

// Network messages come this way too: without an open replay, `continueReplay` and
// `failReplayRecord` return at once, so the message is just applied.
void MainFrameMode::dispatchGameMessage(std::string_view message, PlayerId sender) {
    // In milliseconds: half a second after a record that showed something, none after the others.
    constexpr int timeToWatch = 500;
    switch (MessageDecoder(*this, sender).apply(message)) {
        case MessageDecoder::Result::Done: continueReplay(0); break;
        case MessageDecoder::Result::Shown: continueReplay(timeToWatch); break;
        case MessageDecoder::Result::Failed: failReplayRecord(); break;
    }
}

void MainFrameMode::continueReplay(int delay) {
    if (!isReplaying()) return;
    if (delay != 0) replayHourglass.emplace();
    replayTimer.start(delay);
}

void MainFrameMode::failReplayRecord() {
    if (!isReplaying()) return;
    showWarning(this, "Error reading from replay file", "Replay Error");
    finishReplay();
}

void MainFrameMode::showReplayReport(std::string_view text) {
    if (!replayReportsShown || isMinimized()) return;
    ReportOKDialog box(this, ReportOKDialog::Kind::ModalWithCancel);
    box.setReport(text, "Report");
    // The modal box runs its own event loop, so the replay may have ended before it returns.
    if (box.runModal() || !isReplaying()) return;
    replayReportsShown = false;
    reportDelayPushed = true;
    pushReportDelay(0);
}

// --- Ending

void MainFrameMode::suspendReplay() {
    replayTimer.stop();
    replayHourglass.reset();
    // The exchange clears the flag, so suspending and later closing the replay pops the delay only
    // once.
    if (std::exchange(reportDelayPushed, false)) popReportDelay();
}

void MainFrameMode::closeReplay() {
    suspendReplay();
    replayStream.close();
    // The battle was kept at the recording's version only to read its messages.
    gameState.version = GameState::latestVersion;
}

void MainFrameMode::endReplay() {
    if (!isReplaying()) return;
    closeReplay();
    if (isPbemOrHotSeat()) discardPbemBattle();
}

void MainFrameMode::stopReplayOnEscape() {
    if (isPbemOrHotSeat()) {
        playOnAfterReplay();
    } else {
        // The stream stays open, so `onRestartReplay` can resume.
        suspendReplay();
    }
}

void MainFrameMode::finishReplay() {
    if (!isMinimized()) showMessage(this, "End of Battle Replay", "Replay Message");
    playOnAfterReplay();
}

void MainFrameMode::playOnAfterReplay() {
    closeReplay();
    if (isPbemOrHotSeat() && !loadPbemBattle(TurnStart::AfterReplay)) {
        // The battle was not read, so a later save must not go to its file.
        path.clear();
        showWarning(this, "Error reading battle file", "File Read Error");
    }
}

}  // namespace dunmarch

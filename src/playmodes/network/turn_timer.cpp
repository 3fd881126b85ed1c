/*
 * Runs the time limit of a turn in two stages: first all but the last minute, then the last minute
 * itself. The icon in the status bar is the state that tells them apart, so whatever resets it
 * also resets the stage. Only a computer with command control starts the countdown, and the other
 * computers hear of the last minute by message.
 */
#include <chrono>

#include "playmodes/dialogs/mode_dialogs.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"

namespace dunmarch {

using std::chrono::milliseconds;
using std::chrono::minutes;

void MainFrameMode::onSetTimer() {
    if (!transport) {
        showRefusal("Timer can only be established under network play");
    } else if (playMode != PlayMode::NetworkHost) {
        showRefusal("Only the host can establish timer");
    } else if (TimerDialog dialog(this, timerMinutes); dialog.runModal()) {
        timerMinutes = dialog.minutes();
        updateTurnTimer();
        encoder->sendTimerSet(timerMinutes);
    }
}

void MainFrameMode::updateTurnTimer() {
    turnTimer.stop();
    // Noted for onRosterChanged, which compares against it to see whether the countdown must start
    // afresh.
    hadCommandControl = hasCommandControl();
    if (playMode == PlayMode::Normal) {
        statusBar->setControlIcon(ControlIcon::None);
        return;
    }
    statusBar->setControlIcon(hasLocalControl() ? ControlIcon::Local : ControlIcon::Remote);
    if (hadCommandControl && timerMinutes > 0) {
        constexpr milliseconds longestTimer(std::numeric_limits<int>::max());
        // With 10 minutes set, this waits 9 and onTimerTick adds the last one; with 1 set, it
        // waits 0 and the last minute begins at once. The cap keeps the milliseconds within an
        // int, which holds about 35,791 minutes.
        turnTimer.start(std::min<milliseconds>(minutes(timerMinutes - 1), longestTimer));
    }
}

void MainFrameMode::onTimerTick() {
    // A last-minute icon means that this is the second tick, and the time is up.
    if (isAnyOf(statusBar->controlIcon(), ControlIcon::LocalLastMinute, ControlIcon::RemoteLastMinute)) {
        if (!pbemControlEnded) endPhase(/*record=*/true);
        return;
    }
    showLastMinute();
    turnTimer.start(minutes(1));
    encoder->sendTimerWarning();
}

void MainFrameMode::showLastMinute() {
    statusBar->setControlIcon(hasLocalControl() ? ControlIcon::LocalLastMinute : ControlIcon::RemoteLastMinute);
}

}  // namespace dunmarch

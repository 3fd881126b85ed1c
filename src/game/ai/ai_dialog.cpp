/*
 * Shows the computer's actions one at a time and calls `confirmCallback` when the player or the
 * timer accepts one. `showText` sets `pending`, and the Step button and the timer both end in
 * `onOk`, which clears it and calls back; the callback may show the next text at once. The pace
 * lies in `delayMs`, which the speed methods halve, double, reset or set to 0 for a hidden run.
 */
#include "game/ai/ai_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <utility>

#include "ai/ai_move_layer.h"
#include "shell/frame/report_text.h"

namespace dunmarch {

AIDialog::AIDialog(QWidget* parent)
    : Dialog(parent, "AIDialog", "A/I Action Dialog"), edit(body().add("action", new QPlainTextEdit)) {
    setWindowModality(Qt::WindowModal);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedSize(460, 130);
    okButton()->setText("&Step");
    runButton = addButton("run", "&Run", {this, &AIDialog::onRunPause});
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { onTimer(); });
    connect(findChild<QPushButton*>("help"), &QPushButton::clicked, &timer, &QTimer::stop);
}

void AIDialog::onInitDialog() {
    adjustSize();
    positionBottomRight();
}

void AIDialog::positionBottomRight() {
    const QRect screenArea = parentWidget()->screen()->geometry();
    const QSize outside = outsideSize();
    // `right()` and `bottom()` name the last pixel inside the screen, hence the + 1. On a screen
    // 1920 wide that starts at 0, a window 480 wide goes to 1919 + 1 - 480 - 20 = 1420.
    move(screenArea.right() + 1 - outside.width() - 20, screenArea.bottom() + 1 - outside.height() - 60);
}

void AIDialog::showText(std::string_view text, bool cancelEnabled) {
    pending = hasShownText = true;
    const bool passesUnseen = isRunning && text == hiddenMoveText;
    // Even a delay of 0 goes through the timer, so the next action starts from the event loop and
    // a long run does not nest callback within callback.
    if (isRunning) timer.start(passesUnseen ? 0 : delayMs);
    if (passesUnseen || delayMs == 0) return;

    const ReportDetails details = isRunning ? ReportDetails::Dropped : ReportDetails::Shown;
    edit->setPlainText(toQString(reportBoxText(resolveAlternatives(text, Alternative::First), details)));
    cancelButton()->setEnabled(cancelEnabled);
    showModeless();
    // The window's frame is known only once it is shown.
    if (!std::exchange(positioned, true)) positionBottomRight();
}

void AIDialog::dismiss() {
    pending = false;
    timer.stop();
    hide();
}

void AIDialog::onTimer() {
    // A hidden run waits while the player is in some other dialog.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != this) {
        timer.start(100);
    } else {
        onOk();
    }
}

void AIDialog::onOk() {
    // Cleared before the callback, so that one text is confirmed once. If it is set again
    // afterwards, the callback has shown a new text and the window must stay.
    if (!std::exchange(pending, false)) return;
    timer.stop();
    // The window stays up between actions, so that it does not flicker.
    confirmCallback();
    if (!pending) hide();
}

void AIDialog::onCancel() {
    if (!pending || !cancelButton()->isEnabled()) return;
    // Dismissed first, because the callback may show a new text, which dismissing afterwards would
    // drop.
    dismiss();
    cancelCallback();
}

// --- Speed

void AIDialog::onRunPause() {
    timer.stop();
    isRunning = !isRunning;
    runButton->setText(isRunning ? "&Pause" : "&Run");
    // Starting to run also accepts the action on show; pausing leaves it waiting.
    if (isRunning) onOk();
}

void AIDialog::run(bool skipWait) {
    if (!hasShownText) return;
    if (!isRunning) {
        onRunPause();
    } else if (skipWait) {
        onOk();
    }
}

void AIDialog::runHidden() {
    delayMs = 0;
    hide();
    run(true);
}

void AIDialog::runFaster() {
    // Stops at 1, since halving that would give 0, the value of a hidden run. From 1000 the delays
    // are 500, 250, 125, 62 and so on.
    if (delayMs > 1) delayMs /= 2;
    run(true);
}

void AIDialog::runNormalSpeed() {
    // Compares the former delay: coming from 4000 the run goes on at once, while from 250 the
    // short wait under way simply runs out.
    run(std::exchange(delayMs, normalDelay) > normalDelay);
}

void AIDialog::runSlower() {
    // Doubling 0 leaves 0, so a hidden run comes back into view through `runNormalSpeed` and not
    // from here.
    if (delayMs < longestDelay) delayMs *= 2;
    run(false);
}

void AIDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F5: runSlower(); break;
        case Qt::Key_F6: runNormalSpeed(); break;
        case Qt::Key_F7: runFaster(); break;
        case Qt::Key_F8: runHidden(); break;
        default: Dialog::keyPressEvent(event);
    }
}

}  // namespace dunmarch

#pragma once

#include <QTimer>

#include "platform/dialog.h"

class QPlainTextEdit;

namespace dunmarch {

/// Shows each action of the computer and sets its pace: step by step, running by a timer, or running hidden. While it
/// shows, the main window takes no input.
class AIDialog : public Dialog {
public:
    explicit AIDialog(QWidget* parent);

    /// Waits to be confirmed or cancelled, once.
    void showText(std::string_view text, bool cancelEnabled);
    /// Drops what waits, and hides.
    void dismiss();
    bool isPending() const { return pending; }

    void runHidden();
    void runFaster();
    void runNormalSpeed();
    void runSlower();

    bool running() const { return isRunning; }
    /// Between actions, in milliseconds; 0 when hidden.
    int delay() const { return delayMs; }

    Callback confirmCallback;
    Callback cancelCallback;

protected:
    void onInitDialog() override;
    void onOk() override;
    void onCancel() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int normalDelay = 1000;
    static constexpr int longestDelay = 16000;

    /// Out of the way of the map, and clear of a task bar along the bottom of the screen.
    void positionBottomRight();
    void onRunPause();
    void onTimer();
    /// Starts running; one that runs already goes on at once when `skipWait` is set.
    void run(bool skipWait);

    QPlainTextEdit* edit;
    QPushButton* runButton;
    QTimer timer;
    int delayMs = normalDelay;
    bool isRunning = false;
    bool pending = false;
    bool hasShownText = false;
    /// Placed in the corner once; after that it stays where the player puts it.
    bool positioned = false;
};

}  // namespace dunmarch

#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmarch {

/// Plays the user for modal dialogs, message boxes and file dialogs while it lives, so that no test waits for one.
///
///     ModalScript script;
///     script.answerBox("Yes").chooseFile("battle.btl");
///     script.answer("TimerDialog", [](QDialog& dialog) { child<QSpinBox>(dialog, "minutes").setValue(5); });
///     frame.close();
///     EXPECT_THAT(script.texts(), ElementsAre("Do you want to save the current file?"));
///
/// The answers are used in order. An unexpected dialog fails the test and is cancelled; so does an answer left over.
class ModalScript {
public:
    using Action = std::function<void(QDialog&)>;

    struct Shown {
        std::string name;  ///< The object name; "MessageBox" for a message box.
        std::string caption;
        std::string text;  ///< Of a message box; of another dialog, its labels' texts, a line each.
    };

    ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;
    ~ModalScript();

    /// Expects the dialog with this object name, runs `action` on it, and then presses OK if it is still open.
    ModalScript& answer(std::string name, Action action = {});
    /// The same, ending with Escape.
    ModalScript& cancel(std::string name, Action action = {});
    /// Expects a dialog that closes by itself or by `action`.
    ModalScript& watch(std::string name, Action action = {});
    /// Expects a message box and presses the button with this text.
    ModalScript& answerBox(std::string button = "OK");
    /// Expects a file dialog and enters the name. A question about overwriting is a box of its own.
    ModalScript& chooseFile(std::string path);
    ModalScript& cancelFile();
    /// From now on whatever no answer expects is accepted (OK or Yes; a file dialog is cancelled) without failing.
    ModalScript& acceptOthers();

    /// Every modal window so far, in order.
    const std::vector<Shown>& shown() const { return log; }
    std::vector<std::string> names() const;
    /// The texts of the message boxes among them.
    std::vector<std::string> texts() const;
    void forgetShown() { log.clear(); }

private:
    struct Step {
        std::string name;
        Action action;
    };
    struct Open {
        QPointer<QDialog> dialog;
        QElapsedTimer since;
    };

    void poll();
    void handle(QDialog& dialog);

    std::deque<Step> steps;
    std::vector<Shown> log;
    /// Dialogs that were answered and have not closed yet.
    std::vector<Open> answered;
    bool acceptsOthers = false;
    QTimer timer;
};

/// The control with this object name. Throws, failing the test, when there is none.
template <class Control>
Control& child(const QObject& parent, const char* name) {
    auto* control = dynamic_cast<Control*>(parent.findChild<QObject*>(name));
    if (control == nullptr) throw std::runtime_error(std::string("No control of that type is named ") + name);
    return *control;
}

/// Clicks the button, check box or radio button with this object name.
void click(const QObject& parent, const char* name);

/// Handles events until `condition` holds. False when it still does not after a generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

}  // namespace dunmarch

/*
 * Answers modal dialogs from inside the event loop that shows them. A timer polls for the active
 * modal widget; a new one is noted in `answered` and passed on by a zero-delay call to `handle`,
 * which logs it and uses up the front step if the names match. A dialog that matches no step is
 * accepted or fails the test. The expecting methods all end in `watch`; `answer` and `cancel`
 * first wrap the action so that the dialog is closed after it. Nothing happens unless events are
 * being processed.
 */
#include "support/gui/modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "platform/text.h"

namespace dunmarch {
namespace {

constexpr int patienceMilliseconds = 20'000;
const std::string messageBox = "MessageBox";
const std::string anyFileDialog = "FileDialog";

ModalScript::Shown describe(const QDialog& dialog) {
    const std::string caption = toBytes(dialog.windowTitle());
    // A message box goes by the fixed name, whatever its object name, so that the steps of
    // `answerBox` match it.
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) return {messageBox, caption, toBytes(box->text())};

    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) lines << label->text();
    return {toBytes(dialog.objectName()), caption, toBytes(lines.join('\n'))};
}

bool press(QDialog& box, std::string_view text) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        // `text()` returns a copy, so taking out the shortcut mark leaves the button as it is:
        // "&Yes" matches "Yes".
        if (button->text().remove('&') == toQString(text)) {
            button->click();
            return true;
        }
    }
    return false;
}

// The file dialog is tested first because it must be rejected, not accepted. A message box with
// neither OK nor Yes falls through to plain acceptance.
void acceptAnything(QDialog& dialog) {
    if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
        dialog.reject();
    } else if (qobject_cast<QMessageBox*>(&dialog) == nullptr || !(press(dialog, "OK") || press(dialog, "Yes"))) {
        dialog.accept();
    }
}

ModalScript::Action endedBy(ModalScript::Action action, void (QDialog::*end)()) {
    return [action = std::move(action), end](QDialog& dialog) {
        if (action) action(dialog);
        // The action may have closed the dialog already; ending it again would overwrite its
        // result.
        if (dialog.isVisible()) (dialog.*end)();
    };
}

}  // namespace

ModalScript::ModalScript() {
    timer.callOnTimeout([this] { poll(); });
    timer.start(1);
}

// Steps leave the queue as they are used, so what remains was never shown.
ModalScript::~ModalScript() {
    for (const Step& step : steps) ADD_FAILURE() << "Expected, but never shown: " << step.name;
}

ModalScript& ModalScript::answer(std::string name, Action action) {
    return watch(std::move(name), endedBy(std::move(action), &QDialog::accept));
}

ModalScript& ModalScript::cancel(std::string name, Action action) {
    return watch(std::move(name), endedBy(std::move(action), &QDialog::reject));
}

ModalScript& ModalScript::watch(std::string name, Action action) {
    steps.push_back({std::move(name), std::move(action)});
    return *this;
}

ModalScript& ModalScript::answerBox(std::string button) {
    // Built on `cancel`, so a box without that button fails the expectation and is then rejected
    // instead of blocking the test.
    return cancel(messageBox, [button = std::move(button)](QDialog& box) {
        EXPECT_TRUE(press(box, button)) << "No button " << button << " in: " << describe(box).text;
    });
}

ModalScript& ModalScript::chooseFile(std::string path) {
    // If the dialog refuses the name and stays open after `accept`, the wrapper from `cancel`
    // rejects it.
    return cancel(anyFileDialog, [path = std::move(path)](QDialog& dialog) {
        child<QLineEdit>(dialog, "fileNameEdit").setText(toQString(path));
        dialog.accept();
    });
}

ModalScript& ModalScript::cancelFile() {
    return cancel(anyFileDialog);
}

ModalScript& ModalScript::acceptOthers() {
    acceptsOthers = true;
    return *this;
}

std::vector<std::string> ModalScript::names() const {
    std::vector<std::string> result;
    result.reserve(log.size());
    for (const Shown& window : log) result.push_back(window.name);
    return result;
}

std::vector<std::string> ModalScript::texts() const {
    std::vector<std::string> result;
    for (const Shown& window : log) {
        if (window.name == messageBox) result.push_back(window.text);
    }
    return result;
}

void ModalScript::poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The computer's action box only holds its window still: nothing waits for it.
    if (dialog == nullptr || dialog->objectName() == "AIDialog") return;

    // A dialog already in the list is not handled twice; it is only timed until it closes.
    const auto open = std::ranges::find_if(answered, [&](const Open& entry) { return entry.dialog == dialog; });
    if (open == answered.end()) {
        answered.push_back({dialog, {}});
        answered.back().since.start();
        // The same dialog may be run again before the next poll.
        const auto forget = [this, dialog] {
            // Also drops entries whose dialog was deleted, since their QPointer has become null.
            std::erase_if(answered, [&](const Open& entry) { return entry.dialog == dialog || !entry.dialog; });
        };
        // With `timer` as the context, the connection ends with the script, so `this` cannot
        // dangle. Single-shot, because each new showing of the same dialog connects again.
        QObject::connect(dialog, &QDialog::finished, &timer, forget, Qt::SingleShotConnection);
        // Not from within this timer, which must go on firing for the boxes that an answer opens.
        QTimer::singleShot(0, &timer, [this, shown = QPointer(dialog)] {
            // The dialog may have closed or been deleted between the poll and this call.
            if (shown && shown->isVisible()) handle(*shown);
        });
    } else if (open->since.hasExpired(patienceMilliseconds)) {
        ADD_FAILURE() << "Still open after its answer: " << describe(*dialog).name;
        dialog->done(QDialog::Rejected);
    }
}

void ModalScript::handle(QDialog& dialog) {
    const Shown window = describe(dialog);
    // Logged before the action runs, so that boxes the action opens come after it in the log.
    log.push_back(window);

    const bool isFileDialog = qobject_cast<QFileDialog*>(&dialog) != nullptr;
    if (!steps.empty() &&
        (steps.front().name == window.name || (isFileDialog && steps.front().name == anyFileDialog))) {
        // Taken out and popped before it runs: the action may open another dialog, and the nested
        // `handle` must find the next step at the front.
        const Action action = std::move(steps.front().action);
        steps.pop_front();
        // `child` throws when a control is absent. Caught here, that becomes a test failure and
        // does not pass through Qt's event loop.
        try {
            if (action) action(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << window.name << ": " << error.what();
            dialog.done(QDialog::Rejected);
        }
    } else if (acceptsOthers) {
        acceptAnything(dialog);
    } else {
        ADD_FAILURE() << "Unexpected " << window.name << " \"" << window.caption << "\": " << window.text;
        dialog.done(QDialog::Rejected);
    }
}

void click(const QObject& parent, const char* name) {
    child<QAbstractButton>(parent, name).click();
}

// Events are processed during the wait, so a living ModalScript goes on answering dialogs.
bool waitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, patienceMilliseconds);
}

}  // namespace dunmarch

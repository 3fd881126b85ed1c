#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/pause.h"
#include "platform/text.h"

namespace dunmarch {
namespace {

int runBox(QWidget* owner, std::string_view text, std::string_view caption, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, caption.empty() ? QApplication::applicationName() : toQString(caption), {}, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);

    // A box may interrupt work that shows the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int button = box.exec();
    QApplication::restoreOverrideCursor();
    updateWindows();
    return button;
}

}  // namespace

void showMessage(QWidget* owner, std::string_view text, std::string_view caption) {
    runBox(owner, text, caption, QMessageBox::NoIcon);
}

void showWarning(QWidget* owner, std::string_view text, std::string_view caption) {
    runBox(owner, text, caption, QMessageBox::Warning);
}

bool askYesNo(QWidget* owner, std::string_view question, std::string_view caption) {
    return runBox(owner, question, caption, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool askOkCancel(QWidget* owner, std::string_view question, std::string_view caption) {
    return runBox(owner, question, caption, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

Answer askYesNoCancel(QWidget* owner, std::string_view question, std::string_view caption) {
    switch (runBox(owner, question, caption, QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

void beep() {
    QApplication::beep();
}

}  // namespace dunmarch

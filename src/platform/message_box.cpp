#include "platform/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/pause.h"
#include "platform/text.h"

namespace dunmarch {
namespace {

// Room that a window frame takes beside its caption: the icon and the buttons of the title bar.
constexpr int titleBarRoom = 96;

// A box sizes itself to its text alone, so a short answer such as the odds of an assault would leave a box so narrow
// that the window frame cuts its caption short.
void makeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;

    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int runBox(QWidget* owner, std::string_view text, std::string_view caption, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, caption.empty() ? QApplication::applicationName() : toQString(caption), {}, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    makeRoomForCaption(box);
    // As the buttons of the other dialogs.
    for (QAbstractButton* button : box.buttons()) button->setIcon({});
    // A box that pops up over a chat window or a report would else leave the keyboard there, when the window manager
    // takes that window's own request to be activated after the box has come.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });

    // A box may interrupt work that shows the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int button = box.exec();
    QApplication::restoreOverrideCursor();
    updateWindows();
    repaintUncovered(box.frameGeometry());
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

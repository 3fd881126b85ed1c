#include "playmodes/dialogs/comm_dialog.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace dunmarch {
namespace {

constexpr int longestText = 1023;
constexpr int flashTime = 100;

}  // namespace

CommDialog::CommDialog(QWidget* parent)
    : Dialog(parent, "CommDialog", "Comm Dialog", Buttons::None),
      history(body().add("history", new QPlainTextEdit)),
      input(body().textField("input")),
      sideOnlyBox(body().checkBox("sideOnly", "Send to my side only")) {
    history->setReadOnly(true);
    history->setFocusPolicy(Qt::ClickFocus);
    input->setMaxLength(longestText);
    connect(input, &QLineEdit::returnPressed, this, &CommDialog::accept);
    // A line from another player must not take the keyboard from the map.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void CommDialog::onInitDialog() {
    positionAtThreeQuarters();
    input->setFocus();
}

void CommDialog::onOk() {
    outgoing = (sideOnly() ? "(" + playerName + ")" : playerName) + ": " + toBytes(input->text());
    input->clear();
    appendChat(outgoing);
    onSend();
}

void CommDialog::appendChat(std::string_view text) {
    show();
    QString lines = history->toPlainText();
    if (!lines.isEmpty()) lines += '\n';
    history->setPlainText((lines + toQString(text)).right(longestText));
    history->moveCursor(QTextCursor::End);
    QApplication::alert(this, flashTime);
}

}  // namespace dunmarch

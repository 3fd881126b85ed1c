#include "playmodes/dialogs/comm_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

namespace dunmarch {
namespace {

constexpr int longestText = 1023;
/// Counts two characters against the history's length.
constexpr const char* lineEnd = "\r\n";
constexpr int flashTime = 100;

/// Those that another computer can call: loopback only when there is nothing else, and no IPv6 link-local address,
/// which would need the name of the caller's own interface.
QStringList callableAddresses(const QList<QHostAddress>& addresses) {
    QList<QHostAddress> callable;
    for (const QHostAddress& address : addresses) {
        const bool linkLocal6 = address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal();
        if (!address.isLoopback() && !linkLocal6) callable.push_back(address);
    }
    if (callable.isEmpty()) {
        std::ranges::copy_if(addresses, std::back_inserter(callable), &QHostAddress::isLoopback);
    }
    // IPv4 first, as the shorter to type.
    std::ranges::stable_partition(
        callable, [](const QHostAddress& address) { return address.protocol() == QAbstractSocket::IPv4Protocol; });
    QStringList texts;
    for (QHostAddress address : callable) {
        address.setScopeId({});
        if (!texts.contains(address.toString())) texts.push_back(address.toString());
    }
    return texts;
}

}  // namespace

CommDialog::CommDialog(QWidget* parent)
    : Dialog(parent, "CommDialog", "Comm Dialog", Buttons::None),
      whereToCall(body().paragraph("", "whereToCall")),
      history(body().add("history", new QPlainTextEdit)),
      input(body().textField("input")),
      sideOnlyBox(body().checkBox("sideOnly", "Send to my side only")) {
    whereToCall->setTextInteractionFlags(Qt::TextSelectableByMouse);
    whereToCall->hide();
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

void CommDialog::showWhereToCall(const QList<QHostAddress>& addresses, std::uint16_t port) {
    const QStringList callable = callableAddresses(addresses);
    const QString heading = callable.size() > 1 ? "Addresses of this computer:" : "Address of this computer:";
    const QString list = callable.isEmpty() ? QString("none found") : callable.join('\n');
    whereToCall->setText(QString("Callers can join at port %1.\n%2\n%3").arg(QString::number(port), heading, list));
    whereToCall->show();
}

void CommDialog::hideWhereToCall() {
    whereToCall->hide();
    whereToCall->clear();
}

void CommDialog::appendChat(std::string_view text) {
    show();
    if (!chat.isEmpty()) chat += lineEnd;
    chat = (chat + toQString(text)).right(longestText);
    // What remains of a line end that the cut split is no line of its own.
    QString shown = chat;
    if (shown.startsWith('\n') || (!shown.isEmpty() && shown.front().isLowSurrogate())) shown.remove(0, 1);
    history->setPlainText(shown.replace(lineEnd, "\n"));
    history->moveCursor(QTextCursor::End);
    history->ensureCursorVisible();
    QApplication::alert(this, flashTime);
}

}  // namespace dunmarch

#pragma once

#include <QHostAddress>
#include <QList>

#include "model/base/heap_string.h"
#include "platform/dialog.h"

class QLabel;
class QPlainTextEdit;

namespace dunmarch {

/// The chat window of a network game. Enter sends the line.
class CommDialog : public Dialog {
public:
    explicit CommDialog(QWidget* parent);

    void setSendCallback(Callback callback) { onSend = std::move(callback); }
    /// The line that was last entered, after the player's name.
    const HeapString& outgoingLine() const { return outgoing; }
    bool sideOnly() const { return sideOnlyBox->isChecked(); }

    /// For a host, which listens on every address: the addresses of this computer that callers can call, and the port.
    void showWhereToCall(const QList<QHostAddress>& addresses, std::uint16_t port);
    void hideWhereToCall();

    /// Also shows the window. Only the newest 1023 characters of the history are kept, each line end counting two.
    void appendChat(std::string_view text);

    HeapString playerName;

protected:
    void onInitDialog() override;
    void onOk() override;

private:
    /// The history as it is kept, with CR LF between the lines.
    QString chat;
    QLabel* whereToCall;
    QPlainTextEdit* history;
    QLineEdit* input;
    QCheckBox* sideOnlyBox;
    HeapString outgoing;
    Callback onSend;
};

}  // namespace dunmarch

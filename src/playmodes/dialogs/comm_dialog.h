#pragma once

#include "model/base/heap_string.h"
#include "platform/dialog.h"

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

    /// Also shows the window. Only the newest lines are kept.
    void appendChat(std::string_view text);

    HeapString playerName;

protected:
    void onInitDialog() override;
    void onOk() override;

private:
    QPlainTextEdit* history;
    QLineEdit* input;
    QCheckBox* sideOnlyBox;
    HeapString outgoing;
    Callback onSend;
};

}  // namespace dunmarch

/*
 * Builds the small modal dialogs that ask for a time limit, a player's name and side, a record
 * from a list or a key. The constructors lay out the fields and set their limits, and the answers
 * are read back from those fields once the dialog has run.
 */
#include "playmodes/dialogs/mode_dialogs.h"

namespace dunmarch {

TimerDialog::TimerDialog(QWidget* parent, int minutes)
    : Dialog(parent, "TimerDialog", "Timer Dialog", Buttons::OkCancel),
      minutesField(body().field("Enter timeout value in minutes").numberField("minutes", 0, 99'999, minutes)) {}

PlayerDialog::PlayerDialog(QWidget* parent, std::string_view defaultName, Role role)
    : Dialog(parent, "PlayerDialog", "Player Dialog", Buttons::OkCancel),
      nameField(body().field("Player name").textField("name", defaultName)),
      sameSideBox(body().checkBox("sameSide", "Play same side as Host player", role == Role::Host)) {
    constexpr int longestName = 79;
    // QLineEdit also cuts text that it already holds, so a default name of 85 characters is shown
    // with 79.
    nameField->setMaxLength(longestName);
    // The host cannot change the box, so for him sameSide() returns the value set at construction.
    sameSideBox->setEnabled(role == Role::Caller);
}

RecordChoiceDialog::RecordChoiceDialog(QWidget* parent, const char* name, std::string_view caption,
                                       std::string_view prompt)
    : Dialog(parent, name, caption, Buttons::OkCancel) {
    body().label(prompt);
    list = body().list("records", {260, 100});
    // A double click counts as OK, and choose() then reads the selected row as usual.
    list->onDoubleClicked([this] { accept(); });
}

KeyDialog::KeyDialog(QWidget* parent, Side side) : Dialog(parent, "KeyDialog", "Key Dialog", Buttons::OkCancel) {
    constexpr int longestKey = 29;
    body().label(isSide(side) ? joinText(sideName(side), " encryption key:") : "Encryption key:", "prompt");
    keyField = body().textField("key");
    keyField->setMaxLength(longestKey);
    keyField->setEchoMode(QLineEdit::Password);
}

std::optional<HeapString> KeyDialog::ask() {
    // OK on an empty field gives an empty key, which a caller can tell from the missing value
    // after Cancel.
    if (!runModal()) return std::nullopt;
    return toBytes(keyField->text());
}

}  // namespace dunmarch

/*
 * Declares the modal dialogs that open or steer a game. A caller constructs one, runs it and reads
 * the typed answer through an accessor or as an optional that is empty after Cancel. The dialogs
 * that choose a record share one template, which needs no more of a record than a copy and a name.
 */
#pragma once

#include <optional>
#include <vector>

#include "model/base/side.h"
#include "platform/dialog.h"

namespace dunmarch {

class TimerDialog : public Dialog {
public:
    TimerDialog(QWidget* parent, int minutes);
    /// 0 turns the timer off.
    int minutes() const { return minutesField->value(); }

private:
    QSpinBox* minutesField;
};

class PlayerDialog : public Dialog {
public:
    enum class Role { Host, Caller };

    PlayerDialog(QWidget* parent, std::string_view defaultName, Role role);
    HeapString name() const { return toBytes(nameField->text()); }
    bool sameSide() const { return sameSideBox->isChecked(); }

private:
    QLineEdit* nameField;
    QCheckBox* sameSideBox;
};

/// Offers records by their names.
class RecordChoiceDialog : public Dialog {
public:
    /// Nothing after Cancel; the last record when none is selected.
    template <class Record>
    std::optional<Record> choose(const std::vector<Record>& records) {
        // Lines are only added here, so row numbers match the vector's indices as long as a dialog
        // object is used for a single choice.
        for (const Record& record : records) list->addLine(record.name);
        list->selectRow(0);
        // An empty vector returns before the dialog is shown, which also keeps back() below from
        // being called on it.
        if (records.empty() || !runModal()) return std::nullopt;
        return list->selectedRow() < 0 ? records.back() : records[list->selectedRow()];
    }

protected:
    RecordChoiceDialog(QWidget* parent, const char* name, std::string_view caption, std::string_view prompt);

private:
    // Created in the constructor's body, since it belongs under the prompt.
    ListBox* list;
};

class SessionDialog : public RecordChoiceDialog {
public:
    explicit SessionDialog(QWidget* parent)
        : RecordChoiceDialog(parent, "SessionDialog", "Session Dialog", "Select session:") {}
};

class ConnectionDialog : public RecordChoiceDialog {
public:
    explicit ConnectionDialog(QWidget* parent)
        : RecordChoiceDialog(parent, "ConnectionDialog", "Connection Dialog", "Select connection type") {}
};

/// Asks for a side's key or, without a side, for the battle's.
class KeyDialog : public Dialog {
public:
    explicit KeyDialog(QWidget* parent, Side side = noSide);
    /// Nothing after Cancel.
    std::optional<HeapString> ask();

private:
    QLineEdit* keyField;
};

}  // namespace dunmarch

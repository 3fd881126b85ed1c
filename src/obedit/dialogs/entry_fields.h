#pragma once

#include <functional>

#include "model/oob/oob_entry.h"
#include "platform/controls.h"

// The controls that the editor's dialogs share.

namespace dunmarch {

inline constexpr int maxTextLength = 255;

/// The value that the selected line carries; `fallback` when no line is selected.
template <Enumeration Enum>
Enum chosenValue(const QComboBox& list, Enum fallback) {
    return list.currentIndex() < 0 ? fallback : static_cast<Enum>(list.currentData().toInt());
}

/// Selects no line when none carries the value.
void selectValue(QComboBox& list, Enumeration auto value) {
    list.setCurrentIndex(list.findData(toInt(value)));
}

/// Lists by name the nations whose folder is in the working directory, and that are on the side of `ally` if given.
void listNations(QComboBox& list, const OobEntry* ally = nullptr);
void listEchelons(QComboBox& list, const std::function<bool(Echelon)>& isOffered);

/// True when the echelon is below that of the entry's parent, or of its grandparent if the parent is a battle group.
/// Every echelon is when there is no such entry.
bool isBelowParentEchelon(Echelon echelon, const OobEntry& entry);

QLineEdit* nameField(Controls place, const char* name, std::string_view text = {});
/// Typed text as one line of a file. `former` keeps its bytes, whatever their encoding, when the text still shows it.
HeapString enteredText(QString text, const HeapString& former = {});

/// The controls for what every entry has.
struct EntryFields {
    /// Adds the controls, with both lists empty.
    explicit EntryFields(Controls place);

    void show(const OobEntry& entry) const;
    /// A list without a selected line leaves the entry's value.
    void readInto(OobEntry& entry) const;

    QComboBox* nation;
    QComboBox* category;
    QLineEdit* name;
};

}  // namespace dunmarch

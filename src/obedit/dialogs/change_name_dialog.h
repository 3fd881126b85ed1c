#pragma once

#include "model/base/heap_string.h"
#include "model/base/nationality.h"
#include "platform/dialog.h"

namespace dunmarch {

/// Asks which component of which nation is to be renamed, and how.
class ChangeNameDialog : public Dialog {
public:
    explicit ChangeNameDialog(QWidget* parent);

    /// `None` when no nation is chosen.
    Nationality nation() const;
    /// Of the old name in the nation's sorted library, counted from 1; 0 when none is chosen.
    std::size_t position() const { return oldNames->currentIndex() + 1; }
    HeapString newName() const;

private:
    void listOldNames();

    QComboBox* nations;
    QComboBox* oldNames;
    QLineEdit* newNameField;
};

}  // namespace dunmarch

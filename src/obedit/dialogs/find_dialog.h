/*
 * Asks for the text to search for, in a field with the same length limit as the names of entries.
 */
#pragma once

#include "obedit/dialogs/entry_fields.h"
#include "platform/dialog.h"

namespace dunmarch {

class FindDialog : public Dialog {
public:
    explicit FindDialog(QWidget* parent) : Dialog(parent, "FindDialog", "Find Dialog", Buttons::OkCancel) {
        body().label("Enter string to find:");
        field = nameField(body(), "text");
    }

    QString text() const { return field->text(); }

private:
    QLineEdit* field;
};

}  // namespace dunmarch
